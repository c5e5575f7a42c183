#pragma once

// Reading a picture back by plot centimetres and colours.

#include "plot_surface.h"

#include <QImage>

namespace helixar::testing {

// The colour of the pixel at a point, opaque.
QRgb PixelAt(const PlotSurface& s, float x, float y);

// Pixels of one colour inside a box of plot centimetres, edges included.
int CountIn(const PlotSurface& s, QRgb colour, float left, float top, float right, float bottom);

int CountAll(const QImage& image, QRgb colour);

// Magenta in the strip beside the shaft where a head's left stroke runs:
// just left of the shaft's column, from the tip 1 cm along the shaft.
bool HeadAt(const PlotSurface& s, float x, float tipY, int direction);

// Whether two images of one size and format hold the same pixels inside a
// rectangle of device pixels, and where they first differ, for a report.
bool SameIn(const QImage& a, const QImage& b, const QRect& area);
QString FirstDifference(const QImage& a, const QImage& b);

}  // namespace helixar::testing
