#include "lab.h"

#include "apparatus.h"

#include <cmath>
#include <cstdio>

namespace helixar::orbit {

namespace {

struct ParticleData {
    Particle particle;
    const char* name;
    const char* qm;  // C/kg, from CODATA 2018: e, and the masses of p, d and alpha
    int charge;
};

constexpr ParticleData kParticles[] = {
    {Particle::Proton, "proton", "9.5788331560e7", 1},
    {Particle::Deuteron, "deuteron", "4.7917945027e7", 1},
    {Particle::Alpha, "alpha", "4.8224507392e7", 2},
};

constexpr double kSpeedOfLight = 299792458;  // m/s

std::string Printed(const char* format, double a, double b = 0) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

Lab BuildLab(const Options& options) {
    Lab lab;
    lab.slider = options.slider.value_or(0);
    const ParameterSet window = ParametersAt(lab.slider);
    if (!options.OwnApparatus()) {
        lab.p = window;
        return lab;
    }
    lab.window = false;
    float qm = options.qm.value_or(window.qm);
    if (options.particle) {
        for (const ParticleData& data : kParticles)
            if (data.particle == *options.particle) {
                ParseReal(data.qm, qm);
                lab.charge = data.charge;
                lab.particle = data.name;
            }
    }
    lab.p = ParametersFor(options.field.value_or(window.B), options.voltage.value_or(window.U),
                          options.gap.value_or(window.d), options.radius.value_or(window.R), qm);
    const ParameterSet& p = lab.p;

    if (!(p.d < p.R))
        throw UsageError{
            Printed("the gap, %.9g m, must be narrower than the dee radius, %.9g m", p.d, p.R)};
    // At rest beyond the dees the particle would never move.
    if (!(p.r0 < p.R))
        throw UsageError{
            Printed("the particle would start at r0 = %.9g m, not inside the dees of "
                    "radius %.9g m; raise the field or lower the voltage",
                    p.r0, p.R)};
    const double exitSpeed = double(p.qm) * p.B * p.R;
    if (!(exitSpeed < kSpeedOfLight))
        throw UsageError{
            Printed("the particle would leave at about %.3g m/s, not below the speed "
                    "of light; the model is not relativistic",
                    exitSpeed)};
    if (!std::isfinite(float(double(p.qm) * p.U / p.d)))
        throw UsageError{"the gap's acceleration qm*U/d is too large for a 32-bit float"};
    // Counted before anything is written, so that a refusal leaves no output.
    if (!StepsToEscape(p, kMaxSteps))
        throw UsageError{
            Printed("the run would take more than the %.0f steps a run may take; lower "
                    "the field, the radius or q/m, or raise the voltage",
                    kMaxSteps)};
    return lab;
}

}  // namespace helixar::orbit
