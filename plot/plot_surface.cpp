/*
 * Draws strokes given in plot coordinates into an image, and remembers them so that the picture
 * can be painted again at another size. Drawing gives a stroke the next number of a rising count,
 * stores it and paints it; rescaling makes a new image and replays the store in that order. Points
 * beyond a limit are stored by grid cell, which bounds the memory they take. A drawing can also be
 * captured as a layer of pixels with its strokes, to be stamped later. The painter stays open
 * between strokes, so whatever reads or replaces the image must end it first.
 */
#include "plot_surface.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace helixar {

namespace {

// One counter serves all surfaces, so no two calls return the same number, even from different
// threads.
std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

// Compares bits, as the hash does. With float equality 0 and -0 would be equal yet hash
// differently, and a stroke holding a NaN would never be found again.
bool PlotStroke::operator==(const PlotStroke& other) const {
    if (kind != other.kind || colour != other.colour) return false;
    for (std::size_t i = 0; i < at.size(); ++i)
        if (std::bit_cast<std::uint32_t>(at[i]) != std::bit_cast<std::uint32_t>(other.at[i])) return false;
    return true;
}

std::size_t PlotStrokeHash::operator()(const PlotStroke& s) const {
    std::uint64_t h = (std::uint64_t(s.kind) << 32) ^ s.colour;
    for (const float v : s.at) h = (h ^ std::bit_cast<std::uint32_t>(v)) * 0x100000001b3ULL;
    // Multiplying carries differences upwards only; the shift folds the high bits back into the
    // low ones, where a table may look.
    return std::size_t(h ^ (h >> 29));
}

PlotSurface::PlotSurface(QSize pixels, qreal ratio, qreal zoom, std::size_t exactStrokes)
    : exactStrokes_(exactStrokes) {
    allocate(pixels, ratio, zoom);
}

// The painter must let go of the image before it is replaced. Ending it also makes the next stroke
// build a pen of the new width. That width is in whole device pixels, never below 1: a ratio of
// 1.5 at zoom 1 gives 2. The strokes stored are left alone.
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

template <typename Visit>
void PlotSurface::replay(Visit&& visit) const {
    const auto byTime = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::vector<std::pair<std::uint64_t, const PlotStroke*>> single;
    single.reserve(drawn_.size());
    drawn_.forEach([&single](const PlotStroke& stroke, std::uint64_t when) { single.emplace_back(when, &stroke); });
    std::sort(single.begin(), single.end(), byTime);
    std::vector<std::pair<std::uint64_t, const Cell*>> cells;
    cells.reserve(cells_.size());
    cells_.forEach([&cells](std::uint32_t, const Cell& cell) { cells.emplace_back(cell.when, &cell); });
    std::sort(cells.begin(), cells.end(), byTime);
    std::vector<std::pair<std::uint64_t, const Stamped*>> layers;
    for (const auto& entry : stamped_) layers.emplace_back(entry.second.when, &entry.second);
    std::sort(layers.begin(), layers.end(), byTime);
    // Three runs in time order, merged; no two things were drawn at one time.
    constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();
    auto stroke = single.begin();
    auto cell = cells.begin();
    auto layer = layers.begin();
    for (;;) {
        // An exhausted run counts as kNever, which loses to any real time; when all three are
        // exhausted, the merge is done.
        const std::uint64_t s = stroke != single.end() ? stroke->first : kNever;
        const std::uint64_t c = cell != cells.end() ? cell->first : kNever;
        const std::uint64_t l = layer != layers.end() ? layer->first : kNever;
        if (s == kNever && c == kNever && l == kNever) return;
        if (l < s && l < c) {
            for (const PlotStroke& each : *(layer++)->second->strokes) visit(each);
        } else if (s < c) {
            visit(*(stroke++)->second);
        } else {
            visit(pointAt(*(cell++)->second));
        }
    }
}

void PlotSurface::rescale(QSize pixels, qreal ratio, qreal zoom) {
    allocate(pixels, ratio, zoom);
    // Uses paint, not draw, which would store the strokes again while the replay is reading them.
    replay([this](const PlotStroke& stroke) { paint(stroke); });
    // The new image differs throughout, so one rectangle replaces those the replay gathered.
    changes_.assign(1, image_.rect());
}

// Stamping a layer takes its number from the same count, which is what keeps times unique across
// the stores.
void PlotSurface::draw(const PlotStroke& stroke) {
    remember(stroke, strokes_++);
    paint(stroke);
}

// Lines and arcs are always kept exactly, and points while fewer than exactStrokes_ strokes are
// held. With a limit of 1000, a new point arriving when 1000 are held goes to the grid, while one
// already held exactly stays out of it.
void PlotSurface::remember(const PlotStroke& stroke, std::uint64_t when) {
    if (stroke.kind != PlotStroke::Kind::Point || drawn_.size() < exactStrokes_) {
        drawn_.set(stroke, when);
        return;
    }
    if (drawn_.setHeld(stroke, when)) return;
    // Off the picture a point sets no pixel at this scale.
    if (const std::optional<std::uint32_t> at = cellOf(stroke.at[0], stroke.at[1]))
        cells_.set(*at, {when, stroke.colour, *at});
}

// The signs cancel when an axis runs the other way: with top 5 and bottom -5, y = 0 gives -5 /
// -10, the middle row. A point exactly on the right or bottom edge is outside, as is everything on
// a scale of no width or height.
std::optional<std::uint32_t> PlotSurface::cellOf(float x, float y) const {
    const double column = std::floor((double(x) - left_) * kCellsAcross / (double(right_) - left_));
    const double row = std::floor((double(y) - top_) * kCellsAcross / (double(bottom_) - top_));
    // Written so that a NaN falls outside too.
    if (!(column >= 0 && column < kCellsAcross && row >= 0 && row < kCellsAcross)) return std::nullopt;
    return std::uint32_t(row) * kCellsAcross + std::uint32_t(column);
}

// The cell's middle, so that rounding to float does not tip the point into a neighbouring cell as
// it could at an edge.
PlotStroke PlotSurface::pointAt(const Cell& cell) const {
    const double column = cell.at % kCellsAcross + 0.5, row = cell.at / kCellsAcross + 0.5;
    const float x = float(left_ + column * (double(right_) - left_) / kCellsAcross);
    const float y = float(top_ + row * (double(bottom_) - top_) / kCellsAcross);
    return {PlotStroke::Kind::Point, cell.colour, {x, y, 0, 0, 0}};
}

// A scratch picture for capture, with the same pixels, scale and pen as the original but no
// strokes and no changes listed, so that its changes later cover just what was drawn on it.
PlotSurface::PlotSurface(const PlotSurface& like, QRgb background)
    : image_(like.image_.size(), QImage::Format_RGB32),
      ratio_(like.ratio_),
      penWidth_(like.penWidth_),
      left_(like.left_),
      top_(like.top_),
      right_(like.right_),
      bottom_(like.bottom_),
      version_(NextVersion()),
      exactStrokes_(kExactStrokes) {
    image_.fill(background);
    image_.setDevicePixelRatio(ratio_);
}

// The painter has to end while its image still exists.
PlotSurface::~PlotSurface() { finishPainting(); }

// Pixels already painted stay as they are; the new scale applies to later strokes and to a replay.
void PlotSurface::setScale(float left, float top, float right, float bottom) {
    if (left == left_ && top == top_ && right == right_ && bottom == bottom_) return;
    // The grid is the picture's: at another scale each cell's point goes to
    // the cell its middle falls in, later points over earlier ones; one now
    // off the picture is dropped.
    std::vector<std::pair<std::uint64_t, PlotStroke>> points;
    // Copied out before the scale is assigned, because pointAt reads the old one.
    points.reserve(cells_.size());
    cells_.forEach([this, &points](std::uint32_t, const Cell& cell) { points.emplace_back(cell.when, pointAt(cell)); });
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    cells_.clear();
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    for (const auto& [when, point] : points)
        if (const std::optional<std::uint32_t> at = cellOf(point.at[0], point.at[1]))
            cells_.set(*at, {when, point.colour, *at});
}

// In device pixels. With 200 pixels for 0 to 10, x = 2.53 gives 50.6 and so column 50. Floor sends
// -0.4 to -1, where a plain cast would pull it onto column 0.
QPoint PlotSurface::toPixel(float x, float y) const {
    const double column = (double(x) - left_) * image_.width() / (double(right_) - left_);
    const double row = (double(y) - top_) * image_.height() / (double(bottom_) - top_);
    return {int(std::floor(column)), int(std::floor(row))};
}

QRect PlotSurface::pointReach(float x, float y) const {
    return withMargin(QRect(toPixel(x, y), QSize(1, 1)));
}

// Forgets the strokes along with the pixels, so a later rescale brings nothing back. The scale
// stays, and the count runs on.
void PlotSurface::clear() {
    finishPainting();
    image_.fill(Qt::white);
    changes_.assign(1, image_.rect());
    version_ = NextVersion();
    drawn_.clear();
    cells_.clear();
    stamped_.clear();
}

QPainter& PlotSurface::painter() {
    if (!painter_.isActive()) {
        // A painter scales by the image's ratio; this one speaks device pixels.
        image_.setDevicePixelRatio(1);
        painter_.begin(&image_);
        // Capture relies on this: a blended edge pixel would differ between its two backgrounds
        // and be lost.
        painter_.setRenderHint(QPainter::Antialiasing, false);
        // A painter just begun has Qt's default pen, so the remembered colour no longer holds.
        penSet_ = false;
    }
    return painter_;
}

// Rebuilds the pen only when the colour changes, so runs of one colour share it. fromRgb drops
// alpha, making strokes opaque, and the square cap makes a point a square of the pen's width.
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
    // Undoes the ratio of 1 that painter() set, so that readers see the image at its proper size.
    image_.setDevicePixelRatio(ratio_);
}

