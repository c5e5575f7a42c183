#include "session.h"

#include "apparatus.h"
#include "lab_apparatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace helixar;
using namespace std::chrono_literals;

namespace {

// Records what the session asks of its view.
struct RecordingView : SessionView {
    std::vector<Controls> controls;
    int apparatus = 0;
    long passes = 0;
    float speed = -1;
    int ends = 0;
    int saves = 0;
    bool saveFails = false;
    std::vector<Notice> said;

    void controlsChanged(const Controls& c) override { controls.push_back(c); }
    void drawApparatus(const ParameterSet&) override { ++apparatus; }
    void drawPass(const ParameterSet&, float, float, float) override { ++passes; }
    void speedChanged(float s) override { speed = s; }
    void runEnded() override { ++ends; }
    std::optional<std::string> savePicture() override {
        ++saves;
        if (saveFails) return std::nullopt;
        return "Helixar.jpeg";
    }
    void announce(const Notice& a) override { said.push_back(a); }
};

struct FakeClock {
    std::chrono::nanoseconds now = 1000s;
    RunPace::Clock clock() {
        return [this] { return now; };
    }
};

// A session as an edition drives it, the page's way: runs held by the
// session, advanced a few passes at a time.
struct Driven {
    RecordingView view;
    FakeClock time;
    Session s{view, time.clock()};
    Driven() { s.showApparatus(); }

    // RUN's click and the start it queues.
    void clickRun() {
        if (s.run()) s.startRun();
    }
    int passes(int most) {
        return s.advance([most](int n) { return n >= most; });
    }
    int toTheEnd() {
        return s.advance([](int) { return false; });
    }
};

// The steps of the model's own run at a slider position, from release to escape.
int ModelRunSteps(int slider) {
    const ParameterSet p = ParametersAt(slider);
    ParticleState proton = ReleasedProton(p);
    int steps = 0;
    while (!Escaped(p, proton)) {
        StepProton(p, proton);
        ++steps;
    }
    return steps;
}

}  // namespace

// What each command does in each state, as a person meets it.
struct CommandRow {
    SessionState state;
    const char* command;
    SessionState after;
    bool slider;
};

class CommandsInEachState : public testing::TestWithParam<CommandRow> {};

TEST_P(CommandsInEachState, LeaveTheStateTheTableSays) {
    const CommandRow row = GetParam();
    Driven d;
    switch (row.state) {
    case SessionState::Ready: break;
    case SessionState::Halted: d.s.stop(); break;
    case SessionState::Running:
    case SessionState::ReArmed:
        d.clickRun();
        ASSERT_EQ(d.passes(5), 5);
        if (row.state == SessionState::ReArmed) d.s.reset();
        break;
    }
    ASSERT_EQ(d.s.state(), row.state);
    const std::string command = row.command;
    if (command == "RUN") d.clickRun();
    if (command == "STOP") d.s.stop();
    if (command == "RESET") d.s.reset();
    if (command == "SAVE") d.s.save();
    if (command == "slider") d.s.setSlider(1);
    // Seen two passes on, or at once when no run goes on.
    d.passes(2);
    EXPECT_EQ(d.s.state(), row.after);
    EXPECT_EQ(d.s.controls().slider, row.slider);
    EXPECT_EQ(d.view.controls.empty() ? Controls{} : d.view.controls.back(), d.s.controls());
    EXPECT_EQ(d.view.saves, command == "SAVE" ? 1 : 0);
    EXPECT_EQ(d.s.parameters().B, ParametersAt(command == "slider" ? 1 : 0).B);
}

