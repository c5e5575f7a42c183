#include "apparatus.h"

#include <cmath>

namespace helixar {

ParameterSet ParametersFor(float B, float U, float d, float R, float qm) {
    ParameterSet p;
    p.B = B;
    p.U = U;
    p.qm = qm;
    p.d = d;
    p.R = R;
    p.r0 = ReleaseRadius(p.qm, p.U, p.B);
    return p;
}

double ExitSpeed(const ParameterSet& p) { return double(p.qm) * p.B * p.R; }

ApparatusFault CheckApparatus(const ParameterSet& p) {
    if (!(p.d < p.R)) return ApparatusFault::GapNotNarrower;
    if (!(p.r0 < p.R)) return ApparatusFault::StartsBeyondDees;
    if (!(ExitSpeed(p) < kSpeedOfLight)) return ApparatusFault::FasterThanLight;
    if (!std::isfinite(float(double(p.qm) * p.U / p.d))) return ApparatusFault::GapFieldTooStrong;
    if (!StepsToEscape(p, kMostSteps)) return ApparatusFault::TooManySteps;
    return ApparatusFault::None;
}

double EscapeCircleSquared(const ParameterSet& p) {
    const double scale = double(p.R) / kWindowRadius;  // exactly 1 at the window's radius
    return double(p.R) * p.R + 0.06 * scale * scale;
}

bool EscapedScaled(const ParameterSet& p, const ParticleState& s) {
    const double x = s.x;
    const double y = s.y;
    return x * x + y * y > EscapeCircleSquared(p);
}

double IdealPassages(const ParameterSet& p) {
    const double qm = p.qm, B = p.B, R = p.R, U = p.U;
    return qm * B * B * R * R / (2 * U) + 0.5;
}

std::optional<int> StepsToEscape(const ParameterSet& p, int limit) {
    // The flight's own loop, without its record of region runs, which a
    // long run would fill for nothing.
    ParticleState s = ReleasedProton(p);
    for (int steps = 0;; ++steps) {
        if (EscapedScaled(p, s)) return steps;
        if (steps == limit) return std::nullopt;
        StepProton(p, s);
    }
}

}  // namespace helixar
