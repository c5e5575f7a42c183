/*
 * Settles which apparatus and particle a run flies. BuildLab starts from the window's parameters
 * at the chosen slider position and returns them as they are unless an option describes an
 * apparatus of its own. In that case the window's values fill the gaps, and a fault found in the
 * result is put into words and thrown as a UsageError.
 */
#include "lab.h"

#include <cstdio>

namespace helixar::orbit {

namespace {

// The format may use one or both numbers, as a spare argument is ignored, but each conversion must
// be for a double. Text beyond 255 characters is cut.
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
    // A named particle sets both q/m and charge, and its q/m replaces one given as a number.
    // Without a name the charge stays 1.
    if (options.particle) {
        const ParticleData& data = DataOf(*options.particle);
        qm = data.qm;
        lab.charge = data.charge;
        lab.particle = data.key;
    }
    // r0 is not among the inputs; it comes with the result, so the check has to follow.
    lab.p = ParametersFor(options.field.value_or(window.B), options.voltage.value_or(window.U),
                          options.gap.value_or(window.d), options.radius.value_or(window.R), qm);
    const ApparatusFault fault = CheckApparatus(lab.p);
    if (fault != ApparatusFault::None) throw UsageError{Phrased(fault, lab.p)};
    return lab;
}

}  // namespace helixar::orbit
