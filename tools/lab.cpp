/*
 * Turns parsed options into the apparatus and particle a run flies, or refuses them with a
 * one-line message. Options that leave the apparatus alone get the window's parameters at the
 * slider position; otherwise each value not given is borrowed from there. A real cyclotron also
 * gets generator settings, worked out from the finished parameters, and goes through the cyclotron
 * check, while a plain run with its own apparatus goes through the apparatus check. A fault from
 * either check is put into words and thrown as UsageError, so no Lab comes back.
 */
#include "lab.h"

#include <cstdio>

namespace helixar::orbit {

namespace {

// Takes formats with one number or two: an argument the format does not use is ignored, so b can
// stay at 0. Text past 255 characters is cut.
std::string Printed(const char* format, double a, double b = 0) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// The tool's words for what the model found wrong.
std::string Phrased(ApparatusFault fault, const ParameterSet& p) {
    switch (fault) {
    case ApparatusFault::None: break;
    case ApparatusFault::GapNotNarrower:
        return Printed("the gap, %.9g m, must be narrower than the dee radius, %.9g m", p.d, p.R);
    case ApparatusFault::StartsBeyondDees:
        return Printed(
            "the particle would start at r0 = %.9g m, not inside the dees of "
            "radius %.9g m; raise the field or lower the voltage",
            p.r0, p.R);
    case ApparatusFault::FasterThanLight:
        return Printed(
            "the particle would leave at about %.3g m/s, not below the speed "
            "of light; the model is not relativistic",
            ExitSpeed(p));
    case ApparatusFault::GapFieldTooStrong:
        return "the gap's acceleration qm*U/d is too large for a 32-bit float";
    case ApparatusFault::TooManySteps:
        // Counted before anything is written, so that a refusal leaves no output.
        return Printed(
            "the run would take more than the %.0f steps a run may take; lower "
            "the field, the radius or q/m, or raise the voltage",
            kMaxSteps);
    }
    return "";
}

std::string Phrased(CyclotronFault fault, const ParameterSet& p, const GeneratorSettings& g) {
    switch (fault) {
    case CyclotronFault::None: break;
    case CyclotronFault::GapNotNarrower: return Phrased(ApparatusFault::GapNotNarrower, p);
    case CyclotronFault::StartsBeyondDees: return Phrased(ApparatusFault::StartsBeyondDees, p);
    // Worded apart from the plain model's case, because here relativity can be switched on.
    case CyclotronFault::FasterThanLight:
        return Printed(
            "the particle would leave at about %.3g m/s, not below the speed of light; add "
            "--relativistic",
            ExitSpeed(p));
    case CyclotronFault::FieldUnbounded:
        return "the isochronous field B*gamma(r) grows without bound before the dees' edge, where "
               "q*B*r/(m*c) reaches 1; lower the field or the radius";
    case CyclotronFault::TooManySteps:
        return Printed(
            "the time limit, %.9g s, would take more than the %.0f steps a run may take; shorten it",
            g.timeLimit, kMostCyclotronSteps);
    }
    return "";
}

GeneratorSettings SettingsOf(const Options& options, const ParameterSet& p) {
    GeneratorSettings g;
    g.generator = options.generator.value_or(Generator::FollowsParticle);
    // Without a given frequency the generator is tuned to this apparatus, so p must already hold
    // the final field and q/m.
    g.frequency = options.frequency ? double(*options.frequency) : CyclotronFrequency(p);
    g.phaseDeg = options.phase.value_or(0);
    g.relativistic = options.relativistic;
    g.profile = options.fieldProfile.value_or(FieldProfile::Uniform);
    g.programme = options.programme.value_or(FrequencyProgramme::Fixed);
    if (options.timeLimit) g.timeLimit = *options.timeLimit;
    return g;
}

void CheckGenerator(Lab& lab, const Options& options) {
    // The settings go into the lab before the check; a set generator is also what sends main to
    // the cyclotron flight.
    lab.generator = SettingsOf(options, lab.p);
    const CyclotronFault fault = CheckCyclotron(lab.p, *lab.generator);
    if (fault != CyclotronFault::None) throw UsageError{Phrased(fault, lab.p, *lab.generator)};
}

}  // namespace

Lab BuildLab(const Options& options) {
    Lab lab;
    lab.slider = options.slider.value_or(0);
    const ParameterSet window = ParametersAt(lab.slider);
    if (!options.OwnApparatus()) {
        lab.p = window;
        if (options.RealCyclotron()) CheckGenerator(lab, options);
        return lab;
    }
    lab.window = false;
    float qm = options.qm.value_or(window.qm);
    // A named particle overrides --qm and brings its own charge; with --qm alone the charge stays
    // 1.
    if (options.particle) {
        const ParticleData& data = DataOf(*options.particle);
        qm = data.qm;
        lab.charge = data.charge;
        lab.particle = data.key;
    }
    // With only a field of 1 T given, U, d, R and q/m are still the window's at this slider
    // position.
    lab.p = ParametersFor(options.field.value_or(window.B), options.voltage.value_or(window.U),
                          options.gap.value_or(window.d), options.radius.value_or(window.R), qm);
    // A real cyclotron's flight is bounded by its time limit, not counted.
    if (options.RealCyclotron()) {
        CheckGenerator(lab, options);
        return lab;
    }
    const ApparatusFault fault = CheckApparatus(lab.p);
    if (fault != ApparatusFault::None) throw UsageError{Phrased(fault, lab.p)};
    return lab;
}

}  // namespace helixar::orbit
