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
// edges, and the eleven gap arrows pointing up. Needs the set's d and R.
void DrawApparatusPicture(Canvas& picture, const ParameterSet& p);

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
