// Saves a picture of the place search dialog of the input form's lookup button to the PNG file
// named by the first argument: the matches for "Madrid" (state "Madrid", country "Spain") from the
// system's gazetteer, for a birth at 12:00 on 4 July 1995. Run under Xvfb, from the top folder:
//   cmake -S . -B build-place -G Ninja && cmake --build build-place --target place_search_screenshot
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24"
//       build-place/tests/gui/place_search_screenshot docs/screenshots/place-search.png
// (the last two lines are one command).
#include "core/input/InputRules.h"
#include "gui/common/Platform.h"
#include "gui/input/PlaceSearchDialog.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    const auto gazetteer = tarameru::OpenSystemGazetteer();
    if (!gazetteer) {
        std::fprintf(stderr, "the gazetteer (libgeonames0) is not installed\n");
        return 1;
    }
    const tarameru::PlaceQuery query{"Madrid", "Madrid", "Spain",
                                     QString::fromStdString(tarameru::PlaceSearchText("Madrid", "Madrid", "Spain")),
                                     tarameru::CivilTime{1995, 7, 4, 12, 0, 0}};
    tarameru::QtPlatform platform;
    tarameru::PlaceSearchDialog dialog(platform, gazetteer.get(), query);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    QTest::qWait(200);
    return dialog.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
