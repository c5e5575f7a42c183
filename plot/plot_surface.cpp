#include "plot_surface.h"

#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace helixar {

PlotSurface::PlotSurface(QSize pixels, qreal ratio)
    : image_(QSize(qRound(pixels.width() * ratio), qRound(pixels.height() * ratio)), QImage::Format_RGB32),
      ratio_(ratio),
      penWidth_(std::max(1, qRound(ratio))) {
    image_.fill(Qt::white);
    image_.setDevicePixelRatio(ratio_);
}

PlotSurface::~PlotSurface() { finishPainting(); }

void PlotSurface::setScale(float left, float top, float right, float bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

QPoint PlotSurface::toPixel(float x, float y) const {
    const double column = (double(x) - left_) * image_.width() / (double(right_) - left_);
    const double row = (double(y) - top_) * image_.height() / (double(bottom_) - top_);
    return {int(std::floor(column)), int(std::floor(row))};
}

void PlotSurface::clear() {
    finishPainting();
    image_.fill(Qt::white);
    changes_.assign(1, image_.rect());
}

QPainter& PlotSurface::painterFor(QRgb colour) {
    if (!painter_.isActive()) {
        // A painter scales by the image's ratio; this one speaks device pixels.
        image_.setDevicePixelRatio(1);
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        penColour_ = ~colour;
    }
    if (colour != penColour_) {
        QPen pen{QColor::fromRgb(colour), qreal(penWidth_), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
        pen.setCosmetic(true);
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
        penColour_ = colour;
    }
    return painter_;
}

void PlotSurface::finishPainting() const {
    if (!painter_.isActive()) return;
    painter_.end();
    image_.setDevicePixelRatio(ratio_);
}

void PlotSurface::touched(const QRect& pixels) {
    // A pen's width of margin: a stroke spreads about its path and may round
    // to its neighbour.
    QRect area = pixels.adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_) & image_.rect();
    // Overlapping strokes (an arrow's five, the ruler across all the arrows)
    // become one rectangle, so a pass reaches the screen as a few
    // rectangles, not one per stroke.
    for (auto r = changes_.begin(); r != changes_.end();) {
        if (r->intersects(area)) {
            area |= *r;
            r = changes_.erase(r);
        } else {
            ++r;
        }
    }
    constexpr std::size_t kMostRectangles = 16;
    if (changes_.size() == kMostRectangles) {
        for (const QRect& r : changes_) area |= r;
        changes_.clear();
    }
    changes_.push_back(area);
}

void PlotSurface::line(float x1, float y1, float x2, float y2, QRgb colour) {
    const QLine stroke(toPixel(x1, y1), toPixel(x2, y2));
    painterFor(colour).drawLine(stroke);
    touched(QRect(stroke.p1(), stroke.p2()).normalized());
}

void PlotSurface::point(float x, float y, QRgb colour) {
    const QPoint at = toPixel(x, y);
    painterFor(colour).drawPoint(at);
    touched(QRect(at, at));
}

void PlotSurface::arc(float cx, float cy, float radius, QRgb colour, float start, float end) {
    const QPoint centre = toPixel(cx, cy);
    const double r = double(radius) * image_.width() / std::fabs(double(right_) - left_);
    if (r < 0.5) {
        // A circle smaller than a pixel is its centre.
        point(cx, cy, colour);
        return;
    }
    double span = double(end) - start;
    if (span < 0) span += 2 * std::numbers::pi;
    constexpr double sixteenthsPerRadian = 180 * 16 / std::numbers::pi;
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    painterFor(colour).drawArc(box, qRound(start * sixteenthsPerRadian),
                               qRound(span * sixteenthsPerRadian));
    touched(box.toAlignedRect());
}

const QImage& PlotSurface::image() const {
    finishPainting();
    return image_;
}

QRegion PlotSurface::takeChanges() {
    QRegion changes;
    for (const QRect& r : changes_) changes += r;
    changes_.clear();
    return changes;
}

SaveResult PlotSurface::save(const QString& fileName) const {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    QImageWriter writer(&file, "bmp");
    if (!writer.write(image())) {
        file.cancelWriting();
        return {false, writer.errorString()};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

}  // namespace helixar
