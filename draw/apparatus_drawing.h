#pragma once

#include "accelerator.h"
#include "canvas.h"

#include <array>

// What is drawn on the picture, in plot centimetres with y up and the origin
// at the centre of the gap.
namespace helixar {

// The plot's coordinate system: 39 cm either way from the centre.
void SetPlotScale(Canvas& picture);

// Clears the picture and draws the shaded dees, their outlines and straight
// edges, and the eleven gap arrows pointing up. Needs the set's d and R: the
// radius in whole centimetres, the gap in whole millimetres.
void DrawApparatusPicture(Canvas& picture, const ParameterSet& p);

// The narrowest gap the picture draws, in plot centimetres: its two edges
// some pixels apart at any zoom (6.7 logical pixels in the designed window).
inline constexpr float kLeastGapCm = 1;

struct PicturePoint {
    float x = 0;
    float y = 0;
};

// How the picture shows an apparatus to scale. Dees wider than the window's
// are drawn at the window's size, the trail with them; a gap narrower than
// kLeastGapCm at that scale is drawn that wide, and the trail is stretched
// across it and moved apart with the dees. The window's apparatus is drawn
// as designed.
struct PictureScale {
    ParameterSet drawn;     // the apparatus as drawn, in plot metres
    float k = 1;            // plot length per true length
    float halfGapCm = 0;    // the true half gap at that scale
    float drawnHalfGapCm = 0;

    bool gapWidened() const { return drawnHalfGapCm > halfGapCm; }
    // A trail mark's place from the particle's, both in centimetres.
    PicturePoint toPicture(float xCm, float yCm) const;
};

PictureScale PictureScaleOf(const ParameterSet& p);

// Turns of a spiral closer than this on the picture run together.
inline constexpr float kLeastTurnSpacingCm = 0.6f;

// The trail of a run with many turns shows one turn in this many, so that
// the outermost turns lie at least kLeastTurnSpacingCm apart; 1 for every
// turn. Counted from the ideal cyclotron's passages.
int TrailEvery(const ParameterSet& p);

// One field arrow from the lower end (x1, y1) to the upper end (x2, y2): its
// head at the upper end when side > 0, else at the lower end. The other head
// is painted out in white.
void DrawFieldArrow(Canvas& picture, float side, float x1, float y1, float x2, float y2);

// Where a run draws the eleven gap arrows: from the lower gap edge y1 to the
// upper y2, at x[i]. Fixed for the run from the gap width and dee radius.
struct GapArrows {
    float y1 = 0;
    float y2 = 0;
    std::array<float, 11> x{};
    friend bool operator==(const GapArrows&, const GapArrows&) = default;
};

GapArrows ArrowsFor(const ParameterSet& p);

// Where a run's passes go on the picture of the apparatus it started with:
// the arrows, the mark to scale, and whether the trail shows this turn (one
// turn in TrailEvery, and the way out beyond the dees).
class PassPlacement {
public:
    struct Placed {
        PicturePoint at;
        bool marked = true;
    };
    // passages: the run's gap passages so far.
    Placed place(const ParameterSet& atStart, float xCm, float yCm, int passages);
    const GapArrows& arrows() const { return arrows_; }

private:
    ParameterSet placedFor_{-1, -1, -1, -1, -1, -1};
    PictureScale scale_;
    GapArrows arrows_{};
    int trailEvery_ = 1;
};

// The eleven gap arrows, turned by the proton's x in metres.
void DrawGapArrows(Canvas& picture, const GapArrows& arrows, float side);

// The centimetre scale along the centre line of the gap.
void DrawRuler(Canvas& picture);

// One blue trail mark.
void PlotPoint(Canvas& picture, float px, float py);

// A run's pass, stroke by stroke: the trail mark at (px, py), then the gap
// arrows turned by the side value, then the ruler.
void DrawPassInFull(Canvas& picture, const GapArrows& arrows, float px, float py, float side);

}  // namespace helixar
