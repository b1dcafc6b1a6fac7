// Saves a picture of the input form, as the program shows it at start, to the PNG file named by
// the first argument. Run by scripts/screenshot-form.sh under Xvfb.
#include "gui/common/Platform.h"
#include "gui/input/BirthForm.h"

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
    tarameru::QtPlatform platform;
    tarameru::BirthForm form(platform);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(200);
    return form.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
