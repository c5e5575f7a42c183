#pragma once

#include <cstdint>

namespace helixar {

// A colour as 0xAARRGGBB, the layout of Qt's QRgb.
using Colour = std::uint32_t;

namespace colours {
inline constexpr Colour black = 0xff000000;
inline constexpr Colour blue = 0xff0000ff;
inline constexpr Colour magenta = 0xffff00ff;
inline constexpr Colour white = 0xffffffff;
inline constexpr Colour lightGrey = 0xffdcdcdc;
}  // namespace colours

// What the picture's drawing procedures draw on, in plot coordinates: a
// painter's image on the desktop, a pixel buffer in the browser. Strokes are
// aliased, opaque and one logical pixel wide.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Names the plot coordinates of the upper-left and lower-right corners;
    // kept by clear().
    virtual void setScale(float left, float top, float right, float bottom) = 0;
    // Everything white.
    virtual void clear() = 0;
    virtual void line(float x1, float y1, float x2, float y2, Colour colour) = 0;
    virtual void point(float x, float y, Colour colour) = 0;
    // An open arc running counter-clockwise (y up) from start to end, in radians.
    virtual void arc(float cx, float cy, float radius, Colour colour, float start, float end) = 0;
};

}  // namespace helixar
