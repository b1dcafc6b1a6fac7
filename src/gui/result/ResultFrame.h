#pragma once
// The frame window: a multiple-document frame whose only child is the result window. A panel at
// the top carries the program's name; a panel at the bottom carries the full-branding offer and
// the Back and Exit buttons at its right-hand end. The File menu repeats Back and Exit, the Help
// menu opens the program's web pages and the about box.
//
// The frame exists only while a chart is shown: the calculate command builds a fresh one (and a
// fresh result window in it) for every chart, and Back destroys both. The frame itself neither
// destroys itself nor shows the input form; it announces Back and Exit, and the application
// (Application) does the rest.
//
// Every control carries its name as objectName (picTop, Label2, Picture1, cmdBack, cmdExit,
// Label10, mnuBack, …). Positions are designed in twips; 15 twips are one pixel at 96 dpi.
#include <QMainWindow>
#include <QPointer>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace tarameru {

class ChartWindow;
class LinkLabel;
class Platform;

class ResultFrame final : public QMainWindow {
    Q_OBJECT
public:
    // The windows in the frame, its menus and its link use `platform`, which outlives the frame.
    explicit ResultFrame(Platform& platform, QWidget* parent = nullptr);
    ~ResultFrame() override;

    // The result window inside the frame; null once the user has closed it (the frame then stays
    // empty until Back or Exit).
    ChartWindow* chartWindow() const;

    // The Back button and File ▸ Back: asks to go back to the input form.
    void requestBack();
    // The Exit button and File ▸ Exit: asks to end the application.
    void requestExit();

signals:
    void backRequested();
    // Exit, File ▸ Exit or the frame's close box.
    void exitRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPanels();
    void buildMenus();
    // Creates the result window and shows it inside the frame.
    void addChartWindow();
    // Places the result window and the two buttons for the frame's current width.
    void placeForWidth();

    Platform& platform;
    QMdiArea* area = nullptr;
    QPointer<QMdiSubWindow> child;
    QPointer<ChartWindow> chart;
    QWidget* topPanel = nullptr;
    QWidget* bottomPanel = nullptr;
    LinkLabel* offerLink = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdExit = nullptr;
};

} // namespace tarameru
