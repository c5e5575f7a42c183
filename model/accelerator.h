#pragma once

#include "particles.h"

#include <cstdint>

namespace helixar {

// The accelerator as the window holds it: 32-bit values, SI units.
struct ParameterSet {
    float B = 0;   // T, flux density inside the dees
    float d = 0;   // m, gap width
    float U = 0;   // V, gap voltage
    float qm = 0;  // C/kg, the charge-to-mass ratio of the particle flown
    float R = 0;   // m, dee radius
    float r0 = 0;  // m, where the proton is released
};

// Slider positions run from 0 (B = 0.10 T) to 10 (B = 0.20 T).
inline constexpr int kSliderMin = 0;
inline constexpr int kSliderMax = 10;

// What the window lets the user choose besides the field. The default is
// the design's apparatus.
struct ApparatusChoice {
    Particle particle = Particle::WindowProton;
    float U = 5000;  // V
    friend bool operator==(const ApparatusChoice&, const ApparatusChoice&) = default;
};

// Rewrites all six members from the field slider's position and the choice.
void ComputeParameters(ParameterSet& p, std::int16_t slider, const ApparatusChoice& choice = {});

// Where a particle is released: r32(√(qm·U) / B / qm), the radius of the
// circle it would turn on after half the gap voltage.
float ReleaseRadius(float qm, float U, float B);

// The ideal cyclotron's half-turn, π/(qm·B), in seconds.
double IdealHalfTurn(const ParameterSet& p);

// A fresh set for a slider position, for callers that hold none.
ParameterSet ParametersAt(int slider);

struct ParticleState {
    float x = 0;   // m, origin at the centre of the gap, +x to the right
    float y = 0;   // m, +y up
    float vx = 0;  // m/s
    float vy = 0;  // m/s
};

// The cyclotron frequency qm·B/(2π), in Hz.
double CyclotronFrequency(const ParameterSet& p);

// |v| in m/s, taken in 64 bits.
double SpeedOf(const ParticleState& s);

// The radius of the circle the particle turns on in the dees, |v|/(qm·B), in m.
double OrbitRadius(const ParameterSet& p, const ParticleState& s);

enum class Region { Gap, UpperDee, LowerDee, Outside };

inline constexpr double dt = 2e-10;  // s; deliberately not rounded to float

Region RegionOf(const ParameterSet& p, const ParticleState& s);

// Advances the proton by one step of dt seconds under the rule of the region
// it starts in: the gap's electric field along y, the dees' magnetic field,
// or free flight outside. Returns that region.
Region StepProton(const ParameterSet& p, ParticleState& s);

// The run ends once the proton lies outside the circle x² + y² = R² + 0.06,
// just inside the plot's edge.
bool Escaped(const ParameterSet& p, const ParticleState& s);

// Whether a step taken in `region` has brought the proton out of the gap,
// ending a passage through it.
bool EndsPassage(const ParameterSet& p, Region region, const ParticleState& after);

// The proton at rest at (r0, 0), where every run starts.
ParticleState ReleasedProton(const ParameterSet& p);

// The speed readout's number: |v| in 1e6 m/s, rounded to hundredths the way
// the readout's "0.00" text does.
float ReadoutSpeed(const ParticleState& s);

const char* RegionName(Region r);

}  // namespace helixar
