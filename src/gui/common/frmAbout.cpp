/*
 * Builds the about dialog and a Help menu, with local helpers for the chart picture, the icon and
 * the caption. The dialog lays out its picture, title, description, offer, links and OK button in
 * a grid. The menu's entries call modHelp's page openers or ShowAboutBox, which runs the dialog
 * through CurrentPlatform().
 */
#include "gui/common/frmAbout.h"

#include "gui/common/Look.h"
#include "gui/common/Platform.h"
#include "gui/common/modHelp.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace tarameru {

namespace {

// The program's picture: a square chart of twelve cells with the Bhava Lagna's mark.
QPixmap ChartIcon()
{
    // A 48-pixel square, filled first so that unpainted pixels keep the background grey.
    constexpr int size = 48;
    QPixmap pixmap(size, size);
    pixmap.fill(kBackgroundGrey);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kOliveYellow, 2));
    // Inset by 3 pixels on each side so the 2-pixel pen stays inside, which leaves a 42-pixel
    // square.
    const QRectF square(3, 3, size - 6, size - 6);
    painter.drawRect(square);
    // 10.5 pixels: the square split into four bands each way.
    const double step = square.width() / 4;
    for (int i = 1; i < 4; ++i) {
        painter.drawLine(QPointF(square.left() + i * step, square.top()),
                         QPointF(square.left() + i * step, square.top() + (i == 2 ? step : square.height())));
        painter.drawLine(QPointF(square.left(), square.top() + i * step),
                         QPointF(square.left() + (i == 2 ? step : square.width()), square.top() + i * step));
    }
    // The centre of the chart is one empty panel: redraw its inside plainly.
    painter.fillRect(QRectF(square.left() + step + 1.5, square.top() + step + 1.5, 2 * step - 3, 2 * step - 3),
                     kBackgroundGrey);
    // The mark is centred in the 21-pixel centre panel, between step and 3 × step.
    painter.setPen(kBrightYellow);
    painter.setFont(VerdanaFont(7, true));
    painter.drawText(QRectF(square.left() + step, square.top() + step, 2 * step, 2 * step), Qt::AlignCenter,
                     QStringLiteral("BL"));
    return pixmap;
}

} // namespace

QIcon ProgramIcon()
{
    return QIcon(ChartIcon());
}

// Used both as the window title and as the dialog's large heading.
QString ProgramCaption()
{
    return QStringLiteral("Tarameru v1.15");
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
{
    // Object names on the dialog and its children let code and tests find them with findChild.
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(ProgramCaption());
    // setModal only marks the dialog; ShowAboutBox is what runs it.
    setModal(true);
    // The look is applied before the children are made so that they inherit its palette and font;
    // a font set on a child afterwards, as on lblTitle, overrides it.
    ApplyTarameruLook(*this);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // The picture is painted afresh by ChartIcon, the same routine behind ProgramIcon.
    picIcon->setPixmap(ChartIcon());
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* lblTitle = new QLabel(ProgramCaption(), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(VerdanaFont(12, true));

    auto* lblDescription =
        new QLabel(QStringLiteral("Tarameru is a special Lagna (Ascendant) calculated on the basis of Vedic Astrology. "
                                  "The house that this Lagna is present in shows an aspect of your personality."),
                   this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);

    auto* lblBusiness =
        new QLabel(QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                                  "Get this software fully branded for your website. "),
                   this);
    lblBusiness->setObjectName(QStringLiteral("lblBusiness"));
    lblBusiness->setWordWrap(true);

    auto* lblCoBrand = new LinkLabel(QStringLiteral("Click here for more details."), this);
    lblCoBrand->setObjectName(QStringLiteral("lblCoBrand"));
    // The dialog is the context object, so the connection ends with the dialog; the handler
    // captures nothing.
    connect(lblCoBrand, &LinkLabel::clicked, this, [] { modHelp::OpenFullBrandingPage(); });

    auto* lblHomePage =
        new LinkLabel(QStringLiteral("Visit us online at ") + MakerSiteDisplayName(), this);
    lblHomePage->setObjectName(QStringLiteral("lblHomePage"));
    connect(lblHomePage, &LinkLabel::clicked, this, [] { modHelp::OpenHomePage(); });

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, it accepts the dialog when the user presses Enter.
    cmdOK->setDefault(true);
    // Keeps the button at least this wide even with its short caption.
    cmdOK->setMinimumWidth(89);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Passing this makes the grid the dialog's own layout.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 12);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    // The picture spans rows 0 to 3 of column 0, while the texts stack in column 1.
    grid->addWidget(picIcon, 0, 0, 4, 1);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblDescription, 1, 1);
    grid->addWidget(lblBusiness, 2, 1);
    grid->addWidget(lblCoBrand, 3, 1);
    grid->addWidget(lblHomePage, 4, 1);
    // The rule and the button row span both columns.
    grid->addWidget(line, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    grid->addLayout(buttons, 6, 0, 1, 2);
    // Column 1 takes the spare width, and the picture column stays at its pixmap's width.
    grid->setColumnStretch(1, 1);
    // 5730 twips wide; the height follows the wrapped texts.
    setFixedWidth(382);
}

void ShowAboutBox(QWidget* parent)
{
    // The box lives on the stack for the whole modal run and is destroyed on return.
    frmAbout box(parent);
    // Handing the dialog to CurrentPlatform() instead of calling exec() leaves the modal loop to
    // the platform object.
    CurrentPlatform().ExecDialog(box);
}

QMenu* AddHelpMenu(QMenuBar* bar, QWidget* owner)
{
    QMenu* mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    // Every action connects with owner as its context, so its handler stops when owner is
    // destroyed.
    const auto add = [&](const char* name, const QString& caption, auto handler) {
        QAction* action = mnuHelp->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        QObject::connect(action, &QAction::triggered, owner, handler);
    };
    add("mnuOnline", QStringLiteral("&Online Help"), [] { modHelp::OpenOnlineHelp(); });
    add("mnuVisit", QStringLiteral("&Visit Us Online"), [] { modHelp::OpenHomePage(); });
    mnuHelp->addSeparator();
    add("mnuUpdate", QStringLiteral("Check for Software &Update"), [] { modHelp::OpenDownloadPage(); });
    mnuHelp->addSeparator();
    // owner is captured by pointer and also becomes the about box's parent.
    add("mnuAbout", QStringLiteral("&About Software"), [owner] { ShowAboutBox(owner); });
    return mnuHelp;
}

} // namespace tarameru
