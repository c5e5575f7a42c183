#pragma once

#include "accelerator.h"
#include "cyclotron.h"
#include "run_flight.h"
#include "run_watch.h"
#include "session.h"

#include <optional>
#include <span>

namespace helixar {

// The lessons of the lab's generator, each set up in one go.
enum class GeneratorPreset { InTune, OutOfTune, Direct, Relativity, Isochronous, Synchro };

// One preset: everything it sets. Its caption and what to watch are the
// edition's to say.
struct GeneratorPresetRow {
    GeneratorPreset preset;
    const char* name;  // the desktop's object name, the page's id
    ApparatusChoice choice;
    Generator generator;
    double detuning;  // f = (1 + detuning)·q·B/(2π·m)
    float B, d, R;    // T, m, m
    bool relativistic;
    FieldProfile profile;
    FrequencyProgramme programme;
    double timeLimit;  // s
};

// The presets in the order the lab offers them.
std::span<const GeneratorPresetRow> GeneratorPresets();
const GeneratorPresetRow& PresetRow(GeneratorPreset preset);

// What the generator's lab needs of the session it serves.
class GeneratorHost {
public:
    virtual ~GeneratorHost() = default;
    virtual bool choiceOpen() const = 0;
    // False, changing nothing, while the choice is closed.
    virtual bool setChoice(const ApparatusChoice& choice) = 0;
    virtual const ParameterSet& parameterSet() const = 0;
    virtual const GeneratorChoice& generator() const = 0;
    virtual bool setGenerator(const GeneratorChoice& generator) = 0;
};

// A session's own choices, for an edition whose lab speaks to the session
// itself.
class SessionGenerators final : public GeneratorHost {
public:
    explicit SessionGenerators(Session& session) : s_(session) {}
    bool choiceOpen() const override { return s_.choiceOpen(); }
    bool setChoice(const ApparatusChoice& choice) override { return s_.setChoice(choice); }
    const ParameterSet& parameterSet() const override { return s_.parameters(); }
    const GeneratorChoice& generator() const override { return s_.generator(); }
    bool setGenerator(const GeneratorChoice& generator) override { return s_.setGenerator(generator); }

private:
    Session& s_;
};

// Why the lab did not take what it was given.
enum class GeneratorRefusal {
    None,
    ChoiceClosed,  // a run is under way, or the program ends
    CannotFly,     // in this apparatus the particle would reach c, or the flight need too many steps
};

// The generator's choices as both editions take them: from the controls,
// from a preset, and the tuning to q·B/(2π·m).
class GeneratorLab {
public:
    explicit GeneratorLab(GeneratorHost& host) : host_(host) {}

    // The controls' generator, frequency (Hz), phase, relativity, profile
    // and programme, flown in the apparatus the last preset set, with its
    // time limit. The frequency and phase are the sinusoidal generator's
    // alone. Back at the window's model, the window's apparatus too.
    GeneratorRefusal take(const GeneratorSettings& controls);
    // The particle, voltage, apparatus and generator of the preset.
    GeneratorRefusal apply(GeneratorPreset preset);
    // q·B/(2π·m), Hz, of the apparatus a sinusoidal generator would fly in now.
    double tunedFrequency() const;
    // The preset applied last, while the controls have changed nothing since.
    std::optional<GeneratorPreset> preset() const { return preset_; }

private:
    GeneratorHost& host_;
    std::optional<GeneratorPreset> preset_;
};

// How a real cyclotron's run has ended so far. At its time limit: out of
// step with a sinusoidal generator, still inside the dees under another, or
// still in the gap, never having reached a dee.
enum class GeneratorRunEnd { None, Stopped, Left, OutOfStep, StillInside, InTheGap };

// How the flight has ended; ended: the run is over, so that a flight not
// ended otherwise was stopped.
GeneratorRunEnd EndOf(const CyclotronFlight& flight, bool ended);

// What the lab shows of a real cyclotron's run beside its other numbers.
struct GeneratorNumbers {
    int passages = 0;
    std::optional<double> lastPhaseDeg;  // at the last passage that crossed the middle line
    std::optional<double> highestEV;     // kinetic energy after a passage, most so far, eV
    std::optional<double> revolutionHz;  // from the last two half-turns
    double cyclotronHz = 0;              // q·B/(2π·m) at rest
    double energyEV = 0;                 // kinetic energy now
    double flightTime = 0;               // s
    GeneratorRunEnd end = GeneratorRunEnd::None;
};

// Nothing for a run of the window's model. ended: the run is over, so a
// flight not ended otherwise was stopped.
std::optional<GeneratorNumbers> GeneratorNumbersOf(const RunView& run, bool ended);

}  // namespace helixar