using S = SessionState;
const CommandRow kCommandTable[] = {
    {S::Ready, "RUN", S::Running, false},     {S::ReArmed, "RUN", S::Running, false},
    {S::Halted, "RUN", S::Halted, true},      {S::Running, "RUN", S::Running, false},
    {S::Ready, "STOP", S::Halted, true},      {S::Running, "STOP", S::Halted, true},
    {S::ReArmed, "STOP", S::Halted, true},    {S::Halted, "STOP", S::Halted, true},
    {S::Ready, "RESET", S::Ready, true},      {S::Running, "RESET", S::ReArmed, false},
    {S::ReArmed, "RESET", S::ReArmed, false}, {S::Halted, "RESET", S::Ready, true},
    {S::Ready, "slider", S::Ready, true},     {S::Halted, "slider", S::Halted, true},
    {S::Ready, "SAVE", S::Ready, true},       {S::Running, "SAVE", S::Running, false},
    {S::ReArmed, "SAVE", S::ReArmed, false},  {S::Halted, "SAVE", S::Halted, true},
};
std::string RowName(const testing::TestParamInfo<CommandRow>& info) {
    const char* states[] = {"Ready", "Running", "ReArmed", "Halted"};
    return std::string(info.param.command) + "_in_" + states[int(info.param.state)];
}
INSTANTIATE_TEST_SUITE_P(Table, CommandsInEachState, testing::ValuesIn(kCommandTable), RowName);

TEST(Session, WholeRunIsTheModelsRun) {
    for (const int slider : {0, 10}) {
        Driven d;
        d.s.setSlider(slider);
        d.clickRun();
        const int passes = d.toTheEnd();
        EXPECT_EQ(passes, ModelRunSteps(slider));
        EXPECT_EQ(d.s.lastRunSteps(), passes);
        EXPECT_EQ(d.view.passes, passes);
        EXPECT_EQ(d.view.ends, 1);
        EXPECT_EQ(d.s.runsInProgress(), 0);
        EXPECT_EQ(d.s.heldRuns(), 0);
        EXPECT_EQ(d.s.state(), SessionState::Halted);  // RUN stays off until RESET
        EXPECT_FLOAT_EQ(d.view.speed, slider == 0 ? 2.68f : 5.48f);
    }
}

TEST(Session, StopEndsTheRunBeforeAnotherPass) {
    Driven d;
    d.clickRun();
    d.passes(100);
    d.s.stop();
    EXPECT_EQ(d.toTheEnd(), 0);
    EXPECT_EQ(d.s.lastRunSteps(), 100);
    EXPECT_EQ(d.view.ends, 1);
}

// RESET under a run, then RUN: the inner run flies its whole course, then
// the outer one goes on where it stood.
TEST(Session, RunInsideARunHoldsTheOuterOne) {
    Driven d;
    d.clickRun();
    d.passes(500);
    d.s.reset();
    d.clickRun();
    EXPECT_EQ(d.s.runsInProgress(), 2);
    const int whole = ModelRunSteps(0);
    EXPECT_EQ(d.passes(whole), whole);
    EXPECT_EQ(d.s.lastRunSteps(), 0);  // the inner run is still on its last look
    EXPECT_EQ(d.toTheEnd(), whole - 500);
    EXPECT_EQ(d.s.lastRunSteps(), whole);
    EXPECT_EQ(d.view.ends, 2);
    EXPECT_EQ(d.s.state(), SessionState::Halted);  // the inner run turned RUN off again
}

TEST(Session, StopUnderNestedRunsEndsThemAllAtOnce) {
    Driven d;
    d.clickRun();
    for (int depth = 2; depth <= 50; ++depth) {
        d.passes(3);
        d.s.reset();
        d.clickRun();
    }
    d.passes(3);
    EXPECT_EQ(d.s.runsInProgress(), 50);
    d.s.stop();
    // One look, no pass: every run has ended.
    EXPECT_EQ(d.passes(1), 0);
    EXPECT_EQ(d.s.runsInProgress(), 0);
    EXPECT_EQ(d.view.ends, 50);
    EXPECT_EQ(d.s.lastRunSteps(), 3);  // the outermost, ended last
    EXPECT_EQ(d.s.state(), SessionState::Halted);
}

