/*
 * Puts a generator choice into the host, from hand-set controls or from a preset row, and turns a
 * run's flight back into numbers and a way of ending. Both ways in apply the choice to a local
 * copy of the host's parameter set with ApplyGenerator, and only then work out what depends on it.
 * They write preset_ only once the host has accepted the choice.
 */
#include "generator_lab.h"

#include <algorithm>
#include <iterator>

namespace helixar {

namespace {

using P = GeneratorPreset;
constexpr Particle kProton = Particle::Proton;
constexpr FieldProfile kUniform = FieldProfile::Uniform;
constexpr FrequencyProgramme kFixed = FrequencyProgramme::Fixed;

constexpr GeneratorPresetRow kPresets[] = {
    {P::InTune, "presetInTune", {kProton, 5000}, Generator::Sinusoidal, 0, 0.5f, 0.002f, 0.3f, false, kUniform,
     kFixed, 100e-6},
    {P::OutOfTune, "presetOutOfTune", {kProton, 5000}, Generator::Sinusoidal, 0.02, 0.5f, 0.002f, 0.3f, false,
     kUniform, kFixed, 20e-6},
    {P::Direct, "presetDirect", {kProton, 5000}, Generator::Direct, 0, 0.1f, 0.04f, 0.3f, false, kUniform, kFixed,
     100e-6},
    // One rise and fall: back near rest after 29 µs, the proton is caught
    // again at another phase, and its next peak is another's.
    {P::Relativity, "presetRelativity", {kProton, 5000}, Generator::Sinusoidal, 0, 1.0f, 0.002f, 0.5f, true,
     kUniform, kFixed, 30e-6},
    {P::Isochronous, "presetIsochronous", {kProton, 20000}, Generator::Sinusoidal, 0, 1.0f, 0.002f, 0.5f, true,
     FieldProfile::Isochronous, kFixed, 100e-6},
    {P::Synchro, "presetSynchro", {kProton, 20000}, Generator::Sinusoidal, 0, 1.0f, 0.002f, 0.5f, true, kUniform,
     FrequencyProgramme::Synchro, 100e-6},
};

}  // namespace

std::span<const GeneratorPresetRow> GeneratorPresets() { return kPresets; }

const GeneratorPresetRow& PresetRow(GeneratorPreset preset) {
    // The result is dereferenced directly, so a preset passed here must have a row in kPresets; a
    // new enumerator needs its row added with it.
    return *std::find_if(std::begin(kPresets), std::end(kPresets),
                         [preset](const GeneratorPresetRow& r) { return r.preset == preset; });
}

GeneratorRefusal GeneratorLab::take(const GeneratorSettings& controls) {
    if (!host_.choiceOpen()) return GeneratorRefusal::ChoiceClosed;
    // Starting from the host's present choice keeps what the controls do not set here: B, d, R and
    // the time limit.
    GeneratorChoice g = host_.generator();
    g.settings.generator = controls.generator;
    const bool sine = controls.generator == Generator::Sinusoidal;
    g.settings.frequency = sine ? controls.frequency : 0;
    g.settings.phaseDeg = controls.phaseDeg;
    g.settings.relativistic = controls.relativistic;
    g.settings.profile = controls.profile;
    g.settings.programme = controls.programme;
    ParameterSet p = host_.parameterSet();
    ApplyGenerator(p, g);
    // Needs p after ApplyGenerator. A refusal here leaves the host and preset_ as they were.
    if (g.RealCyclotron() && CheckCyclotron(p, FlownSettings(p, g)) != CyclotronFault::None)
        return GeneratorRefusal::CannotFly;
    // Anything else goes in as a default choice, which also drops the B, d and R carried over
    // above.
    if (!g.RealCyclotron()) g = {};
    if (!host_.setGenerator(g)) return GeneratorRefusal::ChoiceClosed;
    preset_.reset();
    return GeneratorRefusal::None;
}

GeneratorRefusal GeneratorLab::apply(GeneratorPreset preset) {
    const GeneratorPresetRow& row = PresetRow(preset);
    // The row's choice goes in before the parameter set is read below, so p is taken with it in
    // place.
    if (!host_.choiceOpen() || !host_.setChoice(row.choice)) return GeneratorRefusal::ChoiceClosed;
    GeneratorChoice g{.settings = {}, .B = row.B, .d = row.d, .R = row.R};
    g.settings.generator = row.generator;
    g.settings.relativistic = row.relativistic;
    g.settings.profile = row.profile;
    g.settings.programme = row.programme;
    g.settings.timeLimit = row.timeLimit;
    ParameterSet p = host_.parameterSet();
    ApplyGenerator(p, g);
    // Computed last because it needs the row's values in p: a detuning of 0.02 gives 1.02 times
    // the tuned frequency, and 0 gives exactly that.
    if (row.generator == Generator::Sinusoidal) g.settings.frequency = (1 + row.detuning) * CyclotronFrequency(p);
    if (!host_.setGenerator(g)) return GeneratorRefusal::ChoiceClosed;
    preset_ = preset;
    return GeneratorRefusal::None;
}

double GeneratorLab::tunedFrequency() const {
    GeneratorChoice g = host_.generator();
    // Set on a copy, so the answer is for a sinusoidal generator whichever one the host holds.
    g.settings.generator = Generator::Sinusoidal;
    ParameterSet p = host_.parameterSet();
    ApplyGenerator(p, g);
    return CyclotronFrequency(p);
}

std::optional<GeneratorNumbers> GeneratorNumbersOf(const RunView& run, bool ended) {
    const CyclotronFlight* flight = run.cyclotron;
    if (!flight) return std::nullopt;
    const int charge = DataOf(run.particle).charge;
    GeneratorNumbers n;
    const std::vector<GapPassage>& passages = flight->Passages();
    n.passages = int(passages.size());
    std::optional<double> halfTurn, previousHalfTurn;
    // A direct voltage has no phase to show.
    const bool phased = flight->Settings().generator != Generator::Direct;
    for (const GapPassage& g : passages) {
        if (g.phaseDeg && phased) n.lastPhaseDeg = g.phaseDeg;
        if (g.halfTurn) {
            // Passages without a half-turn are skipped: after half-turns a, b, c the pair held is
            // c and b.
            previousHalfTurn = halfTurn;
            halfTurn = g.halfTurn;
        }
        // Stays empty without passages, and with them never falls below 0.
        n.highestEV = std::max(n.highestEV.value_or(0), g.energyV * charge);
    }
    // Two half-turns make the revolution, whichever dee came first.
    if (halfTurn && previousHalfTurn) n.revolutionHz = 1 / (*halfTurn + *previousHalfTurn);
    n.cyclotronHz = CyclotronFrequency(run.p);
    n.energyEV = flight->EnergyV() * charge;
    n.flightTime = flight->State().t;
    n.end = EndOf(*flight, ended);
    return n;
}

// The ended flag counts only while the flight reports no end of its own. Left is tested before the
// passages, so a particle that left without any still reads as Left.
GeneratorRunEnd EndOf(const CyclotronFlight& flight, bool ended) {
    const std::optional<FlightEnd> end = flight.End();
    if (!end) return ended ? GeneratorRunEnd::Stopped : GeneratorRunEnd::None;
    if (*end == FlightEnd::Left) return GeneratorRunEnd::Left;
    // A generator far off the particle's frequency may only shake it where it starts.
    if (flight.Passages().empty()) return GeneratorRunEnd::InTheGap;
    if (flight.Settings().generator == Generator::Sinusoidal) return GeneratorRunEnd::OutOfStep;
    return GeneratorRunEnd::StillInside;
}

}  // namespace helixar
