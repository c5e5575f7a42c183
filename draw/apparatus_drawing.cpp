#include "apparatus_drawing.h"

#include <cmath>
#include <cstdint>

namespace helixar {

namespace {

// Slightly short of pi, as the picture has always used.
constexpr float kHalfTurn = 3.14159f;

// Whole centimetres: a half goes to the even neighbour.
std::int16_t WholeCm(float metres) { return static_cast<std::int16_t>(std::nearbyint(100.0 * metres)); }

}  // namespace

void SetPlotScale(Canvas& picture) { picture.setScale(-39, 39, 39, -39); }

void DrawApparatusPicture(Canvas& picture, const ParameterSet& p) {
    const std::int16_t gapWholeCm = WholeCm(p.d);
    const std::int16_t radiusWholeCm = WholeCm(p.R);
    const double halfGap = gapWholeCm / 2.0;

    picture.clear();

    for (std::int16_t i = 0; i <= 100; ++i) {
        const auto product = static_cast<std::int16_t>(i * radiusWholeCm);
        const auto radius = static_cast<float>(product / 100.0);
        picture.arc(0, float(halfGap), radius, colours::lightGrey, 0, kHalfTurn);
        picture.arc(0, float(-halfGap), radius, colours::lightGrey, kHalfTurn, 0);
    }

    picture.arc(0, float(halfGap), radiusWholeCm, colours::black, 0, kHalfTurn);
    picture.arc(0, float(-halfGap), radiusWholeCm, colours::black, kHalfTurn, 0);
    picture.line(-radiusWholeCm, float(halfGap), radiusWholeCm, float(halfGap), colours::black);
    picture.line(-radiusWholeCm, float(-halfGap), radiusWholeCm, float(-halfGap), colours::black);

    const auto y1 = static_cast<float>(static_cast<std::int16_t>(-gapWholeCm / 2));
    const float y2 = -y1;
    const auto span = static_cast<std::int16_t>(2 * radiusWholeCm);
    for (std::int16_t i = 0; i <= 10; ++i) {
        const auto x = static_cast<float>(-radiusWholeCm + span / 10.0 * i);
        DrawFieldArrow(picture, 1, x, y1, x, y2);
    }
}

void DrawFieldArrow(Canvas& picture, float side, float x1, float y1, float x2, float y2) {
    // The head's two strokes, from the tip to 0.4 cm either side, 1 cm back.
    const auto head = [&picture](float x, float y, double back, Colour colour) {
        picture.line(x, y, float(x - 0.4), float(y + back), colour);
        picture.line(x, y, float(x + 0.4), float(y + back), colour);
    };
    picture.line(x1, y1, x2, y2, colours::magenta);
    if (side > 0) {
        head(x1, y1, 1, colours::white);
        head(x2, y2, -1, colours::magenta);
    } else {
        head(x2, y2, -1, colours::white);
        head(x1, y1, 1, colours::magenta);
    }
}

GapArrows ArrowsFor(const ParameterSet& p) {
    const auto gapCm = static_cast<float>(p.d * 100.0);
    const auto radiusCm = static_cast<float>(p.R * 100.0);
    GapArrows arrows;
    // Integer division of the rounded width, truncating toward zero.
    arrows.y1 = static_cast<float>(static_cast<std::int16_t>(std::nearbyint(-gapCm)) / 2);
    arrows.y2 = -arrows.y1;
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
    h = 1;
    for (std::int16_t i = 0; i <= 6; ++i) {
        const auto t = static_cast<std::int16_t>(-30 + 10 * i);
        picture.line(t, 0, t, h, colours::black);
    }
}

void PlotPoint(Canvas& picture, float px, float py) { picture.point(px, py, colours::blue); }

void DrawPassInFull(Canvas& picture, const GapArrows& arrows, float px, float py, float side) {
    PlotPoint(picture, px, py);
    DrawGapArrows(picture, arrows, side);
    DrawRuler(picture);
}

}  // namespace helixar
