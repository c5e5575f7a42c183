/*
 * Draws the dees, gap arrows, ruler and trail marks on a Canvas in plot centimetres, and works out
 * where a particle's true position falls on that picture. PictureScaleOf fits the apparatus to the
 * plot, and ArrowsFor and TrailEvery derive the arrows and the thinning of the trail.
 * PassPlacement keeps all three results and renews them when the apparatus changes, so its
 * arrows() holds a run's arrows only after place() has been called for it. The strokes are opaque,
 * so later ones cover earlier ones and their order matters.
 */
#include "apparatus_drawing.h"

#include "apparatus.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace helixar {

namespace {

// Slightly short of pi, as the picture has always used.
constexpr float kHalfTurn = 3.14159f;

// Whole centimetres: a half goes to the even neighbour.
std::int16_t WholeCm(float metres) { return static_cast<std::int16_t>(std::nearbyint(100.0 * metres)); }

// Whole millimetres, the same way.
std::int16_t WholeMm(float metres) { return static_cast<std::int16_t>(std::nearbyint(1000.0 * metres)); }

// Whether the arrows stand as the design draws them: a gap of two whole
// centimetres or more, halved in whole centimetres toward zero.
bool DesignedArrows(std::int16_t gapMm) { return gapMm % 10 == 0 && gapMm >= 20; }

// The arrows' lower end; any other gap's at its edge.
float ArrowsLowerEnd(std::int16_t gapMm) {
    // Both divisions drop the fraction: a 30 mm gap gives 3 / 2 = 1, so the arrows end at -1
    // although the edge is at -1.5.
    if (DesignedArrows(gapMm)) return static_cast<float>(static_cast<std::int16_t>(-(gapMm / 10) / 2));
    // Millimetres to half the gap in centimetres: 25 mm gives -1.25.
    return static_cast<float>(-gapMm / 20.0);
}

}  // namespace

void SetPlotScale(Canvas& picture) { picture.setScale(-39, 39, 39, -39); }

void DrawApparatusPicture(Canvas& picture, const ParameterSet& p) {
    const std::int16_t gapMm = WholeMm(p.d);
    const std::int16_t radiusWholeCm = WholeCm(p.R);
    const double halfGap = gapMm / 20.0;

    picture.clear();

    for (std::int16_t i = 0; i <= 100; ++i) {
        // The product must fit 16 bits, which holds for radii up to 327 cm (100 * 327 = 32700).
        const auto product = static_cast<std::int16_t>(i * radiusWholeCm);
        const auto radius = static_cast<float>(product / 100.0);
        picture.arc(0, float(halfGap), radius, colours::lightGrey, 0, kHalfTurn);
        picture.arc(0, float(-halfGap), radius, colours::lightGrey, kHalfTurn, 0);
    }

    // The last shading arc has this same radius, so the black outline must come after the shading
    // or grey would cover it.
    picture.arc(0, float(halfGap), radiusWholeCm, colours::black, 0, kHalfTurn);
    picture.arc(0, float(-halfGap), radiusWholeCm, colours::black, kHalfTurn, 0);
    picture.line(-radiusWholeCm, float(halfGap), radiusWholeCm, float(halfGap), colours::black);
    picture.line(-radiusWholeCm, float(-halfGap), radiusWholeCm, float(-halfGap), colours::black);

    const float y1 = ArrowsLowerEnd(gapMm);
    const float y2 = -y1;
    const auto span = static_cast<std::int16_t>(2 * radiusWholeCm);
    for (std::int16_t i = 0; i <= 10; ++i) {
        const auto x = static_cast<float>(-radiusWholeCm + span / 10.0 * i);
        DrawFieldArrow(picture, 1, x, y1, x, y2);
    }
}

PicturePoint PictureScale::toPicture(float xCm, float yCm) const {
    if (!gapWidened()) return {k * xCm, k * yCm};
    const float y = k * yCm;
    // Inside the gap y is stretched, outside it is shifted, and the two agree at the edge. With
    // half gaps of 0.25 true and 0.5 drawn, y = 0.2 goes to 0.4, 0.25 to 0.5 and 2 to 2.25.
    if (std::abs(y) <= halfGapCm) return {k * xCm, y * (drawnHalfGapCm / halfGapCm)};
    return {k * xCm, y + std::copysign(drawnHalfGapCm - halfGapCm, y)};
}

PictureScale PictureScaleOf(const ParameterSet& p) {
    PictureScale s{.drawn = p};
    if (p.R > kWindowRadius) {
        s.k = kWindowRadius / p.R;
        s.drawn.R = kWindowRadius;
        s.drawn.d = p.d * s.k;
    }
    // Half of 100 * d, taken before d may be widened below, because toPicture needs the true half
    // gap as well as the drawn one.
    s.halfGapCm = float(50.0 * s.drawn.d);
    s.drawnHalfGapCm = s.halfGapCm;
    if (100.0 * s.drawn.d < kLeastGapCm) {
        s.drawn.d = kLeastGapCm / 100;
        s.drawnHalfGapCm = kLeastGapCm / 2;
    }
    return s;
}

