#include "plot_surface.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <numbers>

namespace helixar {

namespace {

std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

bool PlotStroke::operator==(const PlotStroke& other) const {
    if (kind != other.kind || colour != other.colour) return false;
    for (std::size_t i = 0; i < at.size(); ++i)
        if (std::bit_cast<std::uint32_t>(at[i]) != std::bit_cast<std::uint32_t>(other.at[i])) return false;
    return true;
}

std::size_t PlotStrokeHash::operator()(const PlotStroke& s) const {
    std::uint64_t h = (std::uint64_t(s.kind) << 32) ^ s.colour;
    for (const float v : s.at) h = (h ^ std::bit_cast<std::uint32_t>(v)) * 0x100000001b3ULL;
    return std::size_t(h ^ (h >> 29));
}

PlotSurface::PlotSurface(QSize pixels, qreal ratio, qreal zoom) { allocate(pixels, ratio, zoom); }

void PlotSurface::allocate(QSize pixels, qreal ratio, qreal zoom) {
    finishPainting();
    ratio_ = ratio;
    penWidth_ = std::max(1, qRound(ratio * zoom));
    image_ = QImage(QSize(qRound(pixels.width() * ratio), qRound(pixels.height() * ratio)), QImage::Format_RGB32);
    image_.fill(Qt::white);
    image_.setDevicePixelRatio(ratio_);
    changes_.assign(1, image_.rect());
    version_ = NextVersion();
}

void PlotSurface::rescale(QSize pixels, qreal ratio, qreal zoom) {
    const std::vector<PlotStroke> strokes = strokesInOrder();
    allocate(pixels, ratio, zoom);
    for (const PlotStroke& stroke : strokes) paint(stroke);
    changes_.assign(1, image_.rect());
}

std::vector<PlotStroke> PlotSurface::strokesInOrder() const {
    std::vector<std::pair<std::uint64_t, const PlotStroke*>> single;
    single.reserve(drawn_.size());
    drawn_.forEach([&single](const PlotStroke& stroke, std::uint64_t when) { single.emplace_back(when, &stroke); });
    std::sort(single.begin(), single.end());
    std::vector<const Stamped*> layers;
    for (const auto& entry : stamped_) layers.push_back(&entry.second);
    std::sort(layers.begin(), layers.end(), [](const Stamped* a, const Stamped* b) { return a->when < b->when; });
    std::vector<PlotStroke> strokes;
    strokes.reserve(single.size());
    auto layer = layers.begin();
    for (const auto& [when, stroke] : single) {
        for (; layer != layers.end() && (*layer)->when < when; ++layer)
            strokes.insert(strokes.end(), (*layer)->strokes->begin(), (*layer)->strokes->end());
        strokes.push_back(*stroke);
    }
    for (; layer != layers.end(); ++layer)
        strokes.insert(strokes.end(), (*layer)->strokes->begin(), (*layer)->strokes->end());
    return strokes;
}

void PlotSurface::draw(const PlotStroke& stroke) {
    drawn_.set(stroke, strokes_++);
    paint(stroke);
}

PlotSurface::PlotSurface(const PlotSurface& like, QRgb background)
    : image_(like.image_.size(), QImage::Format_RGB32),
      ratio_(like.ratio_),
      penWidth_(like.penWidth_),
      left_(like.left_),
      top_(like.top_),
      right_(like.right_),
      bottom_(like.bottom_),
      version_(NextVersion()) {
    image_.fill(background);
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

QRect PlotSurface::pointReach(float x, float y) const {
    return withMargin(QRect(toPixel(x, y), QSize(1, 1)));
}

void PlotSurface::clear() {
    finishPainting();
    image_.fill(Qt::white);
    changes_.assign(1, image_.rect());
    version_ = NextVersion();
    drawn_.clear();
    stamped_.clear();
}

QPainter& PlotSurface::painter() {
    if (!painter_.isActive()) {
        // A painter scales by the image's ratio; this one speaks device pixels.
        image_.setDevicePixelRatio(1);
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        penSet_ = false;
    }
    return painter_;
}

QPainter& PlotSurface::painterFor(QRgb colour) {
    QPainter& painter = this->painter();
    if (!penSet_ || colour != penColour_) {
        QPen pen{QColor::fromRgb(colour), qreal(penWidth_), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        penColour_ = colour;
        penSet_ = true;
    }
    return painter;
}

void PlotSurface::finishPainting() const {
    if (!painter_.isActive()) return;
    painter_.end();
    image_.setDevicePixelRatio(ratio_);
}

QRect PlotSurface::withMargin(const QRect& pixels) const {
    return pixels.adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_) & image_.rect();
}

void PlotSurface::touched(const QRect& pixels) { changed(withMargin(pixels)); }

void PlotSurface::changed(QRect area) {
    version_ = NextVersion();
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

void PlotSurface::line(float x1, float y1, float x2, float y2, Colour colour) {
    draw({PlotStroke::Kind::Line, colour, {x1, y1, x2, y2, 0}});
}

void PlotSurface::point(float x, float y, Colour colour) { draw({PlotStroke::Kind::Point, colour, {x, y, 0, 0, 0}}); }

void PlotSurface::arc(float cx, float cy, float radius, Colour colour, float start, float end) {
    draw({PlotStroke::Kind::Arc, colour, {cx, cy, radius, start, end}});
}

void PlotSurface::paint(const PlotStroke& stroke) {
    const auto& at = stroke.at;
    switch (stroke.kind) {
    case PlotStroke::Kind::Line: {
        const QLine segment(toPixel(at[0], at[1]), toPixel(at[2], at[3]));
        painterFor(stroke.colour).drawLine(segment);
        touched(QRect(segment.p1(), segment.p2()).normalized());
        return;
    }
    case PlotStroke::Kind::Point: break;
    case PlotStroke::Kind::Arc: {
        const QPoint centre = toPixel(at[0], at[1]);
        const double r = double(at[2]) * image_.width() / std::fabs(double(right_) - left_);
        // A circle smaller than a pixel is its centre.
        if (r < 0.5) break;
        double span = double(at[4]) - at[3];
        if (span < 0) span += 2 * std::numbers::pi;
        constexpr double sixteenthsPerRadian = 180 * 16 / std::numbers::pi;
        const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        painterFor(stroke.colour).drawArc(box, qRound(at[3] * sixteenthsPerRadian),
                                          qRound(span * sixteenthsPerRadian));
        touched(box.toAlignedRect());
        return;
    }
    }
    const QPoint spot = toPixel(at[0], at[1]);
    painterFor(stroke.colour).drawPoint(spot);
    touched(QRect(spot, spot));
}

PixelLayer PlotSurface::capture(const std::function<void(PlotSurface&)>& draw) const {
    // A pixel the drawing set has its colour on either background; every
    // other pixel keeps the background.
    PlotSurface scratch(*this, 0xff000000);
    draw(scratch);
    QRect bounds;
    for (const QRect& r : scratch.changes_) bounds |= r;
    PixelLayer layer;
    layer.strokes_ = std::make_shared<const std::vector<PlotStroke>>(scratch.strokesInOrder());
    if (bounds.isEmpty()) return layer;
    const QImage onBlack = scratch.image().copy(bounds);
    scratch.image_.fill(0xffffffff);
    draw(scratch);
    const QImage& onWhite = scratch.image();
    layer.origin_ = bounds.topLeft();
    layer.pixels_ = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    layer.pixels_.fill(Qt::transparent);
    for (int row = 0; row < bounds.height(); ++row) {
        const auto* a = reinterpret_cast<const QRgb*>(onBlack.constScanLine(row));
        const auto* b =
            reinterpret_cast<const QRgb*>(onWhite.constScanLine(bounds.top() + row)) + bounds.left();
        auto* set = reinterpret_cast<QRgb*>(layer.pixels_.scanLine(row));
        for (int column = 0; column < bounds.width(); ++column)
            if (a[column] == b[column]) set[column] = a[column];
    }
    return layer;
}

void PlotSurface::stamp(const PixelLayer& layer) { stamp(layer, layer.bounds()); }

void PlotSurface::stamp(const PixelLayer& layer, const QRect& pixels) {
    if (layer.strokes_) stamped_.insert_or_assign(layer.strokes_.get(), Stamped{strokes_++, layer.strokes_});
    const QRect part = pixels & layer.bounds() & image_.rect();
    if (part.isEmpty()) return;
    // Every layer pixel is opaque or clear, so drawn over the picture it
    // takes exactly the pixels it holds, in their colours.
    painter().drawImage(part.topLeft(), layer.pixels_, part.translated(-layer.origin_));
    changed(part);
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

SaveResult PlotSurface::save(const QString& fileName) const { return SaveImage(image(), fileName, "bmp"); }

}  // namespace helixar
