#pragma once

#include "apparatus_drawing.h"

#include <cstdint>
#include <optional>

namespace helixar {

// A run's pass, to the pixels DrawPassInFull sets, drawing only what it
// changes. Arrows and ruler cover the same pixels in the same colours in
// every pass on one side, so they are captured once for each side and the picture's geometry;
// a pass puts them back only over its new mark, or whole when the side has
// turned or something else has drawn on the picture since the last pass.
//
// On any picture that captures what some drawing sets as a Layer and stamps
// it back, whole or within a point's reach, and whose Geometry and version
// say when a layer no longer fits.
//
// A pass not marked (a turn of the trail left out) only turns the arrows.
template <typename Picture>
class PassDrawingOn {
public:
    void draw(Picture& picture, const GapArrows& arrows, float px, float py, float side, bool marked = true) {
        if (!layers_ || layers_->geometry != picture.geometry() || layers_->arrows != arrows) {
            const auto over = [&](float turned) {
                return picture.capture([&](Picture& s) {
                    DrawGapArrows(s, arrows, turned);
                    DrawRuler(s);
                });
            };
            layers_ = Layers{picture.geometry(), arrows, over(1), over(0)};
            stampedVersion_ = 0;
        }
        const bool up = side > 0;
        // Only the marks of earlier passes have been drawn over the layer since.
        const bool inPlace = picture.version() == stampedVersion_ && up == stampedUp_;
        if (inPlace && !marked) return;
        if (marked) PlotPoint(picture, px, py);
        const typename Picture::Layer& layer = up ? layers_->up : layers_->down;
        if (inPlace)
            picture.stamp(layer, picture.pointReach(px, py));
        else
            picture.stamp(layer);
        stampedVersion_ = picture.version();
        stampedUp_ = up;
    }

private:
    struct Layers {
        typename Picture::Geometry geometry;
        GapArrows arrows;
        typename Picture::Layer up, down;
    };
    std::optional<Layers> layers_;
    // The picture's version right after the last pass put its layer in place.
    std::uint64_t stampedVersion_ = 0;
    bool stampedUp_ = false;
};

}  // namespace helixar
