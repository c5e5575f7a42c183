#include "raster_canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace helixar {

namespace {

// The page's canvas wants bytes red, green, blue, alpha: on a little-endian
// machine that is 0xAABBGGRR.
std::uint32_t CanvasPixel(Colour c) {
    return (c & 0xff00ff00u) | ((c >> 16) & 0xffu) | ((c & 0xffu) << 16);
}

int F26Dot6(double v) { return static_cast<int>(v * 64.0); }

int F16Dot16Div(int a, int b) { return static_cast<int>((std::int64_t(a) << 16) / b); }

// Which way the last stretch of a path ran, to join the next one to it
// without a gap or a doubled pixel.
enum Direction { kNone = 0, kDown = 1, kUp = 2, kRight = 4, kLeft = 8, kVertical = 3, kHorizontal = 12 };

struct PathState {
    int lastX = INT_MIN, lastY = INT_MIN;
    int lastDir = kNone;
    bool lastAxisAligned = false;
};

// The one path being stroked. Single-threaded like the page.
PathState path;

std::uint64_t NextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

RasterCanvas::RasterCanvas(int width, int height, double ratio)
    : width_(static_cast<int>(std::lround(width * ratio))),
      height_(static_cast<int>(std::lround(height * ratio))),
      penWidth_(std::max(1, static_cast<int>(std::lround(ratio)))),
      pixels_(std::size_t(width_) * height_, CanvasPixel(colours::white)),
      version_(NextVersion()) {
    changedLeft_ = 0;
    changedTop_ = 0;
    changedRight_ = width_;
    changedBottom_ = height_;
}

RasterCanvas::RasterCanvas(const RasterCanvas& like, Colour background)
    : width_(like.width_),
      height_(like.height_),
      penWidth_(like.penWidth_),
      pixels_(like.pixels_.size(), CanvasPixel(background)),
      left_(like.left_),
      top_(like.top_),
      right_(like.right_),
      bottom_(like.bottom_),
      version_(NextVersion()) {
    takeChanges();
}

void RasterCanvas::drawn() { version_ = NextVersion(); }

RasterCanvas::Rect RasterCanvas::pointReach(float x, float y) const {
    int column, row;
    toPixel(x, y, column, row);
    return {std::max(column - penWidth_, 0), std::max(row - penWidth_, 0),
            std::min(column + 1 + penWidth_, width_), std::min(row + 1 + penWidth_, height_)};
}

RasterCanvas::Layer RasterCanvas::capture(const std::function<void(RasterCanvas&)>& draw) const {
    // A pixel the drawing set has its colour on either background; only the
    // box it drew in is compared, as a whole picture is slow to go through
    // at a phone's resolution.
    RasterCanvas scratch(*this, colours::black);
    draw(scratch);
    const auto [left, top, right, bottom] = scratch.takeChanges();
    Layer layer;
    if (right <= left) return layer;
    std::vector<std::uint32_t> onBlack;
    onBlack.reserve(std::size_t(right - left) * (bottom - top));
    for (int row = top; row < bottom; ++row) {
        const auto from = scratch.pixels_.begin() + std::ptrdiff_t(row) * width_;
        onBlack.insert(onBlack.end(), from + left, from + right);
        std::fill(from + left, from + right, CanvasPixel(colours::white));
    }
    draw(scratch);
    auto black = onBlack.begin();
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column, ++black) {
            const std::uint32_t i = std::uint32_t(row * width_ + column);
            if (*black == scratch.pixels_[i]) {
                layer.at.push_back(i);
                layer.value.push_back(*black);
            }
        }
    return layer;
}

void RasterCanvas::copyPixels(const RasterCanvas& from) {
    pixels_ = from.pixels_;
    drawn();
    changedLeft_ = 0;
    changedTop_ = 0;
    changedRight_ = width_;
    changedBottom_ = height_;
}

void RasterCanvas::stamp(const Layer& layer) { stamp(layer, {0, 0, width_, height_}); }

void RasterCanvas::stamp(const Layer& layer, const Rect& pixels) {
    for (int row = pixels.top; row < pixels.bottom; ++row) {
        const std::uint32_t from = std::uint32_t(row * width_ + pixels.left);
        const std::uint32_t to = std::uint32_t(row * width_ + pixels.right);
        auto i = std::size_t(std::lower_bound(layer.at.begin(), layer.at.end(), from) - layer.at.begin());
        for (; i < layer.at.size() && layer.at[i] < to; ++i) {
            pixels_[layer.at[i]] = layer.value[i];
            const int column = int(layer.at[i] % width_);
            changedLeft_ = std::min(changedLeft_, column);
            changedRight_ = std::max(changedRight_, column + 1);
            changedTop_ = std::min(changedTop_, row);
            changedBottom_ = std::max(changedBottom_, row + 1);
        }
    }
    drawn();
}

