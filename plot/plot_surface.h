#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QRgb>
#include <QString>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace helixar {

struct SaveResult {
    bool ok = false;
    QString reason;    // why it failed, for the user
    QString fileName;  // the file, named as the user knows it
};

// The persistent picture everything is drawn on: a white image with a user
// coordinate system in plot centimetres, y up. The image has the screen's
// resolution: `ratio` device pixels to a logical one. Drawing is aliased with
// a pen one logical pixel wide, rounded to whole device pixels, so every
// line keeps one width and the same stroke in white erases a coloured one
// exactly.
//
// What was drawn since the last clear is remembered in plot coordinates, so
// the picture can be drawn again at another size and resolution.
//
// One painter stays open across consecutive drawing calls and closes when the
// image is read, so a run's pass costs one painter, not one per stroke.
class PlotSurface {
public:
    // The size in logical pixels, device pixels to a logical one, and the
    // zoom of the window it is shown in, which widens the pen with the rest.
    explicit PlotSurface(QSize pixels, qreal ratio = 1, qreal zoom = 1);
    ~PlotSurface();
    PlotSurface(const PlotSurface&) = delete;
    PlotSurface& operator=(const PlotSurface&) = delete;

    // Names the plot coordinates of the image's upper-left and lower-right
    // corners; kept by clear().
    void setScale(float left, float top, float right, float bottom);

    void clear();
    void line(float x1, float y1, float x2, float y2, QRgb colour);
    void point(float x, float y, QRgb colour);
    // An open arc running counter-clockwise (y up) from start to end, in radians.
    void arc(float cx, float cy, float radius, QRgb colour, float start, float end);

    // Takes another size and resolution and draws again what was drawn since
    // the last clear, each stroke once, in the order it was last drawn: the
    // same picture, as sharp as one drawn at that size from the start.
    void rescale(QSize pixels, qreal ratio, qreal zoom);

    // Writes the image as a Windows bitmap, whatever the name's extension,
    // replacing an existing file only once the new one is complete; a bare
    // name lands in the working directory. In a folder that takes no new
    // file, a file that may be written is rewritten in place.
    SaveResult save(const QString& fileName) const;

    // In device pixels, with the ratio set.
    const QImage& image() const;
    QSize size() const { return image_.size(); }
    qreal ratio() const { return ratio_; }

    // The device pixel a plot point falls on.
    QPoint toPixel(float x, float y) const;

    // The device pixels changed since the last call.
    QRegion takeChanges();

private:
    struct Stroke {
        enum class Kind : std::uint8_t { Line, Point, Arc };
        Kind kind;
        QRgb colour;
        // x1, y1, x2, y2 of a line; x, y of a point; cx, cy, radius, start,
        // end of an arc.
        std::array<float, 5> at;
        bool operator==(const Stroke& other) const;
    };
    struct StrokeHash {
        std::size_t operator()(const Stroke& s) const;
    };

    void allocate(QSize pixels, qreal ratio, qreal zoom);
    void draw(const Stroke& stroke);
    void paint(const Stroke& stroke);
    QPainter& painterFor(QRgb colour);
    void finishPainting() const;
    void touched(const QRect& pixels);

    // Carries the ratio except while it is painted on, which is done in
    // device pixels.
    mutable QImage image_;
    qreal ratio_ = 1;
    int penWidth_ = 1;
    mutable QPainter painter_;
    QRgb penColour_ = 0;
    float left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    // What changed, as a few rectangles: merging every stroke into a QRegion
    // costs more than drawing it.
    std::vector<QRect> changes_;
    // Each stroke drawn since the last clear, with when it was last drawn:
    // replayed in that order, every pixel ends in the colour of the last
    // stroke that covered it, as it did when drawn.
    std::unordered_map<Stroke, std::uint64_t, StrokeHash> drawn_;
    std::uint64_t strokes_ = 0;
};

}  // namespace helixar
