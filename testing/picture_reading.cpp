/*
 * Reads pictures back pixel by pixel. Plot coordinates go through the surface's own toPixel, so a
 * reading lands on the same pixel as a stroke drawn there.
 */
#include "picture_reading.h"

#include "apparatus_drawing.h"

#include <algorithm>
#include <cstring>

namespace helixar::testing {

QRgb PixelAt(const PlotSurface& s, float x, float y) {
    return s.image().pixel(s.toPixel(x, y)) | 0xff000000;
}

int CountIn(const PlotSurface& s, QRgb colour, float left, float top, float right, float bottom) {
    const QPoint a = s.toPixel(left, top);
    const QPoint b = s.toPixel(right, bottom);
    int n = 0;
    // Both corners count, and valid() skips pixels off the image. Corners given in reverse pixel
    // order leave the loops empty, giving 0.
    for (int row = a.y(); row <= b.y(); ++row)
        for (int column = a.x(); column <= b.x(); ++column)
            if (s.image().valid(column, row) && (s.image().pixel(column, row) | 0xff000000) == colour)
                ++n;
    return n;
}

int CountAll(const QImage& image, QRgb colour) {
    int n = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            if ((image.pixel(column, row) | 0xff000000) == colour) ++n;
    return n;
}

bool HeadAt(const PlotSurface& s, float x, float tipY, int direction) {
    // With tipY 5, direction 1 searches y from 4.1 to 5, and -1 from 5 to 5.9; max and min put the
    // larger y first, as CountIn needs with y up.
    const float back = tipY - direction * 0.9f;
    return CountIn(s, colours::magenta, x - 0.4f, std::max(tipY, back), x - 0.2f, std::min(tipY, back)) >
           0;
}

bool SameIn(const QImage& a, const QImage& b, const QRect& area) {
    const QRect inside = area & a.rect();
    // Four bytes a pixel, so both images must be 32-bit. Clipping uses a alone, so b must be at
    // least as large; an empty area compares as equal.
    const std::size_t bytes = std::size_t(inside.width()) * 4;
    for (int row = inside.top(); row <= inside.bottom(); ++row)
        if (std::memcmp(a.constScanLine(row) + 4 * inside.left(),
                        b.constScanLine(row) + 4 * inside.left(), bytes) != 0)
            return false;
    return true;
}

QString FirstDifference(const QImage& a, const QImage& b) {
    for (int row = 0; row < a.height(); ++row)
        for (int column = 0; column < a.width(); ++column)
            if (a.pixel(column, row) != b.pixel(column, row))
                return QStringLiteral("first at (%1, %2)").arg(column).arg(row);
    return QStringLiteral("none");
}

}  // namespace helixar::testing