// A pen reaches half its width to each side, and a square cap on a slanted line about 0.7 of it,
// so a margin of the full width covers both. Whatever lies off the picture is cut away.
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
    // Sixteen separate rectangles plus this one would be too many, so all become their common
    // bounds: more area to refresh, but a short list.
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

// Only sets pixels and records the change, storing nothing, so a replay can call it. Points and
// tiny circles leave the switch and share the code after it.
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
        // The horizontal scale alone sets the radius, so a circle stays round. At 800 pixels for
        // -1 to 1, a radius of 0.25 is 100 pixels.
        const double r = double(at[2]) * image_.width() / std::fabs(double(right_) - left_);
        // A circle smaller than a pixel is its centre.
        if (r < 0.5) break;
        // An arc whose end is below its start runs on through zero: from 3π/2 to π/2 the span is
        // -π, becomes π, and is passed to Qt as 2880 sixteenths of a degree.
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

// Runs draw twice, so it must make the same strokes both times. The strokes are collected after
// the first run, before the second stores them again.
PixelLayer PlotSurface::capture(const std::function<void(PlotSurface&)>& draw) const {
    // A pixel the drawing set has its colour on either background; every
    // other pixel keeps the background.
    PlotSurface scratch(*this, 0xff000000);
    draw(scratch);
    QRect bounds;
    for (const QRect& r : scratch.changes_) bounds |= r;
    PixelLayer layer;
    auto strokes = std::make_shared<std::vector<PlotStroke>>();
    scratch.replay([&strokes](const PlotStroke& stroke) { strokes->push_back(stroke); });
    layer.strokes_ = std::move(strokes);
    // A drawing wholly off the picture leaves a layer without pixels, but its strokes are kept for
    // a replay at another scale.
    if (bounds.isEmpty()) return layer;
    const QImage onBlack = scratch.image().copy(bounds);
    // The copy is an image of its own, and image() has ended the painter, so the scratch can be
    // refilled.
    scratch.image_.fill(0xffffffff);
    draw(scratch);
    const QImage& onWhite = scratch.image();
    layer.origin_ = bounds.topLeft();
    layer.pixels_ = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    layer.pixels_.fill(Qt::transparent);
    // A red pixel reads 0xffff0000 in both and is kept; an untouched one reads 0xff000000 and
    // 0xffffffff and stays transparent.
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
    // Keyed by the stroke list's address, so a layer stamped part by part remains one entry with
    // the latest time. This comes before the test for an empty part, so strokes that are off the
    // picture now can still be replayed later.
    if (layer.strokes_) stamped_.insert_or_assign(layer.strokes_.get(), Stamped{strokes_++, layer.strokes_});
    const QRect part = pixels & layer.bounds() & image_.rect();
    if (part.isEmpty()) return;
    // Every layer pixel is opaque or clear, so drawn over the picture it
    // takes exactly the pixels it holds, in their colours.
    painter().drawImage(part.topLeft(), layer.pixels_, part.translated(-layer.origin_));
    // The pixels are copied exactly, so unlike a pen's stroke they need no margin.
    changed(part);
}

// The reference is to the live image, which later strokes go on changing.
const QImage& PlotSurface::image() const {
    finishPainting();
    return image_;
}

// Hands over the changes in device pixels and starts a new list, so a change is reported once.
QRegion PlotSurface::takeChanges() {
    QRegion changes;
    for (const QRect& r : changes_) changes += r;
    changes_.clear();
    return changes;
}

SaveResult PlotSurface::save(const QString& fileName) const { return SaveImage(image(), fileName, "bmp"); }

}  // namespace helixar
