// The lab's generator as both editions take it: the presets, the controls,
// the tuning, what is refused, and the numbers of a run, with no toolkit.
#include "apparatus.h"
#include "generator_lab.h"
#include "particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <string>

using namespace helixar;
using namespace std::chrono_literals;

namespace {

struct QuietView : SessionView {
    void drawPass(const ParameterSet&, float, float, float) override {}
};

// A session driven as the page drives it, its runs at full speed.
struct Driven {
    QuietView view;
    std::chrono::nanoseconds now = 1000s;
    Session s{view, [this] { return now; }};
    SessionGenerators host{s};
    GeneratorLab lab{host};
    Driven() { s.showApparatus(); }
    void clickRun() {
        if (s.run()) s.startRun();
    }
    int passes(int most) {
        return s.advance([most](int n) { return n >= most; });
    }
    void toTheEnd() {
        while (s.heldRuns() > 0) s.advance([](int) { return false; });
    }
};

// What a watcher sees of the lab's run: its numbers now, and at its end.
struct NumbersSeen : RunWatcher {
    std::optional<GeneratorNumbers> during, atEnd;
    bool ended = false;
    void framePresented(const RunView& run) override { during = GeneratorNumbersOf(run, false); }
    void runEnded(const RunView& run, RunEnd) override {
        atEnd = GeneratorNumbersOf(run, true);
        ended = true;
    }
};

double AtRest(Particle particle, float B) { return double(DataOf(particle).qm) * B / (2 * std::numbers::pi); }

// The presets as the lessons ask for them.
struct PresetCase {
    GeneratorPreset preset;
    const char* name;
    float U, B, d, R;
    Generator generator;
    double detuning;
    bool relativistic;
    FieldProfile profile;
    FrequencyProgramme programme;
    double timeLimit;
};

using G = GeneratorPreset;
const PresetCase kPresetCases[] = {
    {G::InTune, "presetInTune", 5000, 0.5f, 0.002f, 0.3f, Generator::Sinusoidal, 0, false, FieldProfile::Uniform,
     FrequencyProgramme::Fixed, 100e-6},
    {G::OutOfTune, "presetOutOfTune", 5000, 0.5f, 0.002f, 0.3f, Generator::Sinusoidal, 0.02, false,
     FieldProfile::Uniform, FrequencyProgramme::Fixed, 20e-6},
    {G::Direct, "presetDirect", 5000, 0.1f, 0.04f, 0.3f, Generator::Direct, 0, false, FieldProfile::Uniform,
     FrequencyProgramme::Fixed, 100e-6},
    {G::Relativity, "presetRelativity", 5000, 1.0f, 0.002f, 0.5f, Generator::Sinusoidal, 0, true,
     FieldProfile::Uniform, FrequencyProgramme::Fixed, 30e-6},
    {G::Isochronous, "presetIsochronous", 20000, 1.0f, 0.002f, 0.5f, Generator::Sinusoidal, 0, true,
     FieldProfile::Isochronous, FrequencyProgramme::Fixed, 100e-6},
    {G::Synchro, "presetSynchro", 20000, 1.0f, 0.002f, 0.5f, Generator::Sinusoidal, 0, true, FieldProfile::Uniform,
     FrequencyProgramme::Synchro, 100e-6},
};

class Presets : public testing::TestWithParam<PresetCase> {};

}  // namespace

// Each preset sets the particle, the voltage, the apparatus and the
// generator its lesson needs, whatever was chosen before.
TEST_P(Presets, SetWhatTheLessonNeeds) {
    const PresetCase& c = GetParam();
    Driven d;
    ASSERT_TRUE(d.s.setChoice({Particle::Alpha, 800}));
    d.s.setSlider(7);
    ASSERT_EQ(d.lab.apply(c.preset), GeneratorRefusal::None);

    EXPECT_EQ(d.s.choice(), (ApparatusChoice{Particle::Proton, c.U}));
    const ParameterSet& p = d.s.parameters();
    EXPECT_EQ(p.B, c.B);
    EXPECT_EQ(p.d, c.d);
    EXPECT_EQ(p.R, c.R);
    EXPECT_EQ(p.U, c.U);
    EXPECT_EQ(p.qm, DataOf(Particle::Proton).qm);
    const GeneratorSettings& g = d.s.generator().settings;
    EXPECT_EQ(g.generator, c.generator);
    EXPECT_EQ(g.phaseDeg, 0);
    EXPECT_EQ(g.relativistic, c.relativistic);
    EXPECT_EQ(g.profile, c.profile);
    EXPECT_EQ(g.programme, c.programme);
    EXPECT_EQ(g.timeLimit, c.timeLimit);
    if (c.generator == Generator::Sinusoidal)
        EXPECT_NEAR(g.frequency / ((1 + c.detuning) * AtRest(Particle::Proton, c.B)), 1, 1e-12);
    else
        EXPECT_EQ(g.frequency, 0);
    EXPECT_TRUE(d.s.generator().SetsField());
    EXPECT_EQ(d.lab.preset(), c.preset);
    EXPECT_STREQ(PresetRow(c.preset).name, c.name);
    // Each preset's apparatus can be flown.
    EXPECT_EQ(CheckCyclotron(p, FlownSettings(p, d.s.generator())), CyclotronFault::None);
}

