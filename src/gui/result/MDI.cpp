#include "gui/result/MDI.h"

#include "gui/common/Look.h"
#include "gui/common/frmAbout.h"
#include "gui/common/modHelp.h"
#include "gui/result/DisplayControls.h"
#include "gui/result/frmDisplay.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace tarameru {

namespace {

// The frame as designed: its client area, the two panels, and the buttons in the bottom panel
// (twips).
constexpr int kClientWidth = 11880;
constexpr int kClientHeight = 8190;
constexpr int kTopPanelHeight = 795;
constexpr int kBottomPanelHeight = 585;
constexpr int kButtonTop = 120;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 400;
constexpr int kExitFromRight = 300; // Exit's right edge to the frame's right edge
constexpr int kBackToExit = 100;    // the gap between Back and Exit
constexpr int kOfferLeft = 120;     // the full-branding offer, left of the buttons
constexpr int kOfferTop = 30;
constexpr int kOfferHeight = 525;
constexpr int kOfferToBack = 240;

void PaintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(0, TwipsToPixels(kButtonTop), TwipsToPixels(kButtonWidth), TwipsToPixels(kButtonHeight));
    return button;
}

} // namespace

MDI::MDI(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDI"));
    setWindowTitle(ProgramCaption());
    setWindowIcon(ProgramIcon());
    ApplyTarameruLook(*this);
    BuildPanels();
    BuildMenus();
    MDIForm_Load();

    // The caller shows the frame maximised. Where the desktop does not maximise windows (a
    // display without a window manager), the frame still covers the screen's working area, so
    // that the result window, placed by the screen's width, is in view.
    if (const QScreen* where = screen())
        setGeometry(where->availableGeometry());
    else
        resize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight) + menuBar()->sizeHint().height());
}

MDI::~MDI() = default;

void MDI::BuildPanels()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(client);

    // The top panel with the program's name.
    picTop = new QWidget(client);
    picTop->setObjectName(QStringLiteral("picTop"));
    picTop->setFixedHeight(TwipsToPixels(kTopPanelHeight));
    PaintBackground(picTop, kBackgroundGrey);
    auto* Label2 = new QLabel(QStringLiteral("Tarameru"), picTop);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(TwipsRect(360, 120, 3990, 525));
    Label2->setFont(VerdanaFont(22, true));
    QPalette title = Label2->palette();
    title.setColor(QPalette::WindowText, kBrightYellow);
    Label2->setPalette(title);
    Label2->setAutoFillBackground(false); // transparent: the panel shows through
    layout->addWidget(picTop);

    // The frame's client area between the panels, where the result window lives. Scroll bars
    // appear when the result window reaches beyond it.
    area = new QMdiArea(client);
    area->setObjectName(QStringLiteral("mdiArea"));
    area->setBackground(kBackgroundGrey);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setFrameShape(QFrame::NoFrame);
    layout->addWidget(area, 1);

    // The bottom panel: the full-branding offer, then Back and Exit at the right-hand end.
    Picture1 = new QWidget(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedHeight(TwipsToPixels(kBottomPanelHeight));
    PaintBackground(Picture1, kBackgroundGrey);
    Label10 = new LinkLabel(FullBrandingOfferText(), Picture1);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setWordWrap(true);
    Label10->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(Label10, &LinkLabel::clicked, this, [] { modHelp::OpenFullBrandingPage(); });
    cmdBack = MakeButton(Picture1, "cmdBack", QStringLiteral("&Back"));
    cmdExit = MakeButton(Picture1, "cmdExit", QStringLiteral("E&xit"));
    connect(cmdBack, &QPushButton::clicked, this, &MDI::cmdBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &MDI::cmdExit_Click);
    layout->addWidget(Picture1);
}

void MDI::BuildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    QMenu* mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* mnuBack = mnuFile->addAction(QStringLiteral("&Back"));
    mnuBack->setObjectName(QStringLiteral("mnuBack"));
    connect(mnuBack, &QAction::triggered, this, &MDI::cmdBack_Click);
    QAction* mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, &MDI::cmdExit_Click);

    AddHelpMenu(bar, this);
}

void MDI::MDIForm_Load()
{
    display = new frmDisplay;
    child = area->addSubWindow(display);
    child->setObjectName(QStringLiteral("frmDisplayWindow"));
    child->setWindowTitle(display->windowTitle());
    child->setWindowIcon(ProgramIcon());
    child->adjustSize();
    child->move(0, 0);
    child->show();
}

frmDisplay* MDI::Display() const
{
    return display.data();
}

void MDI::MDIForm_Resize()
{
    // The result window's left edge centres it on the screen's width (not the frame's), but it
    // never starts left of the frame's client area.
    if (child) {
        const QScreen* where = screen();
        const int screenWidth = where ? where->geometry().width() : width();
        child->move(std::max(0, (screenWidth - child->width()) / 2), child->y());
    }

    // Exit 300 twips from the right edge, Back 100 twips to its left; tops and sizes stay.
    const int exitLeft = width() - cmdExit->width() - TwipsToPixels(kExitFromRight);
    cmdExit->move(exitLeft, cmdExit->y());
    cmdBack->move(exitLeft - cmdExit->width() - TwipsToPixels(kBackToExit), cmdBack->y());

    // The offer fills the panel up to the buttons.
    const int offerLeft = TwipsToPixels(kOfferLeft);
    Label10->setGeometry(offerLeft, TwipsToPixels(kOfferTop),
                         std::max(0, cmdBack->x() - TwipsToPixels(kOfferToBack) - offerLeft),
                         TwipsToPixels(kOfferHeight));
}

void MDI::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void MDI::cmdBack_Click()
{
    emit backRequested();
}

void MDI::cmdExit_Click()
{
    emit exitRequested();
}

void MDI::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit exitRequested();
}

} // namespace tarameru
