/*
 * Builds the modal about box: an icon beside a column holding the title, the description, the
 * offer text and two link labels, with a rule and an OK button below. The link labels open web
 * pages through the platform, and OK accepts the dialog. showAboutBox builds the box on the stack
 * and runs it through the platform's dialog call, so the box is destroyed when that call returns.
 */
#include "gui/common/AboutDialog.h"

#include "gui/common/LinkLabel.h"
#include "gui/common/Look.h"
#include "gui/common/Platform.h"
#include "gui/common/ProgramIcon.h"
#include "gui/common/ProgramInfo.h"
#include "gui/common/Twips.h"
#include "gui/common/WebPages.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tarameru {

AboutDialog::AboutDialog(Platform& platform, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(programCaption());
    setModal(true);
    applyLook(*this);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(programPixmap());
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* lblTitle = new QLabel(programCaption(), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(verdanaFont(12, true));

    auto* lblDescription =
        new QLabel(tr("Tarameru is a special Lagna (Ascendant) calculated on the basis of Vedic Astrology. "
                      "The house that this Lagna is present in shows an aspect of your personality."),
                   this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);

    // The offer's pitch, with the blank that stood before its last sentence.
    auto* lblBusiness = new QLabel(fullBrandingPitch() + QLatin1Char(' '), this);
    lblBusiness->setObjectName(QStringLiteral("lblBusiness"));
    lblBusiness->setWordWrap(true);

    auto* lblCoBrand = new LinkLabel(fullBrandingClickText(), this);
    lblCoBrand->setObjectName(QStringLiteral("lblCoBrand"));
    // The lambda holds the platform by reference, which the header's rule that the platform
    // outlives the dialog allows. With the dialog as context, the connection ends when the dialog
    // is destroyed.
    connect(lblCoBrand, &LinkLabel::clicked, this, [&platform] { openWebPage(platform, WebPage::FullBranding); });

    auto* lblHomePage =
        new LinkLabel(tr("Visit us online at %1").arg(makerSiteDisplayName()), this);
    lblHomePage->setObjectName(QStringLiteral("lblHomePage"));
    connect(lblHomePage, &LinkLabel::clicked, this, [&platform] { openWebPage(platform, WebPage::Home); });

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter.
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(89);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 12);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    // The icon spans rows 0 to 3 of the first column. The home page link in row 4 sits below the
    // icon, and the rule in row 5 runs across both columns.
    grid->addWidget(picIcon, 0, 0, 4, 1);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblDescription, 1, 1);
    grid->addWidget(lblBusiness, 2, 1);
    grid->addWidget(lblCoBrand, 3, 1);
    grid->addWidget(lblHomePage, 4, 1);
    grid->addWidget(line, 5, 0, 1, 2);
    // The stretch before the button pushes OK to the right edge.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    grid->addLayout(buttons, 6, 0, 1, 2);
    // Only the text column grows, so any extra width goes to the texts and not to the icon.
    grid->setColumnStretch(1, 1);
    // The height follows the wrapped texts.
    setFixedWidth(twipsToPixels(5730));
}

void showAboutBox(Platform& platform, QWidget* parent)
{
    AboutDialog box(platform, parent);
    // Returns when the box is closed, and the stack object is destroyed then.
    platform.execDialog(box);
}

} // namespace tarameru