int TrailEvery(const ParameterSet& p) {
    const double drawnRadiusCm = 100.0 * std::min(p.R, kWindowRadius);
    // Near the dees' edge a turn widens the orbit by about R over the passages.
    const double every = kLeastTurnSpacingCm * IdealPassages(p) / drawnRadiusCm;
    // Rounded up to keep the spacing: 1010 ideal passages at a drawn radius of 30 cm give 20.2, so
    // one turn in 21. The floor of 1 matters because place() divides by the result.
    return std::max(1, int(std::ceil(every)));
}

PassPlacement::Placed PassPlacement::place(const ParameterSet& atStart, float xCm, float yCm, int passages) {
    const ParameterSet& was = placedFor_;
    // The stored set starts with -1 in its fields, so the first real apparatus differs from it and
    // fills the cache.
    if (atStart.d != was.d || atStart.R != was.R || atStart.B != was.B || atStart.U != was.U ||
        atStart.qm != was.qm) {
        scale_ = PictureScaleOf(atStart);
        arrows_ = ArrowsFor(scale_.drawn);
        trailEvery_ = TrailEvery(atStart);
        placedFor_ = atStart;
    }
    bool marked = true;
    if (trailEvery_ > 1) {
        // Two passages make a turn: with one turn in 21 shown, passages 42 and 43 are both turn 21
        // and are marked.
        const int turn = passages / 2;
        const double r = 100.0 * atStart.R;
        // The test uses the true position and radius, not the drawn ones, so scaling does not
        // change which marks appear.
        marked = turn % trailEvery_ == 0 || double(xCm) * xCm + double(yCm) * yCm > r * r;
    }
    return {scale_.toPicture(xCm, yCm), marked};
}

void DrawFieldArrow(Canvas& picture, float side, float x1, float y1, float x2, float y2) {
    // The head's two strokes, from the tip to 0.4 cm either side, 1 cm back.
    const auto head = [&picture](float x, float y, double back, Colour colour) {
        picture.line(x, y, float(x - 0.4), float(y + back), colour);
        picture.line(x, y, float(x + 0.4), float(y + back), colour);
    };
    picture.line(x1, y1, x2, y2, colours::magenta);
    // The white head goes first: on an arrow shorter than 2 cm the heads overlap, and white
    // painted last would cut into the magenta one. A side of exactly 0 points down.
    if (side > 0) {
        head(x1, y1, 1, colours::white);
        head(x2, y2, -1, colours::magenta);
    } else {
        head(x2, y2, -1, colours::white);
        head(x1, y1, 1, colours::magenta);
    }
}

GapArrows ArrowsFor(const ParameterSet& p) {
    const auto radiusCm = static_cast<float>(p.R * 100.0);
    GapArrows arrows;
    arrows.y1 = ArrowsLowerEnd(WholeMm(p.d));
    arrows.y2 = -arrows.y1;
    // Unlike DrawApparatusPicture, this keeps fractions of a centimetre in the radius: 30.4 cm
    // gives a spacing of 6.08. The casts round each step to float, so dropping them can shift the
    // positions slightly.
    const auto spacing = static_cast<float>(static_cast<float>(radiusCm * 2.0) / 10.0);
    for (std::int16_t i = 0; i <= 10; ++i)
        arrows.x[i] = static_cast<float>(-radiusCm + static_cast<float>(spacing * double(i)));
    return arrows;
}

void DrawGapArrows(Canvas& picture, const GapArrows& arrows, float side) {
    for (const float x : arrows.x) DrawFieldArrow(picture, side, x, arrows.y1, x, arrows.y2);
}

void DrawRuler(Canvas& picture) {
    float h = 0.5f;
    picture.line(-30, 0, 30, 0, colours::black);
    for (std::int16_t i = 0; i <= 60; ++i) {
        const auto t = static_cast<std::int16_t>(-30 + i);
        picture.line(t, 0, t, h, colours::black);
    }
    // Every tenth tick is drawn again at twice the height, over the short one.
    h = 1;
    for (std::int16_t i = 0; i <= 6; ++i) {
        const auto t = static_cast<std::int16_t>(-30 + 10 * i);
        picture.line(t, 0, t, h, colours::black);
    }
}

void PlotPoint(Canvas& picture, float px, float py) { picture.point(px, py, colours::blue); }

void DrawPassInFull(Canvas& picture, const GapArrows& arrows, float px, float py, float side) {
    PlotPoint(picture, px, py);
    // The arrows precede the ruler because their heads can reach it: with ends at -1 and 1, the 1
    // cm strokes run back to y = 0, and white ones would leave holes in the ruler.
    DrawGapArrows(picture, arrows, side);
    DrawRuler(picture);
}

}  // namespace helixar
