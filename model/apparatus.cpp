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

namespace {

ApparatusFault Check(const ParameterSet& p, bool countSteps) {
    if (!(p.d < p.R)) return ApparatusFault::GapNotNarrower;
    if (!(p.r0 < p.R)) return ApparatusFault::StartsBeyondDees;
    if (!(ExitSpeed(p) < kSpeedOfLight)) return ApparatusFault::FasterThanLight;
    if (!std::isfinite(float(double(p.qm) * p.U / p.d))) return ApparatusFault::GapFieldTooStrong;
    if (countSteps && !StepsToEscape(p, kMostSteps)) return ApparatusFault::TooManySteps;
    return ApparatusFault::None;
}

}  // namespace

ApparatusFault CheckApparatus(const ParameterSet& p) { return Check(p, true); }

double EscapeCircleSquared(const ParameterSet& p) {
    const double scale = double(p.R) / kWindowRadius;  // exactly 1 at the window's radius
    return double(p.R) * p.R + 0.06 * scale * scale;
}

bool EscapedScaled(const ParameterSet& p, const ParticleState& s) {
    const double x = s.x;
    const double y = s.y;
    return x * x + y * y > EscapeCircleSquared(p);
}

ApparatusFault CheckChoice(const ApparatusChoice& choice) {
    for (int slider = kSliderMin; slider <= kSliderMax; ++slider) {
        ParameterSet p;
        ComputeParameters(p, static_cast<std::int16_t>(slider), choice);
        // The strongest field makes the longest flight: its passages grow as
        // B², each half-turn shrinks only as 1/B. Its steps are counted.
        const ApparatusFault fault = Check(p, slider == kSliderMax);
        if (fault != ApparatusFault::None) return fault;
    }
    return ApparatusFault::None;
}

int MostVoltage(Particle particle, int least, int most) {
    const auto flies = [particle](int volts) {
        return CheckChoice({particle, float(volts)}) == ApparatusFault::None;
    };
    if (!flies(least)) return 0;
    if (flies(most)) return most;
    // The release radius grows with U and the steps shrink: above the least
    // voltage only r0 can come to the dees' edge, once.
    while (least + 1 < most) {
        const int middle = least + (most - least) / 2;
        (flies(middle) ? least : most) = middle;
    }
    return least;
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
