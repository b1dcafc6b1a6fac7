// Renders the result window for one fixed birth and saves its two tabs as PNG pictures.
//
//   chart_window_screenshot <chart.png> <details.png>
//
// The chart is computed by ComputeChart from the birth below, exactly as the program computes it.
// scripts/screenshots.sh builds this program and runs it on an X display under Xvfb.
#include "core/chart/ComputeChart.h"
#include "core/format/ChartTexts.h"
#include "gui/common/Platform.h"
#include "gui/result/ChartWindow.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>

#include <cstdio>

using namespace tarameru;

namespace {

// Sydney, 1 January 1980, 07:05:00 daylight-saving time (zone 10 h East of Greenwich).
BirthData fixedBirth()
{
    BirthData birth;
    birth.name = "Ann Example";
    birth.month = 1;
    birth.day = 1;
    birth.year = 1980;
    birth.hour = 7;
    birth.minute = 5;
    birth.second = 0;
    birth.latDegrees = 33;
    birth.latMinutes = 52;
    birth.latSouth = true;
    birth.lonDegrees = 151;
    birth.lonMinutes = 12;
    birth.lonEast = true;
    birth.zoneHours = -10;
    birth.zoneMinutes = 0;
    birth.dst = true;
    birth.city = "Sydney";
    birth.state = "New South Wales";
    birth.country = "Australia";
    return birth;
}

bool savePicture(QWidget& window, const QString& path)
{
    if (window.grab().save(path, "PNG"))
        return true;
    std::fprintf(stderr, "chart_window_screenshot: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: chart_window_screenshot <chart.png> <details.png>\n");
        return 2;
    }

    QtPlatform platform;
    ChartWindow window(platform);
    const BirthData birth = fixedBirth();
    window.showChart(FormatChart(ComputeChart(birth), birth));
    window.show();
    QApplication::processEvents();

    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    if (!savePicture(window, arguments[1]))
        return 1;
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    return savePicture(window, arguments[2]) ? 0 : 1;
}
