#pragma once

#include "canvas.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace helixar {

// The picture as a pixel buffer the page puts on its canvas unchanged:
// bytes red, green, blue, alpha. It rasterises as the desktop's painter does
// for an aliased pen: strokes one logical pixel wide rounded to whole device
// pixels. A one-pixel pen steps lines in 26.6 fixed point and arcs as cubic
// curves flattened into such lines; a wider one fills the outline of its
// stroke.
class RasterCanvas : public Canvas {
public:
    // The size in logical pixels, and device pixels to a logical one.
    RasterCanvas(int width, int height, double ratio);

    void setScale(float left, float top, float right, float bottom) override;
    void clear() override;
    void line(float x1, float y1, float x2, float y2, Colour colour) override;
    void point(float x, float y, Colour colour) override;
    void arc(float cx, float cy, float radius, Colour colour, float start, float end) override;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint32_t* pixels() const { return pixels_.data(); }

    // The device pixels changed since the last call, as one rectangle
    // (empty when nothing was drawn): left, top, right, bottom, exclusive.
    std::array<int, 4> takeChanges();

    // The device pixel a plot point falls on.
    void toPixel(float x, float y, int& column, int& row) const;

    // Device pixels, right and bottom exclusive.
    struct Rect {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    // Where a point's mark may reach: its pixel and a pen's width about it.
    Rect pointReach(float x, float y) const;

    // Pictures of equal geometry take each other's layers.
    struct Geometry {
        int width, height, penWidth;
        float left, top, right, bottom;
        friend bool operator==(const Geometry&, const Geometry&) = default;
    };
    Geometry geometry() const { return {width_, height_, penWidth_, left_, top_, right_, bottom_}; }

    // Changes whenever anything is drawn, and is never the same on two
    // pictures: equal versions mean nothing was drawn in between.
    std::uint64_t version() const { return version_; }

    // What some drawing sets on a picture of this geometry, whatever lay
    // beneath: the pixels in order, and their values.
    class Layer {
        friend class RasterCanvas;
        std::vector<std::uint32_t> at, value;
    };
    // What `draw` leaves on a picture of this geometry; this one is untouched.
    Layer capture(const std::function<void(RasterCanvas&)>& draw) const;
    // Sets the layer's pixels as drawing it again would: everywhere, or only
    // inside some device pixels.
    void stamp(const Layer& layer);
    void stamp(const Layer& layer, const Rect& pixels);
    // Every pixel as another picture of this geometry has them.
    void copyPixels(const RasterCanvas& from);

private:
    // A white picture of another's geometry, on a background.
    RasterCanvas(const RasterCanvas& like, Colour background);
    void drawn();
    void set(int column, int row);
    // A pen-wide square about a path pixel.
    void dot(int column, int row);
    // From (x1, y1) to (x2, y2) in device coordinates; caps add half a pixel
    // at either end.
    void stroke(double x1, double y1, double x2, double y2, bool capBegin, bool capEnd);
    void cubic(const double (&p)[8], int depth, bool& first, bool lastPiece);
    // A pen wider than a pixel strokes an outline, which is filled: the
    // pixels whose centres lie inside.
    void fillConvex(const double (&x)[4], const double (&y)[4]);
    void wideLine(double x1, double y1, double x2, double y2);
    void wideArc(double cx, double cy, double r, double from, double sweep);

    int width_, height_;
    int penWidth_;
    std::vector<std::uint32_t> pixels_;
    std::uint32_t ink_ = 0;
    float left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    int changedLeft_, changedTop_, changedRight_, changedBottom_;
    std::uint64_t version_;
};

}  // namespace helixar
