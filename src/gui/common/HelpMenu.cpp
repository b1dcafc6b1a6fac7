/*
 * Builds the Help menu on a menu bar: four actions, each with an object name for lookup and each
 * wired to a handler in the owner window's context. Three entries open web pages through the
 * platform's browser seam, and the fourth shows the about box over the owner.
 */
#include "gui/common/HelpMenu.h"

#include "gui/common/AboutDialog.h"
#include "gui/common/WebPages.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace tarameru {

QMenu* addHelpMenu(QMenuBar& bar, QWidget& owner, Platform& platform)
{
    QMenu* mnuHelp = bar.addMenu(QCoreApplication::translate("HelpMenu", "&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    // Each action connects with owner as its context object, so its handler is dropped when owner
    // is destroyed.
    const auto add = [&](const char* name, const QString& caption, auto handler) {
        QAction* action = mnuHelp->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        QObject::connect(action, &QAction::triggered, &owner, handler);
    };
    // The lambdas keep pointers rather than the references because they outlive this call, so the
    // platform must outlive the menu.
    Platform* seam = &platform;
    add("mnuOnline", QCoreApplication::translate("HelpMenu", "&Online Help"),
        [seam] { openWebPage(*seam, WebPage::OnlineHelp); });
    add("mnuVisit", QCoreApplication::translate("HelpMenu", "&Visit Us Online"),
        [seam] { openWebPage(*seam, WebPage::Home); });
    mnuHelp->addSeparator();
    add("mnuUpdate", QCoreApplication::translate("HelpMenu", "Check for Software &Update"),
        [seam] { openWebPage(*seam, WebPage::Download); });
    mnuHelp->addSeparator();
    QWidget* over = &owner;
    add("mnuAbout", QCoreApplication::translate("HelpMenu", "&About Software"),
        [seam, over] { showAboutBox(*seam, over); });
    return mnuHelp;
}

} // namespace tarameru
