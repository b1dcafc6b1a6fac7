#include "gui/result/ResultFrame.h"

#include "gui/common/HelpMenu.h"
#include "gui/common/LinkLabel.h"
#include "gui/common/Look.h"
#include "gui/common/ProgramIcon.h"
#include "gui/common/ProgramInfo.h"
#include "gui/common/Twips.h"
#include "gui/common/WebPages.h"
#include "gui/result/ChartWindow.h"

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

void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(0, twipsToPixels(kButtonTop), twipsToPixels(kButtonWidth), twipsToPixels(kButtonHeight));
    return button;
}

} // namespace

ResultFrame::ResultFrame(Platform& platform, QWidget* parent)
    : QMainWindow(parent)
    , platform(platform)
{
    setObjectName(QStringLiteral("MDI"));
    setWindowTitle(programCaption());
    setWindowIcon(programIcon());
    applyLook(*this);
    buildPanels();
    buildMenus();
    addChartWindow();

    // The caller shows the frame maximised. Where the desktop does not maximise windows (a
    // chart without a window manager), the frame still covers the screen's working area, so
    // that the result window, placed by the screen's width, is in view.
    if (const QScreen* where = screen())
        setGeometry(where->availableGeometry());
    else
        resize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight) + menuBar()->sizeHint().height());
}

ResultFrame::~ResultFrame() = default;

void ResultFrame::buildPanels()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(client);

    // The top panel with the program's name.
    topPanel = new QWidget(client);
    topPanel->setObjectName(QStringLiteral("picTop"));
    topPanel->setFixedHeight(twipsToPixels(kTopPanelHeight));
    paintBackground(topPanel, kBackgroundGrey);
    auto* titleLabel = new QLabel(tr("Tarameru"), topPanel);
    titleLabel->setObjectName(QStringLiteral("Label2"));
    titleLabel->setGeometry(twipsRect(360, 120, 3990, 525));
    titleLabel->setFont(verdanaFont(22, true));
    QPalette title = titleLabel->palette();
    title.setColor(QPalette::WindowText, kBrightYellow);
    titleLabel->setPalette(title);
    titleLabel->setAutoFillBackground(false); // transparent: the panel shows through
    layout->addWidget(topPanel);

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
    bottomPanel = new QWidget(client);
    bottomPanel->setObjectName(QStringLiteral("Picture1"));
    bottomPanel->setFixedHeight(twipsToPixels(kBottomPanelHeight));
    paintBackground(bottomPanel, kBackgroundGrey);
    offerLink = new LinkLabel(fullBrandingOfferText(), bottomPanel);
    offerLink->setObjectName(QStringLiteral("Label10"));
    offerLink->setWordWrap(true);
    offerLink->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(offerLink, &LinkLabel::clicked, this, [this] { openWebPage(this->platform, WebPage::FullBranding); });
    cmdBack = makeButton(bottomPanel, "cmdBack", tr("&Back"));
    cmdExit = makeButton(bottomPanel, "cmdExit", tr("E&xit"));
    connect(cmdBack, &QPushButton::clicked, this, &ResultFrame::requestBack);
    connect(cmdExit, &QPushButton::clicked, this, &ResultFrame::requestExit);
    layout->addWidget(bottomPanel);
}

void ResultFrame::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    QMenu* mnuFile = bar->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* mnuBack = mnuFile->addAction(tr("&Back"));
    mnuBack->setObjectName(QStringLiteral("mnuBack"));
    connect(mnuBack, &QAction::triggered, this, &ResultFrame::requestBack);
    QAction* mnuExit = mnuFile->addAction(tr("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, &ResultFrame::requestExit);

    addHelpMenu(*bar, *this, platform);
}

void ResultFrame::addChartWindow()
{
    chart = new ChartWindow(platform);
    child = area->addSubWindow(chart);
    child->setObjectName(QStringLiteral("frmDisplayWindow"));
    child->setWindowTitle(chart->windowTitle());
    child->setWindowIcon(programIcon());
    child->adjustSize();
    child->move(0, 0);
    child->show();
}

ChartWindow* ResultFrame::chartWindow() const
{
    return chart.data();
}

void ResultFrame::placeForWidth()
{
    // The result window's left edge centres it on the screen's width (not the frame's), but it
    // never starts left of the frame's client area.
    if (child) {
        const QScreen* where = screen();
        const int screenWidth = where ? where->geometry().width() : width();
        child->move(std::max(0, (screenWidth - child->width()) / 2), child->y());
    }

    // Exit 300 twips from the right edge, Back 100 twips to its left; tops and sizes stay.
    const int exitLeft = width() - cmdExit->width() - twipsToPixels(kExitFromRight);
    cmdExit->move(exitLeft, cmdExit->y());
    cmdBack->move(exitLeft - cmdExit->width() - twipsToPixels(kBackToExit), cmdBack->y());

    // The offer fills the panel up to the buttons.
    const int offerLeft = twipsToPixels(kOfferLeft);
    offerLink->setGeometry(offerLeft, twipsToPixels(kOfferTop),
                         std::max(0, cmdBack->x() - twipsToPixels(kOfferToBack) - offerLeft),
                         twipsToPixels(kOfferHeight));
}

void ResultFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeForWidth();
}

void ResultFrame::requestBack()
{
    emit backRequested();
}

void ResultFrame::requestExit()
{
    emit exitRequested();
}

void ResultFrame::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit exitRequested();
}

} // namespace tarameru
