#pragma once

#include "accelerator.h"

#include <optional>

namespace helixar {

// Accelerators other than the window's: any field, voltage, gap, dee radius
// and charge-to-mass ratio, stepped by the window's own stepper.

// The window's dee radius, r32(0.3); other escape circles are scaled to it.
inline constexpr float kWindowRadius = 0.3f;

// B, U, d, R and qm as given; r0 = r32(√(qm·U) / B / qm), the window's rule.
ParameterSet ParametersFor(float B, float U, float d, float R, float qm);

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
