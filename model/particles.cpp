#include "particles.h"

namespace helixar {

namespace {

// CODATA 2018: e = 1.602176634e-19 C; m_p, m_d = 3.3435837724e-27 kg and
// m_alpha = 6.6446573357e-27 kg. Each literal is the float nearest to the
// decimal, as helixar-orbit has always read it.
constexpr ParticleData kParticles[] = {
    {Particle::WindowProton, "", 95659000.0f, 1},
    {Particle::Proton, "proton", 9.5788331560e7f, 1},
    {Particle::Deuteron, "deuteron", 4.7917945027e7f, 1},
    {Particle::Alpha, "alpha", 4.8224507392e7f, 2},
};

}  // namespace

const ParticleData& DataOf(Particle particle) {
    for (const ParticleData& data : kParticles)
        if (data.particle == particle) return data;
    return kParticles[0];
}

std::span<const ParticleData> Particles() { return kParticles; }

}  // namespace helixar
