#pragma once

#include "canvas.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace helixar {

// A point and a box on a chart's device, in logical pixels, y down.
struct ChartPoint {
    double x = 0;
    double y = 0;
};

struct ChartBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    ChartPoint centre() const { return {left + width / 2, top + height / 2}; }
};

enum class MarkerShape : std::uint8_t { Disc, Square, Triangle, Diamond };

enum class Across : std::uint8_t { Start, Centre, End };  // along the text: left, centre, right

enum class Along : std::uint8_t { Top, Middle, Bottom };  // across the line

struct TextStyle {
    int pixels = 14;
    bool bold = false;
    Across across = Across::Start;
    Along along = Along::Top;
    // Turned a quarter counter-clockwise, reading upwards, as a y axis's
    // title; its box is the turned text's, on the device.
    bool upright = false;
};

// What the charts draw on: a painter on the desktop, a list of commands the
// page replays on its canvas. Lines are solid; widths in logical pixels.
class ChartCanvas {
public:
    virtual ~ChartCanvas() = default;

    virtual void line(ChartPoint from, ChartPoint to, Colour colour, double width) = 0;
    virtual void polyline(std::span<const ChartPoint> points, Colour colour, double width) = 0;
    // A rectangle's outline.
    virtual void frame(ChartBox box, Colour colour, double width) = 0;
    virtual void fill(ChartBox box, Colour colour) = 0;
    // A filled shape of about the radius given, outlined in the same colour.
    virtual void marker(ChartPoint at, double radius, MarkerShape shape, Colour colour, double width) = 0;
    // UTF-8 text, one line, placed in its box by the style's alignment and
    // never clipped to it.
    virtual void text(ChartBox box, std::string_view text, const TextStyle& style, Colour colour) = 0;
    // How wide the text is written at this size, in logical pixels.
    virtual double textWidth(std::string_view text, int pixels, bool bold) = 0;
};

}  // namespace helixar
