#pragma once

#include "canvas.h"
#include "save_file.h"
#include "stroke_times.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QRgb>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace helixar {

// One drawing call, in plot coordinates and whatever the picture's size.
struct PlotStroke {
    enum class Kind : std::uint8_t { Line, Point, Arc };
    Kind kind;
    Colour colour;
    // x1, y1, x2, y2 of a line; x, y of a point; cx, cy, radius, start, end
    // of an arc.
    std::array<float, 5> at;
    // Bit for bit: the same floats drawn twice are the same stroke.
    bool operator==(const PlotStroke& other) const;
};

struct PlotStrokeHash {
    std::size_t operator()(const PlotStroke& s) const;
};

// What some drawing leaves on a picture, whatever lay beneath: the device
// pixels it sets and their colours. Drawing is aliased and opaque, so that is
// the same on every picture of one size and scale.
class PixelLayer {
public:
    // In device pixels: every pixel the drawing set lies inside.
    QRect bounds() const { return {origin_, pixels_.size()}; }

private:
    friend class PlotSurface;
    QPoint origin_;
    // Opaque where the drawing set a pixel, clear elsewhere.
    QImage pixels_;
    // The drawing's strokes, for a picture drawn again at another size.
    std::shared_ptr<const std::vector<PlotStroke>> strokes_;
};

// The persistent picture everything is drawn on: a white image with a user
// coordinate system in plot centimetres, y up. The image has the screen's
// resolution: `ratio` device pixels to a logical one. Drawing is aliased with
// a pen one logical pixel wide, rounded to whole device pixels, so every
// line keeps one width and the same stroke in white erases a coloured one
// exactly.
//
// What was drawn since the last clear is remembered in plot coordinates, so
// the picture can be drawn again at another size and resolution: every
// stroke exactly, up to a bound no designed or ordinary run comes near. Past
// it a new point is remembered by the cell of a fine grid over the picture
// it falls in, the last drawn there, and drawn again at the cell's middle:
// a long run's millions of points keep to the cells its trail covers. It is
// drawn where it is all the same; only a picture drawn again may show it a
// device pixel away. A point off the picture sets no pixel and is not kept
// so; at another scale each cell's point moves to the cell its middle falls in.
//
// One painter stays open across consecutive drawing calls and closes when the
// image is read, so a run's pass costs one painter, not one per stroke.
class PlotSurface : public Canvas {
public:
    // Some 70 times the strokes of the longest designed run (28,832 at the
    // strongest field) and 25 times a lab preset's (84,743 at most): a
    // stroke remembered exactly takes some 80 bytes, some 170 MB at most.
    static constexpr std::size_t kExactStrokes = std::size_t(1) << 21;
    // Cells of the grid across the picture and down it: on a picture as
    // large as a screen of 4096 device pixels, sixteen to a device pixel.
    static constexpr int kCellsAcross = 1 << 16;

    // The size in logical pixels, device pixels to a logical one, and the
    // zoom of the window it is shown in, which widens the pen with the rest.
    // At most exactStrokes strokes are remembered exactly.
    explicit PlotSurface(QSize pixels, qreal ratio = 1, qreal zoom = 1, std::size_t exactStrokes = kExactStrokes);
    ~PlotSurface() override;
    PlotSurface(const PlotSurface&) = delete;
    PlotSurface& operator=(const PlotSurface&) = delete;

    // Names the plot coordinates of the image's upper-left and lower-right
    // corners; kept by clear().
    void setScale(float left, float top, float right, float bottom) override;

    void clear() override;
    void line(float x1, float y1, float x2, float y2, Colour colour) override;
    void point(float x, float y, Colour colour) override;
    // An open arc running counter-clockwise (y up) from start to end, in radians.
    void arc(float cx, float cy, float radius, Colour colour, float start, float end) override;

    // Takes another size and resolution and draws again what was drawn since
    // the last clear, each stroke once, in the order it was last drawn: the
    // same picture, as sharp as one drawn at that size from the start.
    void rescale(QSize pixels, qreal ratio, qreal zoom);

    // Writes the image as a Windows bitmap, whatever the name's extension,
    // as SaveImage does.
    SaveResult save(const QString& fileName) const;

    // In device pixels, with the ratio set.
    const QImage& image() const;
    QSize size() const { return image_.size(); }
    qreal ratio() const { return ratio_; }