void RasterCanvas::setScale(float left, float top, float right, float bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

void RasterCanvas::toPixel(float x, float y, int& column, int& row) const {
    column = int(std::floor((double(x) - left_) * width_ / (double(right_) - left_)));
    row = int(std::floor((double(y) - top_) * height_ / (double(bottom_) - top_)));
}

void RasterCanvas::clear() {
    drawn();
    std::fill(pixels_.begin(), pixels_.end(), CanvasPixel(colours::white));
    changedLeft_ = 0;
    changedTop_ = 0;
    changedRight_ = width_;
    changedBottom_ = height_;
}

std::array<int, 4> RasterCanvas::takeChanges() {
    std::array<int, 4> changed{changedLeft_, changedTop_, changedRight_, changedBottom_};
    if (changedLeft_ >= changedRight_) changed = {0, 0, 0, 0};
    changedLeft_ = changedTop_ = INT_MAX;
    changedRight_ = changedBottom_ = INT_MIN;
    return changed;
}

void RasterCanvas::set(int column, int row) {
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return;
    pixels_[std::size_t(row) * width_ + column] = ink_;
    changedLeft_ = std::min(changedLeft_, column);
    changedTop_ = std::min(changedTop_, row);
    changedRight_ = std::max(changedRight_, column + 1);
    changedBottom_ = std::max(changedBottom_, row + 1);
}

void RasterCanvas::dot(int column, int row) {
    // A wider pen covers the pixel centres within half its width of the path.
    const int from = -(penWidth_ / 2);
    for (int dy = 0; dy < penWidth_; ++dy)
        for (int dx = 0; dx < penWidth_; ++dx) set(column + from + dx, row + from + dy);
}

void RasterCanvas::stroke(double rx1, double ry1, double rx2, double ry2, bool capBegin, bool capEnd) {
    int x1 = F26Dot6(rx1), y1 = F26Dot6(ry1), x2 = F26Dot6(rx2), y2 = F26Dot6(ry2);
    const bool vertical = std::abs(x2 - x1) < std::abs(y2 - y1);
    // Stepped along the major axis a; the minor axis b follows in 16.16.
    if (!vertical) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    int a1 = y1, a2 = y2, b1 = x1, b2 = x2;
    if (a1 == a2 && b1 == b2) {
        // A stroke of no length is its pixel.
        if (vertical) dot(b1 >> 6, a1 >> 6); else dot(a1 >> 6, b1 >> 6);
        return;
    }
    bool swapped = false;
    int dir = vertical ? kDown : kRight;
    if (a1 > a2) {
        swapped = true;
        std::swap(a1, a2);
        std::swap(b1, b2);
        std::swap(capBegin, capEnd);
        dir = vertical ? kUp : kLeft;
    }
    const int inc = F16Dot16Div(b2 - b1, a2 - a1);
    std::int64_t b = std::int64_t(b1) * (1 << 10);
    if ((path.lastDir ^ (vertical ? kVertical : kHorizontal)) == dir) {
        if (swapped) capEnd = true; else capBegin = true;
    }
    if (capBegin) {
        a1 -= 32;
        b -= inc >> 1;
    }
    if (capEnd) a2 += 32;
    int a = (a1 + 32) >> 6;
    int as = (a2 + 32) >> 6;
    const int round = inc > 0 ? 32 : 0;
    if (a == as) return;
    b += (std::int64_t(a) * 64 + round - a1) * inc >> 6;

    int firstA = a, firstB = int(b >> 16);
    int lastA = as - 1, lastB = int((b + std::int64_t(as - a - 1) * inc) >> 16);
    if (swapped) {
        std::swap(firstA, lastA);
        std::swap(firstB, lastB);
    }
    // Joined to the stretch before: no pixel twice, none missing.
    const bool axisAligned = std::abs(inc) < (1 << 14);
    int lastX = vertical ? path.lastX : path.lastY;
    int lastY = vertical ? path.lastY : path.lastX;
    if (path.lastX > INT_MIN) {
        if (firstB == lastX && firstA == lastY) {
            if (swapped) {
                --as;
            } else {
                ++a;
                b += inc;
            }
        } else if (path.lastDir != dir &&
                   ((axisAligned && path.lastAxisAligned && lastX != firstB && lastY != firstA) ||
                    std::abs(lastX - firstB) > 1 || std::abs(lastY - firstA) > 1)) {
            if (swapped) {
                ++as;
            } else {
                --a;
                b -= inc;
            }
        } else if (path.lastDir == dir && std::abs(lastX - firstB) <= 1 && std::abs(lastY - firstA) > 1) {
            b += inc >> 1;
            if (swapped)
                lastB = int(b >> 16);
            else
                lastB = int((b + std::int64_t(as - a - 1) * inc) >> 16);
        }
    }
    path.lastDir = dir;
    path.lastAxisAligned = axisAligned;
    for (; a < as; ++a, b += inc) {
        if (vertical) dot(int(b >> 16), a); else dot(a, int(b >> 16));
    }
    if (vertical) {
        path.lastX = lastB;
        path.lastY = lastA;
    } else {
        path.lastX = lastA;
        path.lastY = lastB;
    }
}

void RasterCanvas::line(float x1, float y1, float x2, float y2, Colour colour) {
    drawn();
    ink_ = CanvasPixel(colour);
    int c1, r1, c2, r2;
    toPixel(x1, y1, c1, r1);
    toPixel(x2, y2, c2, r2);
    if (penWidth_ > 1) {
        wideLine(c1, r1, c2, r2);
        return;
    }
    path = {};
    stroke(c1, r1, c2, r2, true, true);
}

void RasterCanvas::fillConvex(const double (&x)[4], const double (&y)[4]) {
    const double top = *std::min_element(y, y + 4), bottom = *std::max_element(y, y + 4);
    for (int row = int(std::ceil(top - 0.5)); row < int(std::ceil(bottom - 0.5)); ++row) {
        const double centre = row + 0.5;
        double left = INFINITY, right = -INFINITY;
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const double y0 = std::min(y[i], y[j]), y1 = std::max(y[i], y[j]);
            if (y0 == y1 || centre < y0 || centre >= y1) continue;
            const double at = x[i] + (centre - y[i]) * (x[j] - x[i]) / (y[j] - y[i]);
            left = std::min(left, at);
            right = std::max(right, at);
        }
        for (int column = int(std::ceil(left - 0.5)); column < int(std::ceil(right - 0.5)); ++column)
            set(column, row);
    }
}