INSTANTIATE_TEST_SUITE_P(Table, Presets, testing::ValuesIn(kPresetCases),
                         [](const testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

// The lab offers every preset once, under names that tell them apart.
TEST(GeneratorPresets, EachOnceInTheLessonsOrder) {
    std::set<std::string> names;
    ASSERT_EQ(GeneratorPresets().size(), std::size(kPresetCases));
    for (std::size_t i = 0; i < GeneratorPresets().size(); ++i) {
        EXPECT_EQ(GeneratorPresets()[i].preset, kPresetCases[i].preset);
        names.insert(GeneratorPresets()[i].name);
    }
    EXPECT_EQ(names.size(), GeneratorPresets().size());
}

// The controls change the generator in the apparatus the preset set, until
// they are back at the window's model, which brings its apparatus back.
TEST(GeneratorLab, ControlsKeepThePresetsApparatusUntilTheWindowsModel) {
    Driven d;
    const ParameterSet window = d.s.parameters();
    ASSERT_EQ(d.lab.apply(GeneratorPreset::OutOfTune), GeneratorRefusal::None);

    GeneratorSettings controls = d.s.generator().settings;
    controls.phaseDeg = -90;
    controls.frequency = 7.5e6;
    ASSERT_EQ(d.lab.take(controls), GeneratorRefusal::None);
    EXPECT_EQ(d.s.generator().settings.phaseDeg, -90);
    EXPECT_EQ(d.s.generator().settings.frequency, 7.5e6);
    EXPECT_EQ(d.s.generator().settings.timeLimit, 20e-6) << "the preset's time limit stays";
    EXPECT_EQ(d.s.parameters().B, 0.5f);
    EXPECT_EQ(d.lab.preset(), std::nullopt) << "the controls changed the preset's lesson";

    // The frequency is the sinusoidal generator's alone.
    controls.generator = Generator::Direct;
    ASSERT_EQ(d.lab.take(controls), GeneratorRefusal::None);
    EXPECT_EQ(d.s.generator().settings.frequency, 0);

    controls = {};
    ASSERT_EQ(d.lab.take(controls), GeneratorRefusal::None);
    EXPECT_EQ(d.s.generator(), GeneratorChoice{});
    EXPECT_FALSE(d.s.generator().SetsField());
    EXPECT_EQ(d.s.parameters().B, window.B);
    EXPECT_EQ(d.s.parameters().d, window.d);
}

// Tuning gives q·B/(2π·m) of the particle at rest in the field that would fly.
TEST(GeneratorLab, TunesToTheCyclotronFrequency) {
    Driven d;
    EXPECT_NEAR(d.lab.tunedFrequency() / AtRest(Particle::WindowProton, d.s.parameters().B), 1, 1e-12);
    ASSERT_TRUE(d.s.setChoice({Particle::Deuteron, 5000}));
    EXPECT_NEAR(d.lab.tunedFrequency() / AtRest(Particle::Deuteron, d.s.parameters().B), 1, 1e-12);
    ASSERT_EQ(d.lab.apply(GeneratorPreset::Relativity), GeneratorRefusal::None);
    EXPECT_NEAR(d.lab.tunedFrequency() / AtRest(Particle::Proton, 1.0f), 1, 1e-12);
}

namespace {

// A window whose apparatus the test sets: fields beyond what the presets fly.
struct OwnApparatus : GeneratorHost {
    bool open = true;
    ParameterSet p;
    GeneratorChoice g;
    int taken = 0;
    bool choiceOpen() const override { return open; }
    bool setChoice(const ApparatusChoice&) override { return open; }
    const ParameterSet& parameterSet() const override { return p; }
    const GeneratorChoice& generator() const override { return g; }
    bool setGenerator(const GeneratorChoice& choice) override {
        if (!open) return false;
        g = choice;
        ++taken;
        return true;
    }
};

struct RefusalCase {
    const char* name;
    bool open;
    float B, R;
    bool relativistic;
    double timeLimit;
    GeneratorRefusal refusal;
};

const RefusalCase kRefusalCases[] = {
    {"Taken", true, 1.0f, 0.5f, false, 100e-6, GeneratorRefusal::None},
    {"DuringARun", false, 1.0f, 0.5f, false, 100e-6, GeneratorRefusal::ChoiceClosed},
    // qm·B·R beyond the speed of light without relativity.
    {"FasterThanLight", true, 8.0f, 0.5f, false, 100e-6, GeneratorRefusal::CannotFly},
    {"TooManySteps", true, 1.0f, 0.5f, false, 1.0, GeneratorRefusal::CannotFly},
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

}  // namespace

// What cannot be flown is refused with its reason, and nothing is taken.
TEST_P(Refusals, SayWhyAndTakeNothing) {
    const RefusalCase& c = GetParam();
    OwnApparatus host;
    host.open = c.open;
    host.p = ParametersAt(0);
    host.g = {.settings = {}, .B = c.B, .d = 0.002f, .R = c.R};
    host.g.settings.timeLimit = c.timeLimit;
    const GeneratorChoice before = host.g;
    GeneratorLab lab(host);
    GeneratorSettings controls;
    controls.generator = Generator::Sinusoidal;
    controls.frequency = 7e6;
    controls.relativistic = c.relativistic;
    EXPECT_EQ(lab.take(controls), c.refusal);
    EXPECT_EQ(host.taken, c.refusal == GeneratorRefusal::None ? 1 : 0);
    if (c.refusal != GeneratorRefusal::None) {
        EXPECT_EQ(host.g, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Refusals, testing::ValuesIn(kRefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A preset waits, like the lab's other choices, until no run is under way.
TEST(GeneratorLab, PresetsWaitForTheRunsEnd) {
    Driven d;
    d.clickRun();
    ASSERT_EQ(d.passes(5), 5);
    EXPECT_EQ(d.lab.apply(GeneratorPreset::InTune), GeneratorRefusal::ChoiceClosed);
    EXPECT_EQ(d.s.generator(), GeneratorChoice{});
    EXPECT_EQ(d.s.choice(), ApparatusChoice{});
    d.toTheEnd();
    EXPECT_EQ(d.lab.apply(GeneratorPreset::InTune), GeneratorRefusal::None);
}

namespace {

struct RunCase {
    GeneratorPreset preset;
    const char* name;
    GeneratorRunEnd end;
};

const RunCase kRunCases[] = {
    {G::InTune, "InTune", GeneratorRunEnd::Left},
    {G::OutOfTune, "OutOfTune", GeneratorRunEnd::OutOfStep},
    {G::Direct, "Direct", GeneratorRunEnd::Left},
};

class PresetRuns : public testing::TestWithParam<RunCase> {};

}  // namespace

// A preset's run shows the numbers of the model's own flight of it: the
// phase at the last crossing, the highest energy, the revolution and the end.
TEST_P(PresetRuns, ShowTheFlightsNumbers) {
    const RunCase& c = GetParam();
    Driven d;
    ASSERT_EQ(d.lab.apply(c.preset), GeneratorRefusal::None);
    const ParameterSet p = d.s.parameters();
    const GeneratorSettings g = FlownSettings(p, d.s.generator());
    CyclotronFlight flight(p, g);
    flight.Run();
    double highest = 0;
    std::optional<double> phase, last, beforeLast;
    for (const GapPassage& passage : flight.Passages()) {
        highest = std::max(highest, passage.energyV);
        if (passage.phaseDeg) phase = passage.phaseDeg;
        if (passage.halfTurn) beforeLast = std::exchange(last, passage.halfTurn);
    }

    NumbersSeen seen;
    d.s.watch().add(seen);
    d.clickRun();
    d.passes(1);
    d.s.watch().framePresented();
    ASSERT_TRUE(seen.during);
    EXPECT_EQ(seen.during->end, GeneratorRunEnd::None);
    EXPECT_EQ(seen.during->highestEV, std::nullopt) << "no passage yet";
    d.toTheEnd();
    d.s.watch().remove(seen);

    ASSERT_TRUE(seen.atEnd);
    const GeneratorNumbers& n = *seen.atEnd;
    EXPECT_EQ(n.end, c.end);
    EXPECT_EQ(n.passages, int(flight.Passages().size()));
    EXPECT_EQ(n.highestEV, highest);
    // A direct voltage has no phase, though the flight notes its first crossing's.
    EXPECT_EQ(n.lastPhaseDeg, c.preset == G::Direct ? std::nullopt : phase);
    if (c.preset != G::Direct) {
        EXPECT_TRUE(phase);
    }
    EXPECT_EQ(n.energyEV, flight.EnergyV());
    EXPECT_EQ(n.flightTime, flight.State().t);
    EXPECT_EQ(n.cyclotronHz, CyclotronFrequency(p));
    // A direct voltage's proton turns back short of the middle line: no half-turn is timed.
    EXPECT_EQ(n.revolutionHz.has_value(), last && beforeLast);
    if (n.revolutionHz) {
        EXPECT_DOUBLE_EQ(*n.revolutionHz, 1 / (*last + *beforeLast));
    }
    if (c.end == GeneratorRunEnd::OutOfStep) {
        EXPECT_NEAR(n.flightTime, g.timeLimit, 1e-15);
    }
    // In tune, the particle goes round at the generator's frequency.
    if (c.preset == G::InTune) {
        ASSERT_TRUE(n.revolutionHz);
        EXPECT_NEAR(*n.revolutionHz / n.cyclotronHz, 1, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PresetRuns, testing::ValuesIn(kRunCases),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

namespace {

struct EndCase {
    const char* name;
    Generator generator;
    double detuning;   // f = (1 + detuning)·q·B/(2π·m), or this many Hz when above 1000
    double timeLimit;  // s
    float U;
    GeneratorRunEnd end;
};

// At 0.5 T with a 2 mm gap.
const EndCase kEndCases[] = {
    {"InTune", Generator::Sinusoidal, 0, 100e-6, 5000, GeneratorRunEnd::Left},
    {"OutOfTune", Generator::Sinusoidal, 0.02, 2e-6, 5000, GeneratorRunEnd::OutOfStep},
    {"Direct", Generator::Direct, 0, 2e-7, 5000, GeneratorRunEnd::StillInside},
    // Cut short within the first passage, and a generator thirteen times too
    // fast, whose push a proton feels only as a shake: never in a dee.
    {"CutShortInTheGap", Generator::Sinusoidal, 0, 1e-9, 5000, GeneratorRunEnd::InTheGap},
    {"FarTooFast", Generator::Sinusoidal, 1e8, 2e-6, 500, GeneratorRunEnd::InTheGap},
};

class FlightEnds : public testing::TestWithParam<EndCase> {};

}  // namespace

TEST_P(FlightEnds, SayWhereTheParticleIs) {
    const EndCase& c = GetParam();
    const ParameterSet p = ParametersFor(0.5f, c.U, 0.002f, 0.3f, DataOf(Particle::Proton).qm);
    GeneratorSettings g;
    g.generator = c.generator;
    g.frequency = c.detuning > 1000 ? c.detuning : (1 + c.detuning) * CyclotronFrequency(p);
    g.timeLimit = c.timeLimit;
    CyclotronFlight flight(p, g);
    EXPECT_EQ(EndOf(flight, false), GeneratorRunEnd::None);
    EXPECT_EQ(EndOf(flight, true), GeneratorRunEnd::Stopped);
    flight.Run();
    EXPECT_EQ(EndOf(flight, false), c.end);
    EXPECT_EQ(EndOf(flight, true), c.end);
}

INSTANTIATE_TEST_SUITE_P(Table, FlightEnds, testing::ValuesIn(kEndCases),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// A run stopped says so; the window's model has no generator numbers.
TEST(GeneratorNumbers, StoppedOrNone) {
    Driven d;
    NumbersSeen seen;
    d.s.watch().add(seen);
    d.clickRun();
    d.passes(3);
    d.s.stop();
    d.toTheEnd();
    EXPECT_TRUE(seen.ended);
    EXPECT_EQ(seen.atEnd, std::nullopt);

    seen = {};
    ASSERT_EQ(d.lab.apply(GeneratorPreset::InTune), GeneratorRefusal::None);
    d.s.reset();
    d.clickRun();
    d.passes(3);
    d.s.stop();
    d.toTheEnd();
    d.s.watch().remove(seen);
    ASSERT_TRUE(seen.atEnd);
    EXPECT_EQ(seen.atEnd->end, GeneratorRunEnd::Stopped);
}