// At the deepest nesting RESET redraws but leaves RUN off; once the
// innermost run has ended, RESET turns it on again.
TEST(Session, NestingStopsAtTheBound) {
    Driven d;
    while (d.s.runsInProgress() < kMostNestedRuns) {
        d.s.reset();
        d.clickRun();
        d.passes(2);
    }
    const int drawn = d.view.apparatus;
    d.s.reset();
    EXPECT_EQ(d.view.apparatus, drawn + 1);
    EXPECT_FALSE(d.s.controls().run);
    EXPECT_EQ(d.view.said.back(), (Notice{.what = Notice::What::PictureCleared, .runOn = false}));
    d.clickRun();
    EXPECT_EQ(d.s.runsInProgress(), kMostNestedRuns);
    d.passes(ModelRunSteps(0));  // the innermost flies off
    EXPECT_EQ(d.s.runsInProgress(), kMostNestedRuns - 1);
    d.s.reset();
    EXPECT_TRUE(d.s.controls().run);
    EXPECT_EQ(d.view.said.back(), (Notice{.what = Notice::What::PictureCleared, .runOn = true}));
    d.clickRun();
    EXPECT_EQ(d.s.runsInProgress(), kMostNestedRuns);
    d.s.stop();
    d.toTheEnd();
    EXPECT_EQ(d.s.runsInProgress(), 0);
}

// A slider moved once an inner run has ended changes the field under the
// outer run, which flies on in it.
TEST(Session, SliderUnderAnOuterRunChangesItsField) {
    Driven d;
    d.clickRun();
    d.passes(20);
    d.s.reset();
    d.clickRun();
    d.passes(ModelRunSteps(0) + 1);  // the inner run's course, and the outer's next pass
    ASSERT_EQ(d.s.runsInProgress(), 1);
    ASSERT_TRUE(d.s.controls().slider);
    // The lab's choice, no part of the design, waits for the outer run.
    EXPECT_FALSE(d.s.choiceOpen());
    EXPECT_FALSE(d.s.setChoice({Particle::Alpha, 5000}));
    d.s.setSlider(kSliderMax);
    d.toTheEnd();
    EXPECT_NE(d.s.lastRunSteps(), ModelRunSteps(0));
}

TEST(Session, ChoiceIsTakenOnlyWhileTheSliderMayMove) {
    Driven d;
    const ApparatusChoice deuteron{Particle::Deuteron, 12000};
    d.clickRun();
    EXPECT_FALSE(d.s.setChoice(deuteron));
    EXPECT_EQ(d.s.choice(), ApparatusChoice{});
    d.s.stop();
    d.toTheEnd();
    EXPECT_TRUE(d.s.setChoice(deuteron));
    EXPECT_EQ(d.s.parameters().U, 12000.0f);
    EXPECT_EQ(d.s.parameters().qm, DataOf(Particle::Deuteron).qm);
    d.s.quit();
    EXPECT_FALSE(d.s.choiceOpen());
}

// QUIT under runs: each ends at its next look, shown as no end at all.
TEST(Session, QuitEndsEveryRunAndShowsNothingMore) {
    Driven d;
    d.clickRun();
    d.passes(10);
    d.s.reset();
    d.clickRun();
    d.passes(10);
    d.s.quit();
    EXPECT_EQ(d.toTheEnd(), 0);
    EXPECT_EQ(d.s.runsInProgress(), 0);
    EXPECT_EQ(d.view.ends, 0);
    // A start queued before the quit comes to nothing.
    Driven late;
    ASSERT_TRUE(late.s.run());
    late.s.quit();
    late.s.startRun();
    EXPECT_EQ(late.s.runsInProgress(), 0);
    EXPECT_EQ(late.view.passes, 0);
}

// A paced run follows the clock: a step is due each 1/rate seconds after
// the first look, however the looks fall.
TEST(Session, PaceFollowsTheClock) {
    Driven d;
    d.s.pace().setSpeed(RunPace::Speed::Fast);  // 5000 steps a second
    d.clickRun();
    EXPECT_EQ(d.toTheEnd(), 1);
    d.time.now += 100ms;
    EXPECT_EQ(d.toTheEnd(), 500);
    d.time.now += 1ms;
    EXPECT_EQ(d.toTheEnd(), 5);
    d.s.pace().setPaused(true);
    d.time.now += 1s;
    EXPECT_EQ(d.toTheEnd(), 0);
    // Going on after the pause does not catch up on it.
    d.s.pace().setPaused(false);
    EXPECT_EQ(d.toTheEnd(), 1);
    d.time.now += 10ms;
    EXPECT_EQ(d.toTheEnd(), 50);
}

