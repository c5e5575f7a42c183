/*
 * Moves a charged particle through a cyclotron in fixed steps of dt. ComputeParameters fills the
 * ParameterSet, ReleasedProton puts the particle at rest at r0, and StepProton then asks RegionOf
 * where it is and applies that region's rule to the state in place. The functions share nothing
 * but their arguments, so a caller repeats the step until Escaped holds.
 */
#include "accelerator.h"

#include <cmath>
#include <numbers>

namespace helixar {

namespace {

// Every stored quantity is rounded once from a double expression; naming it
// keeps each rounding point visible.
constexpr float r32(double e) { return static_cast<float>(e); }

// With U positive the push is up for x > 0 and down otherwise, x = 0 included; x and vx stay
// untouched. y moves by the mean of the old and new vy, so vy is stored last.
void GapStep(const ParameterSet& p, ParticleState& s) {
    const float u = s.x > 0 ? p.U : -p.U;
    const float a = r32(double(p.qm) * u / p.d);
    const float vy1 = r32(s.vy + a * dt);
    s.y = r32(s.y + dt * (double(s.vy) + vy1) / 2);
    s.vy = vy1;
}

// A midpoint step: a trial step gives the mean velocity, whose accelerations then drive the real
// one. Before rounding, a turn of θ = qm·B·dt multiplies v² by 1 + θ⁴/4, where the starting
// velocity alone would give 1 + θ².
void DeeStep(const ParameterSet& p, ParticleState& s) {
    const double qm = p.qm;
    const double B = p.B;
    const float ax0 = r32((-qm * s.vy) * B);
    const float ay0 = r32((qm * s.vx) * B);
    const float vxp = r32(s.vx + ax0 * dt);
    const float vxh = r32((double(vxp) + s.vx) / 2);
    const float vyp = r32(s.vy + ay0 * dt);
    const float vyh = r32((double(vyp) + s.vy) / 2);
    const float ax = r32((-qm * vyh) * B);
    const float ay = r32((qm * vxh) * B);

    const float vx1 = r32(s.vx + ax * dt);
    s.x = r32(s.x + double(r32((double(vx1) + s.vx) / 2)) * dt);
    s.vx = vx1;
    const float vy1 = r32(s.vy + ay * dt);
    s.y = r32(s.y + double(r32((double(vy1) + s.vy) / 2)) * dt);
    s.vy = vy1;
}

void OutsideStep(ParticleState& s) {
    s.x = r32(s.x + s.vx * dt);
    s.y = r32(s.y + s.vy * dt);
}

}  // namespace

void ComputeParameters(ParameterSet& p, std::int16_t slider, const ApparatusChoice& choice) {
    p.B = r32(0.1 + double(slider) / 100);
    p.U = choice.U;
    p.qm = DataOf(choice.particle).qm;
    p.d = r32(0.04);
    p.R = r32(0.3);
    // Comes last because it reads the qm, U and B just set.
    p.r0 = ReleaseRadius(p.qm, p.U, p.B);
}

float ReleaseRadius(float qm, float U, float B) { return r32(std::sqrt(double(qm) * U) / B / qm); }

double IdealHalfTurn(const ParameterSet& p) { return std::numbers::pi / (double(p.qm) * p.B); }

double CyclotronFrequency(const ParameterSet& p) { return double(p.qm) * p.B / (2 * std::numbers::pi); }

double SpeedOf(const ParticleState& s) { return std::hypot(double(s.vx), double(s.vy)); }

double OrbitRadius(const ParameterSet& p, const ParticleState& s) {
    return SpeedOf(s) / (double(p.qm) * p.B);
}

ParameterSet ParametersAt(int slider) {
    ParameterSet p;
    ComputeParameters(p, static_cast<std::int16_t>(slider));
    return p;
}

Region RegionOf(const ParameterSet& p, const ParticleState& s) {
    const float halfGap = p.d / 2;
    // The discs below are centred on the gap's edges and reach into it, so the gap must be tested
    // first.
    if (std::fabs(s.y) <= halfGap && std::fabs(s.x) <= p.R) return Region::Gap;

    const double x = s.x;
    const double y = s.y;
    const double R2 = double(p.R) * p.R;
    const double above = y - double(p.d) / 2;
    const double below = y + double(p.d) / 2;
    if (y > 0 && x * x + above * above < R2) return Region::UpperDee;
    if (y < 0 && x * x + below * below < R2) return Region::LowerDee;
    return Region::Outside;
}

Region StepProton(const ParameterSet& p, ParticleState& s) {
    // Taken before the move: a step that crosses an edge keeps its starting rule throughout, and
    // EndsPassage needs this region beside the state after.
    const Region region = RegionOf(p, s);
    switch (region) {
    case Region::Gap: GapStep(p, s); break;
    case Region::UpperDee:
    case Region::LowerDee: DeeStep(p, s); break;
    case Region::Outside: OutsideStep(s); break;
    }
    return region;
}

bool Escaped(const ParameterSet& p, const ParticleState& s) {
    const double x = s.x;
    const double y = s.y;
    // For R = 0.3 the limit is 0.09 + 0.06 = 0.15, a radius of about 0.387 m.
    return x * x + y * y > double(p.R) * p.R + 0.06;
}

bool EndsPassage(const ParameterSet& p, Region region, const ParticleState& after) {
    return region == Region::Gap && RegionOf(p, after) != Region::Gap;
}

ParticleState ReleasedProton(const ParameterSet& p) { return {p.r0, 0, 0, 0}; }

float ReadoutSpeed(const ParticleState& s) {
    const float speed = r32(std::sqrt(double(s.vx) * s.vx + double(s.vy) * s.vy) / 1000000);
    // The readout rounds through its "0.00" text and reads the text back. A
    // float times 100 is exact in a double, so rounding that to a whole number
    // (ties to even, as the text's digits do) and dividing gives the same float
    // as the text would, without a formatter.
    const double hundredths = std::nearbyint(double(speed) * 100);
    // A speed of 5.4834 becomes 548.34, then 548, and returns as 5.48.
    return r32(hundredths / 100);
}

const char* RegionName(Region r) {
    switch (r) {
    case Region::Gap: return "gap";
    case Region::UpperDee: return "upper";
    case Region::LowerDee: return "lower";
    case Region::Outside: return "outside";
    }
    return "?";
}

}  // namespace helixar
