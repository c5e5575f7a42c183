#pragma once

#include "accelerator.h"

#include <optional>

namespace helixar {

// Accelerators other than the window's: any field, voltage, gap, dee radius
// and charge-to-mass ratio, stepped by the window's own stepper.

// The window's dee radius, r32(0.3); other escape circles are scaled to it.
inline constexpr float kWindowRadius = 0.3f;

// B, U, d, R and qm as given; r0 by ReleaseRadius, the window's rule.
ParameterSet ParametersFor(float B, float U, float d, float R, float qm);

// A run allows this many steps at most; one that would need more is refused
// before it starts.
inline constexpr int kMostSteps = 100'000'000;

// Why an apparatus cannot be flown; the caller says it in words.
enum class ApparatusFault {
    None,
    GapNotNarrower,     // the gap is not narrower than the dee radius
    StartsBeyondDees,   // r0 >= R: at rest outside the dees it would never move
    FasterThanLight,    // the exit speed qm·B·R; the model is not relativistic
    GapFieldTooStrong,  // qm·U/d does not fit a float
    TooManySteps,       // the flight still inside the escape circle after kMostSteps
};

// The steps are counted by flying the run, up to kMostSteps.
ApparatusFault CheckApparatus(const ParameterSet& p);

// Whether the window's apparatus with this choice can be flown at every
// position of the field slider; the first fault found when not.
ApparatusFault CheckChoice(const ApparatusChoice& choice);

// The highest whole voltage from `least` to `most` at which the particle
// can be flown at every position of the slider; 0 when it cannot at `least`.
int MostVoltage(Particle particle, int least, int most);

// m/s: the speed of an arc as wide as the dees, qm·B·R.
double ExitSpeed(const ParameterSet& p);

inline constexpr double kSpeedOfLight = 299792458;  // m/s

// r² of the escape circle, R² + 0.06·(R/R₀)² with R₀ = kWindowRadius: the
// window's circle to the bit at R = R₀, and as far outside the dees, to
// scale, at any other radius.
double EscapeCircleSquared(const ParameterSet& p);

// Whether the particle lies outside that circle.
bool EscapedScaled(const ParameterSet& p, const ParticleState& s);

// The ideal cyclotron's gap passages until the orbit is as wide as the dees:
// the energy per charge there, ½·qm·B²·R², in steps of U, and the first half.
double IdealPassages(const ParameterSet& p);

// The steps of the flight from rest until the particle has left the escape
// circle, counted by flying it; nullopt when it is still inside after limit
// steps. Counted, since the ideal cyclotron bounds neither way what the
// stepper does in a strong field: a step's turn of qm·B·dt moves the orbit's
// centre a little at every passage, and once the orbit grazes the gap,
// where x is held, a run can take several times the ideal's time there.
std::optional<int> StepsToEscape(const ParameterSet& p, int limit);

}  // namespace helixar