// Paused, a step goes on at the run's speed until the proton has come out
// of the gap again, and pauses there.
TEST(Session, StepGoesToTheNextGapCrossing) {
    const ParameterSet p = ParametersAt(0);
    ParticleState proton = ReleasedProton(p);
    std::vector<int> crossings;  // steps to the end of each passage
    for (int steps = 1; !Escaped(p, proton); ++steps) {
        const Region region = StepProton(p, proton);
        if (EndsPassage(p, region, proton)) crossings.push_back(steps);
    }
    ASSERT_EQ(crossings.size(), 8u);

    Driven d;
    d.clickRun();
    d.passes(10);
    d.s.pace().setPaused(true);
    int made = 10;
    for (const int crossing : crossings) {
        d.s.pace().stepToNextCrossing();
        made += d.toTheEnd();
        EXPECT_EQ(made, crossing);
        EXPECT_TRUE(d.s.pace().paused());
    }
    // A step past the last crossing ends the run as usual.
    d.s.pace().stepToNextCrossing();
    d.toTheEnd();
    EXPECT_EQ(d.s.runsInProgress(), 0);
    EXPECT_EQ(d.s.lastRunSteps(), ModelRunSteps(0));
}

// What is said, and when: SAVE only once written, STOP with no run, RESET
// with RUN's turn, a run's start with its field and its end with its speed,
// and the hint that RESET starts a new one.
TEST(Session, NoticesSayWhatHappened) {
    using W = Notice::What;
    Driven d;
    d.view.saveFails = true;
    d.s.save();
    EXPECT_TRUE(d.view.said.empty());
    d.view.saveFails = false;
    d.s.save();
    d.s.stop();
    d.s.reset();
    d.clickRun();
    d.passes(300);  // past the first crossing
    d.s.stop();
    d.toTheEnd();
    const float speed = d.view.speed;
    const std::vector<Notice> expected = {{.what = W::PictureSaved, .fileName = "Helixar.jpeg"},
                                          {.what = W::NothingToStop},
                                          {.what = W::PictureCleared, .runOn = true},
                                          {.what = W::RunStarted, .B = 0.1f},
                                          {.what = W::Readout, .speed = speed},
                                          {.what = W::RunStopped, .speed = speed, .passages = 1},
                                          {.what = W::ResetStartsNewRun}};
    EXPECT_EQ(d.view.said, expected);
}

