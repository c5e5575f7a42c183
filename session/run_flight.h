#pragma once

#include "accelerator.h"
#include "cyclotron.h"

#include <optional>

namespace helixar {

// What the lab asks a run to fly. With its defaults the window's model flies,
// bit for bit; any other generator, relativity, a field profile or a
// frequency programme flies the real cyclotron instead. Either flies in the
// apparatus below where it gives one.
struct GeneratorChoice {
    GeneratorSettings settings;
    // T and m the run flies in; 0 keeps the window's (the slider's field).
    float B = 0, d = 0, R = 0;

    bool RealCyclotron() const {
        return settings.generator != Generator::FollowsParticle || settings.relativistic ||
               settings.profile == FieldProfile::Isochronous ||
               settings.programme == FrequencyProgramme::Synchro;
    }
    // Whether the field is the choice's, not the slider's.
    bool SetsField() const { return B > 0; }
    friend bool operator==(const GeneratorChoice&, const GeneratorChoice&) = default;
};

// The window's parameters with the choice's apparatus.
void ApplyGenerator(ParameterSet& p, const GeneratorChoice& choice);

// The settings the real cyclotron flies for the choice in p: a frequency of
// 0 is tuned to the particle's at rest.
GeneratorSettings FlownSettings(const ParameterSet& p, const GeneratorChoice& choice);

// The flight a run follows: the window's model, or the real cyclotron, its
// state mirrored in the window's float state for the picture and the log.
class RunFlight {
public:
    RunFlight(const ParameterSet& p, const GeneratorChoice& choice);

    // One step; the region it was taken in.
    Region step(const ParameterSet& p);
    // Whether the step just taken in `region` brought it out of the gap.
    bool endsPassage(const ParameterSet& p, Region region) const;
    bool over(const ParameterSet& p) const;

    const ParticleState& state() const { return state_; }
    // The last step's time for the real cyclotron; 0 for the model's dt.
    double lastStepSeconds() const { return lastStep_; }
    const CyclotronFlight* cyclotron() const { return cyclotron_ ? &*cyclotron_ : nullptr; }

private:
    ParticleState state_;
    double lastStep_ = 0;
    std::optional<CyclotronFlight> cyclotron_;
};

}  // namespace helixar
