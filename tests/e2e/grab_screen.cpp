// Saves what the X display shows as a PNG.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: grab_screen FILE.png\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    // Exit code 1 covers both a failed grab and a failed write, 2 a wrong call. Naming PNG fixes
    // the format whatever suffix the file name has.
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "grab_screen: could not take or save the screenshot\n");
        return 1;
    }
    return 0;
}
