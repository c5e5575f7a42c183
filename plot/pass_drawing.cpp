#include "pass_drawing.h"

namespace helixar {

void PassDrawing::draw(PlotSurface& picture, const GapArrows& arrows, float px, float py, float side) {
    if (!layers_ || layers_->geometry != picture.geometry() || layers_->arrows != arrows) {
        const auto over = [&](float turned) {
            return picture.capture([&](PlotSurface& s) {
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
    PlotPoint(picture, px, py);
    const PixelLayer& layer = up ? layers_->up : layers_->down;
    if (inPlace)
        picture.stamp(layer, picture.pointReach(px, py));
    else
        picture.stamp(layer);
    stampedVersion_ = picture.version();
    stampedUp_ = up;
}

}  // namespace helixar
