#include "apparatus.h"
#include "generator_lab.h"
#include "lab_record.h"
#include "session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace helixar;

namespace {

constexpr double kC = 299792458;

struct QuietView : SessionView {
    void drawPass(const ParameterSet&, float, float, float) override {}
};

// A session flown to its ends as the page flies it, the lab watching.
struct Lab {
    QuietView view;
    Session s{view};
    LabRecord record;
    Lab() {
        s.watch().add(record);
        s.showApparatus();
    }
    ~Lab() { s.watch().remove(record); }
    // RUN, after RESET when it is off; passes < 0 flies to the end.
    void run(int passes = -1) {
        if (!s.controls().run) s.reset();
        if (s.run()) s.startRun();
        s.advance([passes](int n) { return passes >= 0 && n >= passes; });
    }
    void fly(ApparatusChoice choice, const GeneratorChoice& generator = {}) {
        if (!s.controls().run) s.reset();
        EXPECT_TRUE(s.setChoice(choice));
        EXPECT_TRUE(s.setGenerator(generator));
        run();
    }
};

GeneratorChoice RealCyclotron(float B, float R, bool relativistic, FieldProfile profile,
                              Generator generator = Generator::FollowsParticle) {
    GeneratorChoice g{.settings = {}, .B = B, .d = 0.002f, .R = R};
    g.settings.generator = generator;
    g.settings.relativistic = relativistic;
    g.settings.profile = profile;
    return g;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Texts of the test's own, one of them ordered as a translation may order it.
PassageTableTexts Texts() {
    return {.heading = "# heading",
            .run = "# %9 ns; %1 B=%2 U=%3 d=%4 R=%5 n=%6 E=%7 f=%8",
            .generator = "#   options: %1",
            .earlier = "# earlier:",
            .columns = "n,E,Ei,t,ti",
            .particles = {"wp", "p", "d", "a"}};
}

}  // namespace

// The energy at the dees' edge against its closed forms: classical
// q²B²R²/(2m), and for a real cyclotron flown with relativity the kinetic
// energy of momentum q·B(R)·R, B(R) = B·γ(R) in the isochronous field.
struct EdgeRow {
    const char* name;
    Particle particle;
    float B, R;
    bool real, relativistic;
    FieldProfile profile;
};

class EdgeEnergy : public testing::TestWithParam<EdgeRow> {};

TEST_P(EdgeEnergy, IsTheClosedForm) {
    const EdgeRow& row = GetParam();
    const ParticleData& particle = DataOf(row.particle);
    ParameterSet p = ParametersAt(0);
    p.qm = particle.qm;
    p.B = row.B;
    p.R = row.R;
    GeneratorSettings g;
    g.relativistic = row.relativistic;
    g.profile = row.profile;
    const double qm = particle.qm, B = row.B, R = row.R;
    const double beta = qm * B * R / kC;  // of the isochronous field's γ(R)
    const double edgeB = row.profile == FieldProfile::Isochronous ? B / std::sqrt(1 - beta * beta) : B;
    const double rest = kC * kC / qm;  // m·c² per charge, V
    const double pc = edgeB * R * kC;  // momentum·c per charge, V
    const double volts = row.relativistic ? std::hypot(pc, rest) - rest : qm * edgeB * edgeB * R * R / 2;
    const double keV = volts * particle.charge / 1000;
    const double edge = EdgeEnergyKeV(p, particle.charge, row.real ? &g : nullptr);
    EXPECT_NEAR(edge / keV, 1, 1e-9) << edge << " keV, not " << keV;
    if (row.relativistic && row.profile == FieldProfile::Isochronous) {  // (γ(R) − 1)·m·c² in all
        EXPECT_NEAR(edge / ((1 / std::sqrt(1 - beta * beta) - 1) * rest * particle.charge / 1000), 1, 1e-9);
    }
    if (row.relativistic && row.profile == FieldProfile::Uniform) {  // below the classical value
        EXPECT_LT(edge, EdgeEnergyKeV(p, particle.charge));
    }
    if (!row.real || (!row.relativistic && row.profile == FieldProfile::Uniform)) {  // exactly as the window's lab
        const double arc = double(p.qm) * p.B * p.R;
        EXPECT_EQ(edge, arc * arc / (2.0 * p.qm) * particle.charge / 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EdgeEnergy,
    testing::Values(
        EdgeRow{"WindowsProton", Particle::WindowProton, 0.1f, 0.3f, false, false, FieldProfile::Uniform},
        EdgeRow{"AlphaTwoCharges", Particle::Alpha, 0.2f, 0.3f, false, false, FieldProfile::Uniform},
        EdgeRow{"RealClassicalUniform", Particle::Proton, 0.5f, 0.3f, true, false, FieldProfile::Uniform},
        EdgeRow{"RelativisticUniform", Particle::Proton, 1.0f, 0.5f, true, true, FieldProfile::Uniform},
        EdgeRow{"RelativisticIsochronous", Particle::Proton, 1.0f, 0.5f, true, true, FieldProfile::Isochronous},
        EdgeRow{"RelativisticIsochronousDeuteron", Particle::Deuteron, 2.0f, 1.0f, true, true,
                FieldProfile::Isochronous},
        EdgeRow{"ClassicalIsochronous", Particle::Proton, 1.0f, 0.5f, true, false, FieldProfile::Isochronous}),
    [](const testing::TestParamInfo<EdgeRow>& info) { return std::string(info.param.name); });

// "It left from its last arc at r = …, inside R = …": r, shown with the
// decimals the record gives, reads below the whole R, and with one where
// one is enough.
struct LastArcRow {
    const char* name;
    double radiusCm, deeRadiusCm;
    int decimals;
};

class LastArcDecimals : public testing::TestWithParam<LastArcRow> {};

TEST_P(LastArcDecimals, ReadBelowTheDees) {
    const LastArcRow& row = GetParam();
    const int decimals = LabRecord::LastArcDecimals(row.radiusCm, row.deeRadiusCm);
    EXPECT_EQ(decimals, row.decimals);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.*f", decimals, row.radiusCm);
    EXPECT_LT(std::strtod(shown, nullptr), row.deeRadiusCm) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LastArcDecimals,
    testing::Values(LastArcRow{"WellInside", 27.43, 30, 1}, LastArcRow{"JustBelowATenth", 29.94, 30, 1},
                    LastArcRow{"RoundsToR", 29.97, 30, 2}, LastArcRow{"RoundsToRTwice", 29.996, 30, 3},
                    LastArcRow{"LargeDees", 99.99996, 100, 5}, LastArcRow{"SmallDees", 9.96, 10, 2}),
    [](const testing::TestParamInfo<LastArcRow>& info) { return std::string(info.param.name); });

// The lab's numbers at a run's end, for a few apparatus: the run's own,
// and below the energy at the dees' edge on an arc inside them, as the lab
// says a run that left ends.
struct NumbersRow {
    const char* name;
    ApparatusChoice choice;
    GeneratorChoice generator;
    EdgeFormula formula;
    bool belowEdge = true;
};

class LabNumbersAtTheEnd : public testing::TestWithParam<NumbersRow> {};

TEST_P(LabNumbersAtTheEnd, AreTheRunsOwn) {
    const NumbersRow& row = GetParam();
    Lab lab;
    lab.fly(row.choice, row.generator);
    ASSERT_TRUE(lab.record.finished());
    const FinishedRun& run = *lab.record.finished();
    const LabNumbers& n = run.numbers;
    EXPECT_EQ(lab.record.numbers(), n);
    EXPECT_EQ(run.generator.has_value(), row.generator.RealCyclotron());
    const ParameterSet& p = run.passages.parameters();
    const double qm = p.qm, B = p.B;
    EXPECT_EQ(n.passages, int(run.passages.passages().size()));
    EXPECT_GE(n.passages, 2);
    EXPECT_NEAR(n.frequency, qm * B / (2 * std::numbers::pi), 1e-6 * n.frequency);
    EXPECT_NEAR(n.idealHalfTurnNs, std::numbers::pi / (qm * B) * 1e9, 1e-9 * n.idealHalfTurnNs);
    EXPECT_EQ(n.deeRadius, double(p.R));
    EXPECT_EQ(n.edgeFormula, row.formula);
    EXPECT_EQ(n.edgeKeV, EdgeEnergyKeV(p, DataOf(row.choice.particle).charge, run.generator ? &*run.generator : nullptr));
    // Left from an arc inside the dees, with less than the edge's energy,
    // yet more than the passage before the last gave; the window's wide gap
    // may throw a heavy particle past the edge, and then nothing says it
    // left below.
    EXPECT_EQ(lab.record.endedBelowEdge(), row.belowEdge);
    if (!row.belowEdge) {
        EXPECT_GT(n.radius, n.deeRadius);
        return;
    }
    EXPECT_LT(n.radius, n.deeRadius);
    EXPECT_LT(n.energyKeV, n.edgeKeV);
    const double lastGain = n.energyKeV - run.passages.EnergyKeV(run.passages.passages()[std::size_t(n.passages) - 2]);
    EXPECT_GT(n.energyKeV, n.edgeKeV - 2.5 * lastGain) << n.energyKeV << " keV, edge " << n.edgeKeV;
    if (!row.generator.RealCyclotron()) {
        EXPECT_EQ(n.flightTime, lab.s.lastRunSteps() * dt);
        EXPECT_NEAR(n.radius / OrbitRadius(p, {0, 0, float(n.speed), 0}), 1, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LabNumbersAtTheEnd,
    testing::Values(
        NumbersRow{"WindowsProton", {}, {}, EdgeFormula::Classical},
        NumbersRow{"DeuteronAt10kV", {Particle::Deuteron, 10000}, {}, EdgeFormula::Classical},
        NumbersRow{"AlphaAt20kVPastTheEdge", {Particle::Alpha, 20000}, {}, EdgeFormula::Classical, false},
        NumbersRow{"AlphaAt5kV", {Particle::Alpha, 5000}, {}, EdgeFormula::Classical},
        NumbersRow{"RelativisticUniform", {Particle::Proton, 20000},
                   RealCyclotron(1, 0.1f, true, FieldProfile::Uniform), EdgeFormula::Relativistic},
        NumbersRow{"RelativisticIsochronous", {Particle::Proton, 20000},
                   RealCyclotron(1, 0.1f, true, FieldProfile::Isochronous), EdgeFormula::RelativisticEdgeField}),
    [](const testing::TestParamInfo<NumbersRow>& info) { return std::string(info.param.name); });

// Under a direct voltage the proton drifts out along the gap on arcs far
// narrower than the dees: nothing says it left from its last arc.
TEST(LabRecord, DirectVoltageLeavesWithoutTheLastArcNote) {
    Lab lab;
    lab.fly({Particle::Proton, 5000}, RealCyclotron(0.5f, 0.3f, false, FieldProfile::Uniform, Generator::Direct));
    const LabNumbers& n = *lab.record.numbers();
    const FinishedRun& run = *lab.record.finished();
    CyclotronFlight flight(run.passages.parameters(), *run.generator);
    flight.Run();
    ASSERT_EQ(flight.End(), FlightEnd::Left);
    EXPECT_LT(n.energyKeV, n.edgeKeV / 100);
    EXPECT_LT(2 * n.radius, n.deeRadius);
    EXPECT_FALSE(lab.record.endedBelowEdge());
}

// A real cyclotron's orbit radius is γ·m·v/(q·B) where it runs: in the
// isochronous field, m·v/(q·B) with the field at the centre.
TEST(LabRecord, RelativisticRadiusIsTheOrbits) {
    for (const FieldProfile profile : {FieldProfile::Uniform, FieldProfile::Isochronous}) {
        Lab lab;
        lab.fly({Particle::Proton, 20000}, RealCyclotron(1, 0.1f, true, profile));
        const LabNumbers& n = *lab.record.numbers();
        const double v = n.speed, qm = DataOf(Particle::Proton).qm;
        const double gamma = 1 / std::sqrt(1 - v * v / (kC * kC));
        const double expected = profile == FieldProfile::Uniform ? gamma * v / qm : v / qm;
        EXPECT_NEAR(n.radius / expected, 1, 1e-6) << int(profile);
    }
}

// The run followed is kept once the next starts, with its numbers and
// points; a run inside it is followed instead, and the outer one, going
// on after it, is not followed again.
TEST(LabRecord, KeepsTheRunFollowedWhenAnotherStarts) {
    Lab lab;
    lab.run();
    const FinishedRun first = *lab.record.finished();
    EXPECT_TRUE(lab.record.kept().runs().empty());
    ASSERT_TRUE(lab.s.setChoice({Particle::Deuteron, 10000}));
    lab.run(3000);  // under way, a few passages flown
    ASSERT_EQ(lab.record.kept().runs().size(), 1u);
    const KeptRun& kept = lab.record.kept().runs().front();
    EXPECT_EQ(kept.numbers, first.numbers);
    EXPECT_EQ(kept.energyKeV.size(), first.passages.passages().size());
    EXPECT_EQ(kept.particle, Particle::WindowProton);
    EXPECT_EQ(lab.record.followed(), 1);
    lab.s.watch().framePresented();
    const int outerPassages = lab.record.numbers()->passages;
    EXPECT_GT(outerPassages, 0);

    // RUN inside it: the outer run so far is kept, the inner one followed.
    lab.s.reset();
    lab.run(10);
    EXPECT_EQ(lab.record.followed(), 2);
    ASSERT_EQ(lab.record.kept().runs().size(), 2u);
    EXPECT_EQ(lab.record.kept().runs().front().numbers.passages, outerPassages);
    EXPECT_EQ(lab.record.kept().runs().front().particle, Particle::Deuteron);
    lab.s.advance([&](int) { return lab.s.runsInProgress() == 1; });  // the inner to its end
    EXPECT_EQ(lab.record.followed(), 0);
    ASSERT_TRUE(lab.record.finished());
    const LabNumbers inner = lab.record.finished()->numbers;
    EXPECT_EQ(*lab.record.numbers(), inner);
    // The outer goes on from where it was, unfollowed.
    lab.s.advance([](int n) { return n >= 100; });
    lab.s.watch().framePresented();
    lab.s.advance([](int) { return false; });
    EXPECT_EQ(lab.s.runsInProgress(), 0);
    EXPECT_EQ(*lab.record.numbers(), inner);
    EXPECT_EQ(lab.record.finished()->numbers, inner);
    EXPECT_EQ(lab.record.kept().runs().size(), 2u);

    // A run stopped before its first step is not kept.
    lab.s.reset();
    if (lab.s.run()) {
        lab.s.stop();
        lab.s.startRun();
    }
    lab.s.advance([](int) { return false; });
    EXPECT_EQ(lab.record.kept().runs().size(), 3u);
    lab.run();
    EXPECT_EQ(lab.record.kept().runs().size(), 3u);
    EXPECT_EQ(lab.record.kept().keptSoFar(), 3);
    lab.record.clearKept();
    EXPECT_TRUE(lab.record.kept().runs().empty());
    EXPECT_EQ(lab.record.kept().keptSoFar(), 3);
}

// Each kept run keeps its mark while it is kept; no two share one, the
// oldest goes beyond four, the newest first.
TEST(LabRecord, KeptRunsKeepTheirMarks) {
    KeptRuns kept;
    std::vector<std::pair<int, int>> seen;  // run, mark
    for (int run = 0; run < 9; ++run) {
        KeptRun k;
        k.p.U = float(run);
        kept.keep(k);
        if (run == 5) kept.clear();
        std::set<int> marks;
        for (const KeptRun& k : kept.runs()) {
            marks.insert(k.mark);
            for (const auto& [r, mark] : seen)
                if (r == int(k.p.U)) {
                    EXPECT_EQ(k.mark, mark) << "run " << r;
                }
            seen.emplace_back(int(k.p.U), k.mark);
        }
        EXPECT_EQ(marks.size(), kept.runs().size());
        EXPECT_LE(kept.runs().size(), KeptRuns::kMost);
        if (!kept.runs().empty()) {
            EXPECT_EQ(int(kept.runs().front().p.U), run);
            EXPECT_LT(*marks.rbegin(), int(KeptRuns::kMost));
        }
    }
    EXPECT_EQ(kept.runs().size(), 3u);  // three since the clear
}

// The table: what was flown, the earlier runs kept, the header and a row a
// passage, numbers in the C locale, the texts wherever a translation puts
// their values.
TEST(PassageTable, SaysWhatWasFlownAndListsThePassages) {
    Lab lab;
    lab.fly({Particle::WindowProton, 5000});
    lab.fly({Particle::Deuteron, 10000});
    const FinishedRun& run = *lab.record.finished();
    const std::vector<std::string> lines = Lines(PassageTable(Texts(), run, lab.record.kept()));
    const LabNumbers& n = run.numbers;
    const LabNumbers& earlier = lab.record.kept().runs().front().numbers;
    const auto line = [](const LabNumbers& n, const char* flown) {
        char text[200];
        std::snprintf(text, sizeof text, "# %.1f ns; %s n=%d E=%.3f f=%.4f", n.flightTime * 1e9, flown, n.passages,
                      n.energyKeV, n.frequency / 1e6);
        return std::string(text);
    };
    ASSERT_EQ(lines.size(), 5 + run.passages.passages().size());
    EXPECT_EQ(lines[0], "# heading");
    EXPECT_EQ(lines[1], line(n, "d B=0.10 U=10000 d=4 R=30"));
    EXPECT_EQ(lines[2], "# earlier:");
    EXPECT_EQ(lines[3], line(earlier, "wp B=0.10 U=5000 d=4 R=30"));
    EXPECT_EQ(lines[4], "n,E,Ei,t,ti");
    EXPECT_EQ(lines[5].substr(0, 2), "1,");
    for (std::size_t i = 0; i < run.passages.passages().size(); ++i) {
        const Passage& g = run.passages.passages()[i];
        char row[200];
        if (g.completeTurn)
            std::snprintf(row, sizeof row, "%zu,%.6f,%.6f,%.1f,%.3f", i + 1, run.passages.EnergyKeV(g), g.idealKeV,
                          PassageLog::HalfTurnNs(g), run.passages.IdealHalfTurnNs());
        else
            std::snprintf(row, sizeof row, "%zu,%.6f,%.6f,,%.3f", i + 1, run.passages.EnergyKeV(g), g.idealKeV,
                          run.passages.IdealHalfTurnNs());
        EXPECT_EQ(lines[5 + i], row);
    }
    // The last passage left the dees: no half-turn.
    EXPECT_FALSE(run.passages.passages().back().completeTurn);
    EXPECT_EQ(ExportName(run, "csv"), "helixar-deuteron-0.10T-10000V.csv");
}

// A real cyclotron's run says its generator as helixar-orbit takes it, with
// the apparatus it flew.
TEST(PassageTable, RealCyclotronSaysItsGenerator) {
    Lab lab;
    GeneratorChoice g = RealCyclotron(1, 0.1f, true, FieldProfile::Isochronous, Generator::Sinusoidal);
    g.settings.timeLimit = 20e-6;
    lab.fly({Particle::Proton, 20000}, g);
    const FinishedRun& run = *lab.record.finished();
    ASSERT_TRUE(run.generator);
    const std::vector<std::string> lines = Lines(PassageTable(Texts(), run));
    ASSERT_GT(lines.size(), 3u);
    EXPECT_NE(lines[1].find(" p B=1.00 U=20000 d=0.2 R=10 "), std::string::npos) << lines[1];
    char options[200];
    std::snprintf(options, sizeof options,
                  "#   options: --generator sine --frequency %.10g --phase 0 --relativistic "
                  "--field-profile isochronous --time-limit 2e-05",
                  run.generator->frequency);
    EXPECT_EQ(lines[2], options);
    EXPECT_NEAR(run.generator->frequency, DataOf(Particle::Proton).qm / (2 * std::numbers::pi), 1);
    EXPECT_EQ(lines[3], "n,E,Ei,t,ti");
    EXPECT_EQ(ExportName(run, "svg"), "helixar-proton-1.00T-20000V.svg");
}

TEST(PassageTable, OrbitOptionsNameEverySetting) {
    const auto options = [](auto set) {
        GeneratorSettings g;
        set(g);
        return OrbitOptions(g);
    };
    EXPECT_EQ(options([](GeneratorSettings& g) { g.relativistic = true; }), "--generator follow --relativistic");
    EXPECT_EQ(options([](GeneratorSettings& g) { g.generator = Generator::Direct; g.timeLimit = 5e-6; }),
              "--generator dc --time-limit 5e-06");
    EXPECT_EQ(options([](GeneratorSettings& g) {
                  g.generator = Generator::Sinusoidal;
                  g.frequency = 15244795.25;
                  g.phaseDeg = -90;
                  g.programme = FrequencyProgramme::Synchro;
              }),
              "--generator sine --frequency 15244795.25 --phase -90 --frequency-programme synchro");
}

// Values go where the pattern's numbers say; anything else stays as written.
TEST(PassageTable, FilledPutsValuesByNumber) {
    struct Case {
        const char* pattern;
        const char* filled;
    };
    for (const Case& c : {Case{"%1 %2 %3", "a b c"}, Case{"%3, %1 (%2)", "c, a (b)"}, Case{"100% %1", "100% a"},
                          Case{"%0 %4 %", "%0 %4 %"}, Case{"%1%1", "aa"}, Case{"", ""}})
        EXPECT_EQ(Filled(c.pattern, {"a", "b", "c"}), c.filled) << c.pattern;
    EXPECT_EQ(FixedPoint(0.05, 1), "0.1");  // as printf rounds 0.05000000000000000277
    EXPECT_EQ(FixedPoint(-1.5, 0), "-2");
}

// A real cyclotron's run is kept with the phase it flew at each passage, so
// that In tune can be drawn beside 2% off; the window's model keeps none.
TEST(LabRecord, KeepsTheGeneratorPhasesEachRunFlew) {
    // The phases at each crossing of the gap's middle, as each flight's
    // own passages have them at its end.
    struct Flown : RunWatcher {
        std::vector<std::vector<double>> phases;
        void runEnded(const RunView& run, RunEnd) override {
            std::vector<double>& flown = phases.emplace_back();
            if (run.cyclotron)
                for (const GapPassage& g : run.cyclotron->Passages())
                    if (g.phaseDeg) flown.push_back(*g.phaseDeg);
        }
    } flown;
    Lab lab;
    lab.s.watch().add(flown);
    SessionGenerators host(lab.s);
    GeneratorLab generators(host);
    for (const GeneratorPreset preset : {GeneratorPreset::InTune, GeneratorPreset::OutOfTune}) {
        if (!lab.s.controls().run) lab.s.reset();
        ASSERT_EQ(generators.apply(preset), GeneratorRefusal::None);
        lab.run();
    }
    ASSERT_EQ(flown.phases.size(), 2u);
    const std::vector<double> inTune = flown.phases[0];
    const std::vector<double> off = flown.phases[1];
    ASSERT_GT(inTune.size(), 80u);
    ASSERT_FALSE(off.empty());
    ASSERT_NE(inTune, off);
    ASSERT_EQ(lab.record.kept().runs().size(), 1u);
    const KeptRun& kept = lab.record.kept().runs().front();
    ASSERT_TRUE(kept.generator);
    EXPECT_EQ(kept.generator->frequency, CyclotronFrequency(kept.p));  // the one in tune
    EXPECT_EQ(kept.phaseDeg, inTune);
    EXPECT_EQ(lab.record.phaseDeg(), off);

    // The window's model after them: the 2% off run kept with its phases,
    // and the window's own run kept later with none.
    lab.s.reset();
    ASSERT_EQ(generators.take({}), GeneratorRefusal::None);
    lab.run();
    EXPECT_TRUE(lab.record.phaseDeg().empty());
    lab.run();
    ASSERT_EQ(lab.record.kept().runs().size(), 3u);
    EXPECT_TRUE(lab.record.kept().runs()[0].phaseDeg.empty());
    EXPECT_FALSE(lab.record.kept().runs()[0].generator);
    EXPECT_EQ(lab.record.kept().runs()[1].phaseDeg, off);
    EXPECT_EQ(lab.record.kept().runs()[2].phaseDeg, inTune);
    lab.s.watch().remove(flown);
}

// A lab opened during a run follows it to its end, keeping nothing.
TEST(LabRecord, OpenedDuringARunFollowsIt) {
    QuietView view;
    Session s(view);
    s.showApparatus();
    if (s.run()) s.startRun();
    s.advance([](int n) { return n >= 3000; });
    LabRecord record;
    s.watch().add(record);
    record.follow(*s.watch().shown());
    EXPECT_EQ(record.followed(), 1);
    EXPECT_GT(record.numbers()->passages, 0);
    s.advance([](int) { return false; });
    s.watch().remove(record);
    ASSERT_TRUE(record.finished());
    EXPECT_EQ(record.finished()->steps, s.lastRunSteps());
    EXPECT_EQ(record.numbers()->passages, 8);
    EXPECT_TRUE(record.kept().runs().empty());
}
