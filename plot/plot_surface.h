#pragma once

#include "canvas.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QRgb>
#include <QString>

#include <csignal>
#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;

namespace helixar {

enum class SaveFault {
    None,
    FolderGone,  // the folder it was to go in was deleted
    System,      // the system's own reason
};

// While one lives, a write past the file-size limit fails with EFBIG,
// instead of SIGXFSZ ending the program.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored();
    ~FileSizeSignalIgnored();
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction previous_ {};
};

// Writes until everything is written or the system refuses. A full disk or
// the file-size limit first cuts a write short; the next write fails and so
// says why in the device's error.
bool WriteAll(QIODevice& device, const QByteArray& bytes);

struct SaveResult {
    bool ok = false;
    SaveFault fault = SaveFault::None;
    QString reason;    // the system's words for why, in the language Qt speaks
    QString folder;    // the folder that is gone
    QString fileName;  // the file, named as the user knows it
};

// Writes an image in the named format (as QImageWriter names them: "bmp",
// "png"), replacing an existing file only once the new one is complete; a
// bare name lands in the working directory. In a folder that takes no new
// file, a file that may be written is rewritten in place.
SaveResult SaveImage(const QImage& image, const QString& fileName, const char* format);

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
};

// The persistent picture everything is drawn on: a white image with a user
// coordinate system in plot centimetres, y up. The image has the screen's
// resolution: `ratio` device pixels to a logical one. Drawing is aliased with
// a pen one logical pixel wide, rounded to whole device pixels, so every
// line keeps one width and the same stroke in white erases a coloured one
// exactly.
//
// One painter stays open across consecutive drawing calls and closes when the
// image is read, so a run's pass costs one painter, not one per stroke.
class PlotSurface : public Canvas {
public:
    // The size in logical pixels, and device pixels to a logical one.
    explicit PlotSurface(QSize pixels, qreal ratio = 1);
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

    // What sets the pixels: the image's size, its ratio and the scale. A
    // layer captured on one picture stamps onto another of equal geometry.
    struct Geometry {
        QSize pixels;
        qreal ratio = 1;
        float left = 0, top = 0, right = 1, bottom = 1;
        friend bool operator==(const Geometry&, const Geometry&) = default;
    };
    Geometry geometry() const { return {image_.size(), ratio_, left_, top_, right_, bottom_}; }

    // Changes whenever anything is drawn, and is never the same on two
    // pictures: equal versions mean nothing was drawn in between.
    std::uint64_t version() const { return version_; }

    // What `draw` leaves on a picture of this geometry; this one is untouched.
    using Layer = PixelLayer;
    Layer capture(const std::function<void(PlotSurface&)>& draw) const;
    // Sets the layer's pixels to its colours, as drawing it again would:
    // everywhere, or only inside some device pixels.
    void stamp(const PixelLayer& layer);
    void stamp(const PixelLayer& layer, const QRect& pixels);

    // The device pixels changed since the last call.
    QRegion takeChanges();

private:
    // A blank picture of another's geometry, filled with a background.
    PlotSurface(const PlotSurface& like, QRgb background);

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
    qreal ratio_;
    int penWidth_;
    mutable QPainter painter_;
    QRgb penColour_ = 0;
    bool penSet_ = false;
    float left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    std::uint64_t version_;
    // What changed, as a few rectangles: merging every stroke into a QRegion
    // costs more than drawing it.
    std::vector<QRect> changes_;
};

}  // namespace helixar
