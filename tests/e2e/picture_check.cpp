// Reads a saved picture and prints what it shows, for the end-to-end tests:
//   format=bmp size=516x516 grey=... magenta=... blue=... escaped=0|1

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_check FILE\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "picture_check: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    long grey = 0, magenta = 0, blue = 0;
    bool escaped = false;
    const double cmPerPixel = 78.0 / image.width();
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            const QRgb p = image.pixel(column, row) & 0xffffff;
            if (p == 0xdcdcdc) ++grey;
            if (p == 0xff00ff) ++magenta;
            if (p == 0x0000ff) {
                ++blue;
                // The run ends once the proton is beyond 38.7 cm from the centre.
                const double x = (column + 0.5) * cmPerPixel - 39;
                const double y = 39 - (row + 0.5) * cmPerPixel;
                if (std::hypot(x, y) > 38.3) escaped = true;
            }
        }
    }
    std::printf("format=%s size=%dx%d grey=%ld magenta=%ld blue=%ld escaped=%d\n", format.constData(),
                image.width(), image.height(), grey, magenta, blue, escaped ? 1 : 0);
    return 0;
}
