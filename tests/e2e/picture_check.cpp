// Reads a saved picture and prints what it shows, for the end-to-end tests:
//   format=bmp size=516x516 grey=... magenta=... blue=... escaped=0|1 edges=W[,W...]
// where edges lists the widths, in pixels, that the two straight edges of the
// gap have down the columns between the arrows and the ruler's ticks.

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <cstdio>
#include <set>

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
    // Half-way between whole centimetres, clear of the arrows (every 6 cm,
    // heads 0.4 cm wide) and the ruler's ticks.
    const auto toColumn = [&](double x) { return int(std::floor((x + 39) / cmPerPixel)); };
    const auto toRow = [&](double y) { return int(std::floor((39 - y) / cmPerPixel)); };
    std::set<int> widths;
    for (int cm = -29; cm <= 28; ++cm) {
        const int column = toColumn(cm + 0.5);
        int run = 0;
        for (int row = toRow(3); row <= toRow(-3) + 1; ++row) {
            const bool black = row <= toRow(-3) && (image.pixel(column, row) & 0xffffff) == 0;
            if (black) {
                ++run;
            } else if (run > 0) {
                widths.insert(run);
                run = 0;
            }
        }
    }
    QByteArray edges;
    for (const int w : widths) edges += (edges.isEmpty() ? "" : ",") + QByteArray::number(w);
    std::printf("format=%s size=%dx%d grey=%ld magenta=%ld blue=%ld escaped=%d edges=%s\n", format.constData(),
                image.width(), image.height(), grey, magenta, blue, escaped ? 1 : 0, edges.constData());
    return 0;
}