void RasterCanvas::wideLine(double x1, double y1, double x2, double y2) {
    const double half = penWidth_ / 2.0;
    double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    if (length == 0) {
        dx = 1;
        dy = 0;
    } else {
        dx /= length;
        dy /= length;
    }
    // Square caps: the outline reaches half the pen beyond either end.
    const double ax = x1 - dx * half, ay = y1 - dy * half, bx = x2 + dx * half, by = y2 + dy * half;
    const double nx = -dy * half, ny = dx * half;
    const double xs[4] = {ax + nx, bx + nx, bx - nx, ax - nx};
    const double ys[4] = {ay + ny, by + ny, by - ny, ay - ny};
    fillConvex(xs, ys);
}

void RasterCanvas::wideArc(double cx, double cy, double r, double from, double sweep) {
    const double half = penWidth_ / 2.0;
    const double start = from * std::numbers::pi / 180, span = sweep * std::numbers::pi / 180;
    // Counter-clockwise from the start, y up.
    const auto inSweep = [&](double x, double y) {
        double angle = std::atan2(cy - y, x - cx) - start;
        angle -= 2 * std::numbers::pi * std::floor(angle / (2 * std::numbers::pi));
        return angle <= span;
    };
    const double outer = r + half, inner = r - half;
    for (int row = int(std::ceil(cy - outer - 0.5)); row < int(std::ceil(cy + outer - 0.5)); ++row) {
        const double dy = row + 0.5 - cy;
        if (dy * dy >= outer * outer) continue;
        const double reach = std::sqrt(outer * outer - dy * dy);
        const double gap = inner > 0 && dy * dy < inner * inner ? std::sqrt(inner * inner - dy * dy) : 0;
        for (int column = int(std::ceil(cx - reach - 0.5)); column < int(std::ceil(cx + reach - 0.5)); ++column) {
            const double dx = column + 0.5 - cx;
            if (std::fabs(dx) <= gap || !inSweep(column + 0.5, row + 0.5)) continue;
            set(column, row);
        }
    }
    // The square caps, half the pen along the tangent beyond either end.
    for (const double angle : {start, start + span}) {
        const double x = cx + r * std::cos(angle), y = cy - r * std::sin(angle);
        const double tx = -std::sin(angle), ty = -std::cos(angle);  // counter-clockwise on the screen
        const double out = angle == start ? -half : half;
        const double ex = x + tx * out, ey = y + ty * out;
        const double nx = std::cos(angle) * half, ny = -std::sin(angle) * half;
        const double xs[4] = {x + nx, ex + nx, ex - nx, x - nx};
        const double ys[4] = {y + ny, ey + ny, ey - ny, y - ny};
        fillConvex(xs, ys);
    }
}