    // The device pixel a plot point falls on.
    QPoint toPixel(float x, float y) const;
    // The device pixels a point drawn at a plot point may change.
    QRect pointReach(float x, float y) const;

    // What sets the pixels: the image's size, its ratio, the pen and the scale. A
    // layer captured on one picture stamps onto another of equal geometry.
    struct Geometry {
        QSize pixels;
        qreal ratio = 1;
        int pen = 1;
        float left = 0, top = 0, right = 1, bottom = 1;
        friend bool operator==(const Geometry&, const Geometry&) = default;
    };
    Geometry geometry() const { return {image_.size(), ratio_, penWidth_, left_, top_, right_, bottom_}; }

    // What is remembered for drawing the picture again: strokes kept
    // exactly, and cells of the grid.
    struct Record {
        std::size_t strokes = 0;
        std::size_t cells = 0;
    };
    Record record() const { return {drawn_.size(), cells_.size()}; }

    // Changes whenever anything is drawn, and is never the same on two
    // pictures: equal versions mean nothing was drawn in between.
    std::uint64_t version() const { return version_; }

    // What `draw` leaves on a picture of this geometry; this one is untouched.
    using Layer = PixelLayer;
    Layer capture(const std::function<void(PlotSurface&)>& draw) const;
    // Sets the layer's pixels to its colours, as drawing it again would:
    // everywhere, or only inside some device pixels. Either is remembered as
    // the whole drawing again: a part is put back only where the rest of it
    // is still in place.
    void stamp(const PixelLayer& layer);
    void stamp(const PixelLayer& layer, const QRect& pixels);

    // The device pixels changed since the last call.
    QRegion takeChanges();

private:
    // A blank picture of another's geometry, filled with a background.
    PlotSurface(const PlotSurface& like, QRgb background);

    struct Stamped {
        std::uint64_t when;
        std::shared_ptr<const std::vector<PlotStroke>> strokes;
    };

    // The last point drawn in a cell of the grid: its time, colour and cell.
    struct Cell {
        std::uint64_t when;
        Colour colour;
        std::uint32_t at;  // row * kCellsAcross + column
    };

    void allocate(QSize pixels, qreal ratio, qreal zoom);
    void draw(const PlotStroke& stroke);
    void remember(const PlotStroke& stroke, std::uint64_t when);
    // The cell a plot point falls in, and the plot point at a cell's middle;
    // none off the picture.
    std::optional<std::uint32_t> cellOf(float x, float y) const;
    PlotStroke pointAt(const Cell& cell) const;
    void paint(const PlotStroke& stroke);
    // Calls visit for what was drawn since the last clear, each stroke once
    // in the order it was last drawn.
    template <typename Visit>
    void replay(Visit&& visit) const;

    QPainter& painter();
    QPainter& painterFor(QRgb colour);
    void finishPainting() const;
    // Notes a stroke and the device pixels it lies on.
    void touched(const QRect& pixels);
    // Notes a drawing call and the device pixels it changed.
    void changed(QRect area);
    // A stroke's pixels and a pen's width around them: a stroke spreads about
    // its path and may round to its neighbour.
    QRect withMargin(const QRect& pixels) const;

    // Carries the ratio except while it is painted on, which is done in
    // device pixels.
    mutable QImage image_;
    qreal ratio_ = 1;
    int penWidth_ = 1;
    mutable QPainter painter_;
    QRgb penColour_ = 0;
    bool penSet_ = false;
    float left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    std::uint64_t version_;
    // What changed, as a few rectangles: merging every stroke into a QRegion
    // costs more than drawing it.
    std::vector<QRect> changes_;
    // Each stroke and layer drawn since the last clear, with when it was last
    // drawn: replayed in that order, every pixel ends in the colour of the
    // last drawing that covered it, as it did when drawn.
    StrokeTimes<PlotStroke, PlotStrokeHash> drawn_;
    std::size_t exactStrokes_;
    // The points past the bound, by cell, each with its own time.
    StrokeTimes<std::uint32_t, std::hash<std::uint32_t>, Cell> cells_;
    std::unordered_map<const std::vector<PlotStroke>*, Stamped> stamped_;
    std::uint64_t strokes_ = 0;
};

}  // namespace helixar
