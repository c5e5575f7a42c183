#pragma once

#include "accelerator.h"

namespace helixar {

// Accelerators other than the window's: any field, voltage, gap, dee radius
// and charge-to-mass ratio, stepped by the window's own stepper.

// The window's dee radius, r32(0.3); other escape circles are scaled to it.
inline constexpr float kWindowRadius = 0.3f;

// B, U, d, R and qm as given; r0 = r32(√(qm·U) / B / qm), the window's rule.
ParameterSet ParametersFor(float B, float U, float d, float R, float qm);

// Outside the circle x² + y² = R² + 0.06·(R/R₀)², R₀ = kWindowRadius: the
// window's escape test to the bit at R = R₀, and as far outside the dees, to
// scale, at any other radius.
bool EscapedScaled(const ParameterSet& p, const ParticleState& s);

// About how many steps a flight from rest to the escape circle takes, from
// the ideal cyclotron: about qm·B²·R²/(2U) + ½ gap passages, each followed by
// a half-turn of π/(qm·B), and the gap crossings together one uniform
// acceleration from rest to qm·B·R. Runs of the window's apparatus come out
// 10 to 15% above the true count.
double EstimatedSteps(const ParameterSet& p);

}  // namespace helixar