void RasterCanvas::point(float x, float y, Colour colour) {
    drawn();
    ink_ = CanvasPixel(colour);
    int column, row;
    toPixel(x, y, column, row);
    dot(column, row);
}

// Points stored from the end back to the start, four to a curve; split in
// half in place until each piece is flat enough to be one line.
void RasterCanvas::cubic(const double (&p)[8], int depth, bool& first, bool lastPiece) {
    const double dx = p[6] - p[0], dy = p[7] - p[1];
    const double len = 0.25 * (std::fabs(dx) + std::fabs(dy));
    const bool flat = std::fabs(dx * (p[1] - p[5]) - dy * (p[0] - p[4])) < len &&
                      std::fabs(dx * (p[1] - p[3]) - dy * (p[0] - p[2])) < len;
    if (depth == 0 || flat) {
        stroke(p[0], p[1], p[6], p[7], first, lastPiece);
        first = false;
        return;
    }
    // de Casteljau at the middle.
    double l[8], r[8];
    const auto mid = [](double u, double v) { return (u + v) / 2; };
    for (int k = 0; k < 2; ++k) {
        const double p01 = mid(p[0 + k], p[2 + k]), p12 = mid(p[2 + k], p[4 + k]),
                     p23 = mid(p[4 + k], p[6 + k]);
        const double p012 = mid(p01, p12), p123 = mid(p12, p23), p0123 = mid(p012, p123);
        l[0 + k] = p[0 + k];
        l[2 + k] = p01;
        l[4 + k] = p012;
        l[6 + k] = p0123;
        r[0 + k] = p0123;
        r[2 + k] = p123;
        r[4 + k] = p23;
        r[6 + k] = p[6 + k];
    }
    cubic(l, depth - 1, first, false);
    cubic(r, depth - 1, first, lastPiece);
}

void RasterCanvas::arc(float cx, float cy, float radius, Colour colour, float start, float end) {
    drawn();
    int column, row;
    toPixel(cx, cy, column, row);
    const double r = double(radius) * width_ / std::fabs(double(right_) - left_);
    if (r < 0.5) {
        // A circle smaller than a pixel is its centre.
        point(cx, cy, colour);
        return;
    }
    ink_ = CanvasPixel(colour);
    double span = double(end) - start;
    if (span < 0) span += 2 * std::numbers::pi;
    // Whole sixteenths of a degree, as the desktop's painter takes them.
    constexpr double sixteenthsPerRadian = 180 * 16 / std::numbers::pi;
    const double from = std::lround(start * sixteenthsPerRadian) / 16.0;
    const double sweep = std::lround(span * sixteenthsPerRadian) / 16.0;
    // Quarter circles as cubic curves; the picture's arcs begin and end on
    // the axes.
    constexpr double kappa = 0.5522847498;
    const auto on = [&](double degrees, double& x, double& y) {
        const double t = degrees * std::numbers::pi / 180;
        x = column + r * std::cos(t);
        y = row - r * std::sin(t);
    };
    if (penWidth_ > 1) {
        wideArc(column, row, r, from, sweep);
        return;
    }
    path = {};
    bool first = true;
    const int quarters = static_cast<int>(std::lround(sweep / 90));
    for (int q = 0; q < quarters; ++q) {
        const double a0 = from + 90 * q, a1 = a0 + 90;
        double x0, y0, x3, y3;
        on(a0, x0, y0);
        on(a1, x3, y3);
        const double t0 = a0 * std::numbers::pi / 180, t1 = a1 * std::numbers::pi / 180;
        const double curve[8] = {x0, y0,
                                 x0 - kappa * r * std::sin(t0), y0 - kappa * r * std::cos(t0),
                                 x3 + kappa * r * std::sin(t1), y3 + kappa * r * std::cos(t1),
                                 x3, y3};
        cubic(curve, 6, first, q == quarters - 1);
    }
}

}  // namespace helixar
