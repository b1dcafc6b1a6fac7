/*
 * Works out the windows' language from the installed catalogue, builds View ▸ Language on a menu
 * bar, and copies control state between two builds of a window. The language menu only reports a
 * choice through its callback; the caller installs the catalogue and rebuilds, then calls
 * copyControlState to move the entered values from the old window to the new one by objectName.
 */
#include "gui/common/WindowLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace tarameru {

namespace {

// A string_view need not be null-terminated, so its length is passed explicitly.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename W>
W* twinOf(QWidget& window, const W* control)
{
    // An unnamed control cannot be matched, and findChild with an empty name would match any child
    // of that type, so unnamed controls are skipped.
    if (control->objectName().isEmpty())
        return nullptr;
    return window.findChild<W*>(control->objectName());
}

} // namespace

QString windowLanguageCode()
{
    //: The code of this catalogue's language (ISO 639-1: hi for Hindi). The windows pick the sign
    //: table and the chart's words by it.
    return QCoreApplication::translate("Language", "en");
}

const Language& windowLanguage()
{
    // A code that names no known language falls back to English.
    const Language* language = FindLanguage(windowLanguageCode().toStdString());
    return language ? *language : EnglishLanguage();
}

QMenu* viewMenu(QMenuBar& bar)
{
    // Reuses an existing View menu so that several callers add to one menu instead of creating
    // duplicates.
    if (auto* menu = bar.findChild<QMenu*>(QStringLiteral("mnuView")))
        return menu;
    auto* menu = new QMenu(QCoreApplication::translate("LanguageMenu", "&View"), &bar);
    menu->setObjectName(QStringLiteral("mnuView"));
    QAction* before = nullptr;
    // insertMenu with a null before action appends, so without a Help menu the View menu goes
    // last.
    if (const auto* help = bar.findChild<QMenu*>(QStringLiteral("mnuHelp")))
        before = help->menuAction();
    bar.insertMenu(before, menu);
    return menu;
}

QMenu* addLanguageMenu(QMenuBar& bar, QWidget& owner, std::function<void(const QString&)> choose)
{
    QMenu* mnuLanguage = viewMenu(bar)->addMenu(QCoreApplication::translate("LanguageMenu", "&Language"));
    mnuLanguage->setObjectName(QStringLiteral("mnuLanguage"));
    // The exclusive group keeps a single entry checked, and because it is parented to the menu it
    // is freed with it.
    auto* group = new QActionGroup(mnuLanguage);
    group->setExclusive(true);
    // Read once, so every entry compares against the language in force when the menu was built.
    const QString shown = fromView(windowLanguage().code);
    for (const Language& language : Languages()) {
        const QString code = fromView(language.code);
        // Each language is listed in its own name, whatever the windows' language.
        QAction* entry = mnuLanguage->addAction(fromView(language.nativeName));
        entry->setObjectName(QStringLiteral("mnuLanguage_") + code);
        entry->setCheckable(true);
        entry->setChecked(code == shown);
        group->addAction(entry);
        // Choosing the language already shown does nothing, which avoids a needless rebuild;
        // choose and code are captured by value because the lambda outlives this loop.
        QObject::connect(entry, &QAction::triggered, &owner, [choose, code, shown] {
            if (code != shown)
                choose(code);
        });
    }
    return mnuLanguage;
}

void copyControlState(const QWidget& from, QWidget& to)
{
    for (const QLineEdit* box : from.findChildren<QLineEdit*>()) {
        // A list's own edit box follows its list.
        if (qobject_cast<QComboBox*>(box->parentWidget()))
            continue;
        if (auto* twin = twinOf(to, box))
            twin->setText(box->text());
    }
    for (const QComboBox* list : from.findChildren<QComboBox*>()) {
        // The row is copied only when the twin has that many rows, and -1 (no selection) passes
        // the check and clears the twin's selection.
        if (auto* twin = twinOf(to, list); twin && list->currentIndex() < twin->count())
            twin->setCurrentIndex(list->currentIndex());
    }
    for (const QAbstractButton* option : from.findChildren<QAbstractButton*>()) {
        // Plain push buttons have no state to carry over.
        if (!option->isCheckable())
            continue;
        if (auto* twin = twinOf(to, option); twin && twin->isCheckable())
            twin->setChecked(option->isChecked());
    }
    // Tabs copy like lists: only when the twin has a tab at that index.
    for (const QTabWidget* tabs : from.findChildren<QTabWidget*>()) {
        if (auto* twin = twinOf(to, tabs); twin && tabs->currentIndex() < twin->count())
            twin->setCurrentIndex(tabs->currentIndex());
    }
}

} // namespace tarameru
