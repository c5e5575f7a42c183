#pragma once

#include <span>

namespace helixar {

// The particles a run can fly. The window's proton carries the design's
// q/m, 95 659 000 C/kg; the others CODATA 2018's values.
enum class Particle { WindowProton, Proton, Deuteron, Alpha };

struct ParticleData {
    Particle particle;
    const char* key;  // as helixar-orbit's --particle names it; empty for the window's
    float qm;         // C/kg
    int charge;       // elementary charges
};

const ParticleData& DataOf(Particle particle);

// Every particle, the window's first.
std::span<const ParticleData> Particles();

}  // namespace helixar
