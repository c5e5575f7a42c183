#pragma once

#include "apparatus_drawing.h"
#include "plot_surface.h"

#include <cstdint>
#include <optional>

namespace helixar {

// A run's pass, to the pixels DrawPassInFull sets, drawing only what it
// changes. Arrows and ruler cover the same pixels in the same colours in every pass on one
// side, so they are captured once for each side and the picture's geometry;
// a pass puts them back only over its new mark, or whole when the side has
// turned or something else has drawn on the picture since the last pass.
class PassDrawing {
public:
    void draw(PlotSurface& picture, const GapArrows& arrows, float px, float py, float side);

private:
    struct Layers {
        PlotSurface::Geometry geometry;
        GapArrows arrows;
        PixelLayer up, down;
    };
    std::optional<Layers> layers_;
    // The picture's version right after the last pass put its layer in place.
    std::uint64_t stampedVersion_ = 0;
    bool stampedUp_ = false;
};

}  // namespace helixar