// During a run: the readout's name at most every half second, the progress
// every five seconds but never while held, one STOP for nested runs, and a
// step's crossing.
TEST(Session, RunNoticesKeepToTheirTimes) {
    using W = Notice::What;
    Driven d;
    const auto count = [&](W what) {
        return std::count_if(d.view.said.begin(), d.view.said.end(), [what](const Notice& n) { return n.what == what; });
    };
    d.s.pace().setSpeed(RunPace::Speed::Slowest);  // 250 steps a second
    d.clickRun();
    for (int frame = 0; frame < 12 * 60; ++frame) {  // twelve seconds of frames
        d.time.now += std::chrono::nanoseconds(1'000'000'000 / 60);
        d.toTheEnd();
        d.s.watch().framePresented();
    }
    EXPECT_EQ(count(W::Progress), 2);
    EXPECT_EQ(count(W::Readout), 24);
    d.s.pace().setPaused(true);
    for (int frame = 0; frame < 10 * 60; ++frame) {
        d.time.now += std::chrono::nanoseconds(1'000'000'000 / 60);
        d.s.watch().framePresented();
    }
    EXPECT_EQ(count(W::Progress), 2);
    // Held with nothing drawn, as the desktop is: the step that follows is
    // told by its crossing alone, not a progress of the same numbers first.
    d.time.now += 10s;

    d.s.pace().stepToNextCrossing();
    while (d.s.pace().stepping()) {
        d.time.now += 100ms;
        d.s.watch().framePresented();
        d.toTheEnd();
    }
    EXPECT_EQ(count(W::Progress), 2);
    ASSERT_EQ(d.view.said.back().what, W::Crossing);
    // The model's passages in the steps flown, the last of them just ended.
    const ParameterSet p = ParametersAt(0);
    ParticleState proton = ReleasedProton(p);
    std::size_t passages = 0;
    bool endedLast = false;
    for (long step = 0; step < d.s.stepsTaken(); ++step) {
        endedLast = EndsPassage(p, StepProton(p, proton), proton);
        passages += endedLast;
    }
    EXPECT_TRUE(endedLast);
    EXPECT_EQ(d.view.said.back().passages, passages);
    EXPECT_EQ(d.view.said.back().speed, ReadoutSpeed(proton));

    d.s.reset();
    d.clickRun();
    d.passes(1);
    d.s.stop();
    d.toTheEnd();
    EXPECT_EQ(count(W::RunStopped), 1);
    EXPECT_EQ(count(W::ResetStartsNewRun), 1);
}

// The desktop's way: a run in its own loop, one pass a look.
TEST(Session, RunInItsOwnLoopFliesTheSameCourse) {
    RecordingView view;
    Session s(view);
    s.showApparatus();
    ASSERT_TRUE(s.run());
    {
        Session::Run run(s);
        EXPECT_EQ(s.runsInProgress(), 1);
        while (run.goesOn()) run.pass();
        EXPECT_EQ(run.steps(), ModelRunSteps(0));
        EXPECT_FALSE(run.goesOn());
    }
    EXPECT_EQ(s.runsInProgress(), 0);
    EXPECT_EQ(view.ends, 1);
}

namespace {

// What the lab asks a run to fly, and the apparatus it takes.
struct FlownRow {
    const char* name;
    ApparatusChoice choice;
    GeneratorChoice generator;
};

GeneratorChoice Generated(Generator generator, float B, float d, double timeLimit, double detuning = 0,
                          bool relativistic = false) {
    GeneratorChoice g{.settings = {}, .B = B, .d = d};
    g.settings.generator = generator;
    g.settings.relativistic = relativistic;
    g.settings.timeLimit = timeLimit;
    if (detuning != 0) g.settings.frequency = (1 + detuning) * DataOf(Particle::Proton).qm * B / (2 * 3.141592653589793);
    return g;
}

const FlownRow kFlownTable[] = {
    {"InTune", {Particle::Proton, 5000}, Generated(Generator::Sinusoidal, 0.5f, 0.002f, 100e-6)},
    {"DetunedBy2Percent", {Particle::Proton, 5000}, Generated(Generator::Sinusoidal, 0.5f, 0.002f, 20e-6, 0.02)},
    {"DirectVoltage", {Particle::WindowProton, 5000}, Generated(Generator::Direct, 0, 0, 5e-6)},
    {"RelativisticSwitch", {Particle::Deuteron, 12000}, Generated(Generator::FollowsParticle, 0, 0, 100e-6, 0, true)},
};

// The run a session makes, as a watcher sees it at its end.
struct EndSeen : RunWatcher {
    std::vector<GapPassage> passages;
    std::optional<FlightEnd> end;
    std::size_t logged = 0;
    bool cyclotron = false;
    double flightSeconds = 0, energyKeV = 0;
    void runEnded(const RunView& run, RunEnd) override {
        cyclotron = run.cyclotron != nullptr;
        logged = run.passages.passages().size();
        flightSeconds = run.passages.FlightSeconds();
        energyKeV = run.passages.EnergyKeV(run.state);
        if (!run.cyclotron) return;
        passages = run.cyclotron->Passages();
        end = run.cyclotron->End();
    }
};

class GeneratorRuns : public testing::TestWithParam<FlownRow> {};

}  // namespace

// A run with any generator option flies the real cyclotron, step for step
// as the model's own flight of the same apparatus, and ends as it does.
TEST_P(GeneratorRuns, FlyTheRealCyclotron) {
    const FlownRow& row = GetParam();
    Driven d;
    ASSERT_TRUE(d.s.setChoice(row.choice));
    ASSERT_TRUE(d.s.setGenerator(row.generator));
    const ParameterSet p = d.s.parameters();
    EXPECT_EQ(p.B, row.generator.B > 0 ? row.generator.B : ParametersAt(0).B);
    EXPECT_EQ(p.d, row.generator.d > 0 ? row.generator.d : ParametersAt(0).d);
    ASSERT_EQ(CheckCyclotron(p, FlownSettings(p, row.generator)), CyclotronFault::None);

    CyclotronFlight flight(p, FlownSettings(p, row.generator));
    int steps = 0;
    std::vector<int> crossings;  // steps to each passage's end
    while (!flight.End()) {
        const Region region = flight.Step();
        ++steps;
        if (region == Region::Gap && flight.CurrentRegion() != Region::Gap) crossings.push_back(steps);
    }
    ASSERT_GE(crossings.size(), 2u);

    EndSeen seen;
    d.s.watch().add(seen);
    d.clickRun();
    // Step to the next crossing stops where the flight leaves the gap.
    d.passes(1);
    d.s.pace().setPaused(true);
    int made = 1;
    for (int i = 0; i < 2; ++i) {
        d.s.pace().stepToNextCrossing();
        made += d.toTheEnd();
        EXPECT_EQ(made, crossings[i]);
    }
    d.s.pace().setPaused(false);
    made += d.toTheEnd();
    d.s.watch().remove(seen);

    EXPECT_EQ(made, steps);
    EXPECT_EQ(d.s.lastRunSteps(), steps);
    EXPECT_EQ(d.view.ends, 1);
    ASSERT_TRUE(seen.cyclotron);
    EXPECT_EQ(seen.end, flight.End());
    ASSERT_EQ(seen.passages.size(), flight.Passages().size());
    EXPECT_EQ(seen.passages.back().energyV, flight.Passages().back().energyV);
    EXPECT_EQ(seen.passages.back().time, flight.Passages().back().time);
    // The lab's log times the flight by its own steps, and takes its energy
    // as the flight does, relativistic or not, to the float state's precision.
    EXPECT_NEAR(seen.flightSeconds / flight.State().t, 1, 1e-12);
    const double keV = flight.EnergyV() * DataOf(row.choice.particle).charge / 1000;
    EXPECT_NEAR(seen.energyKeV / keV, 1, 1e-5);
    // The lab's log counts the same passages, and one still in the gap.
    EXPECT_EQ(seen.logged, flight.Passages().size() + (flight.CurrentRegion() == Region::Gap ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Table, GeneratorRuns, testing::ValuesIn(kFlownTable),
                         [](const testing::TestParamInfo<FlownRow>& info) { return std::string(info.param.name); });

// Back at the default generator the run is the window's model again: in the
// window's apparatus with no apparatus of the lab's, else in the lab's, as
// helixar-orbit flies the model with --field, --gap and --radius.
TEST(Session, DefaultGeneratorFliesTheModel) {
    Driven d;
    ASSERT_TRUE(d.s.setGenerator(kFlownTable[0].generator));
    EXPECT_EQ(d.s.parameters().B, 0.5f);
    ASSERT_TRUE(d.s.setGenerator({}));
    EXPECT_EQ(d.s.parameters().B, ParametersAt(0).B);
    EXPECT_EQ(d.s.parameters().d, ParametersAt(0).d);
    EndSeen seen;
    d.s.watch().add(seen);
    d.clickRun();
    EXPECT_EQ(d.toTheEnd(), ModelRunSteps(0));
    d.s.watch().remove(seen);
    EXPECT_FALSE(seen.cyclotron);

    ASSERT_TRUE(d.s.setGenerator({.settings = {}, .B = 0.15f, .d = 0.002f, .R = 0.5f}));
    const ParameterSet lab = ParametersFor(0.15f, 5000, 0.002f, 0.5f, ParametersAt(0).qm);
    EXPECT_EQ(d.s.parameters().B, lab.B);
    EXPECT_EQ(d.s.parameters().d, lab.d);
    EXPECT_EQ(d.s.parameters().R, lab.R);
    EXPECT_EQ(d.s.parameters().r0, lab.r0);
    d.s.reset();
    d.s.watch().add(seen);
    d.clickRun();
    EXPECT_EQ(d.toTheEnd(), StepsToEscape(lab, kMostSteps).value_or(-1));
    d.s.watch().remove(seen);
    EXPECT_FALSE(seen.cyclotron);
}

// The lab's choice and its generator wait while a run is under way.
TEST(Session, GeneratorIsTakenOnlyBetweenRuns) {
    Driven d;
    d.clickRun();
    d.passes(5);
    EXPECT_FALSE(d.s.setGenerator(kFlownTable[0].generator));
    EXPECT_EQ(d.s.generator(), GeneratorChoice{});
    d.toTheEnd();
    EXPECT_TRUE(d.s.setGenerator(kFlownTable[0].generator));
}

namespace {

// The gap arrows' side at each pass, beside the particle's half.
struct ArrowsView : SessionView {
    long passes = 0, disagree = 0, up = 0, left = 0;
    void drawPass(const ParameterSet&, float xCm, float, float side) override {
        ++passes;
        if ((side > 0) != (xCm > 0)) ++disagree;
        if (side > 0) ++up;
        if (xCm < 0) ++left;
    }
};

}  // namespace

// The arrows show the field that is in the gap: under the window's rule it
// follows the particle's half; a generator in tune agrees with that but for
// its few degrees of phase, one 2% off drifts through every phase, and a
// direct voltage never turns.
TEST(Session, GapArrowsShowTheGeneratorsField) {
    struct Row {
        const char* name;
        ApparatusChoice choice;
        GeneratorChoice generator;
    };
    const Row rows[] = {
        {"model", {Particle::WindowProton, 5000}, {}},
        {"inTune", kFlownTable[0].choice, kFlownTable[0].generator},
        {"detuned", kFlownTable[1].choice, kFlownTable[1].generator},
        {"direct", kFlownTable[2].choice, kFlownTable[2].generator},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ArrowsView view;
        Session s{view, [] { return std::chrono::nanoseconds(1000s); }};
        s.showApparatus();
        ASSERT_TRUE(s.setChoice(row.choice));
        ASSERT_TRUE(s.setGenerator(row.generator));
        ASSERT_TRUE(s.run());
        s.startRun();
        while (s.heldRuns() > 0) s.advance([](int) { return false; });
        ASSERT_GT(view.passes, 1000);
        const double share = double(view.disagree) / double(view.passes);
        if (row.generator.settings.generator == Generator::FollowsParticle) {
            EXPECT_EQ(view.disagree, 0);
        } else if (row.generator.settings.generator == Generator::Direct) {
            EXPECT_GT(view.left, 0);
            EXPECT_EQ(view.up, view.passes);
        } else if (row.generator.settings.frequency == 0) {
            EXPECT_LT(share, 0.05);
        } else {
            EXPECT_GT(share, 0.25);
        }
    }
}

namespace {

struct EntryRow {
    const char* name;
    ApparatusEntry entry;
    double value;  // SI units
    EntryRefusal refusal;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
using E = ApparatusEntry;
using Why = EntryRefusal;

// The ranges the lab offers: 0.05 to 2 T, 2 mm to 4 cm, 10 cm to 1 m, both
// ends taken as typed.
const EntryRow kEntryTable[] = {
    {"fieldLeast", E::Field, 0.05, Why::None},         {"fieldMost", E::Field, 2, Why::None},
    {"fieldBelow", E::Field, 0.04, Why::BelowRange},   {"fieldAbove", E::Field, 2.01, Why::AboveRange},
    {"fieldZero", E::Field, 0, Why::BelowRange},       {"fieldNotANumber", E::Field, kNaN, Why::NotANumber},
    {"gapLeast", E::Gap, 0.002, Why::None},            {"gapMost", E::Gap, 0.04, Why::None},
    {"gapBelow", E::Gap, 0.001, Why::BelowRange},      {"gapAbove", E::Gap, 0.041, Why::AboveRange},
    {"gapInfinite", E::Gap, kInfinity, Why::NotANumber}, {"radiusLeast", E::Radius, 0.1, Why::None},
    {"radiusMost", E::Radius, 1, Why::None},           {"radiusBelow", E::Radius, 0.09, Why::BelowRange},
    {"radiusAbove", E::Radius, 1.01, Why::AboveRange}, {"radiusNegative", E::Radius, -0.3, Why::BelowRange},
};

class Entries : public testing::TestWithParam<EntryRow> {};

}  // namespace

TEST_P(Entries, AreCheckedAgainstTheirRange) {
    const EntryRow& row = GetParam();
    EXPECT_EQ(CheckEntry(row.entry, row.value), row.refusal);
}

INSTANTIATE_TEST_SUITE_P(Table, Entries, testing::ValuesIn(kEntryTable),
                         [](const testing::TestParamInfo<EntryRow>& info) { return std::string(info.param.name); });

// An entry sets its own part of the apparatus and keeps the rest; a field of
// 0 follows the slider again, and the lab's apparatus flies the window's
// model as helixar-orbit's --field, --gap and --radius do.
TEST(LabApparatus, EntriesSetTheirOwnPart) {
    GeneratorChoice g;
    EXPECT_EQ(EntryValue(g, E::Field), 0);
    EXPECT_EQ(EntryValue(g, E::Gap), ParametersAt(0).d);
    EXPECT_EQ(EntryValue(g, E::Radius), ParametersAt(0).R);
    g = WithEntry(WithEntry(WithEntry(g, E::Gap, 0.002f), E::Radius, 0.5f), E::Field, 0.5f);
    EXPECT_EQ(g, (GeneratorChoice{.settings = {}, .B = 0.5f, .d = 0.002f, .R = 0.5f}));
    EXPECT_FALSE(g.RealCyclotron());
    ParameterSet p = ParametersAt(3);
    ApplyGenerator(p, g);
    const ParameterSet expected = ParametersFor(0.5f, 5000, 0.002f, 0.5f, ParametersAt(0).qm);
    EXPECT_EQ(p.B, expected.B);
    EXPECT_EQ(p.d, expected.d);
    EXPECT_EQ(p.R, expected.R);
    EXPECT_EQ(p.r0, expected.r0);
    g = WithEntry(g, E::Field, 0);
    p = ParametersAt(3);
    ApplyGenerator(p, g);
    EXPECT_EQ(p.B, ParametersAt(3).B);
    EXPECT_EQ(p.r0, ReleaseRadius(p.qm, p.U, p.B));
}

namespace {

struct ApparatusRow {
    const char* name;
    ApparatusChoice choice;
    GeneratorChoice generator;
    EntryRefusal refusal;
};

GeneratorChoice Sine(float B, float d, float R) {
    GeneratorChoice g{.settings = {}, .B = B, .d = d, .R = R};
    g.settings.generator = Generator::Sinusoidal;
    return g;
}

// An alpha particle at 50 kV turns at rest on r0 = sqrt(U/qm)/B: 32 cm at
// the slider's 0.10 T, 1.6 cm at 2 T.
const ApparatusRow kApparatusTable[] = {
    {"windowApparatus", {}, {}, Why::None},
    {"alphaBeyondSmallDeesAtTheSlider", {Particle::Alpha, 50000}, {.settings = {}, .B = 0, .d = 0, .R = 0.1f},
     Why::StartsBeyondDees},
    {"alphaInsideAtTheLabsField", {Particle::Alpha, 50000}, {.settings = {}, .B = 2, .d = 0, .R = 0.1f}, Why::None},
    {"alphaBeyondInARealCyclotron", {Particle::Alpha, 50000}, Sine(0.1f, 0.002f, 0.1f), Why::StartsBeyondDees},
    {"protonInTune", {Particle::Proton, 5000}, Sine(0.5f, 0.002f, 0.3f), Why::None},
};

class LabApparatusChecks : public testing::TestWithParam<ApparatusRow> {};

}  // namespace

TEST_P(LabApparatusChecks, SayWhyARunCannotFly) {
    const ApparatusRow& row = GetParam();
    EXPECT_EQ(CheckLabApparatus(row.choice, row.generator), row.refusal);
}

INSTANTIATE_TEST_SUITE_P(Table, LabApparatusChecks, testing::ValuesIn(kApparatusTable),
                         [](const testing::TestParamInfo<ApparatusRow>& info) {
                             return std::string(info.param.name);
                         });
