#pragma once

#include "accelerator.h"
#include "apparatus.h"
#include "arguments.h"
#include "cyclotron.h"

#include <optional>
#include <string>

namespace helixar::orbit {

// A run allows this many steps at most; one that would need more is refused
// before it starts.
inline constexpr int kMaxSteps = kMostSteps;

// The apparatus and particle a run flies.
struct Lab {
    ParameterSet p;
    bool window = true;  // the window's apparatus at a slider position
    int slider = 0;
    int charge = 1;        // in elementary charges, for energies in keV
    std::string particle;  // "proton", "deuteron", "alpha"; empty for the window's or --qm
    // A real cyclotron's generator and what flies with it; none for the window's model.
    std::optional<GeneratorSettings> generator;
};

// The window's apparatus where no option says otherwise. Throws UsageError
// for an apparatus that is not physical or would need more than kMaxSteps.
Lab BuildLab(const Options& options);

}  // namespace helixar::orbit
