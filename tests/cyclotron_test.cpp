// The real cyclotron's integrator against the closed forms of a cyclotron
// with a generator.

#include "apparatus.h"
#include "cyclotron.h"
#include "particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

namespace helixar {
namespace {

constexpr double kPi = std::numbers::pi;
const float kProton = DataOf(Particle::Proton).qm;

double RestEnergyV() { return kSpeedOfLight * kSpeedOfLight / double(kProton); }

double InTune(const ParameterSet& p) { return double(p.qm) * p.B / (2 * kPi); }

GeneratorSettings Sine(const ParameterSet& p, double detuning, double phaseDeg, double timeLimit = 100e-6) {
    GeneratorSettings g;
    g.generator = Generator::Sinusoidal;
    g.frequency = InTune(p) * (1 + detuning);
    g.phaseDeg = phaseDeg;
    g.timeLimit = timeLimit;
    return g;
}

std::vector<GapPassage> Flown(const ParameterSet& p, const GeneratorSettings& g) {
    CyclotronFlight flight(p, g);
    flight.Run();
    return flight.Passages();
}

double Highest(const std::vector<GapPassage>& passages) {
    double most = 0;
    for (const GapPassage& g : passages) most = std::max(most, g.energyV);
    return most;
}

// Degrees from b to a, the short way round.
double PhaseApart(double a, double b) {
    double d = std::fmod(a - b + 540, 360.0) - 180;
    return d <= -180 ? d + 360 : d;
}

struct TuneCase {
    const char* name;
    float B, U, d, R;
    double phaseDeg;
    double settlesAt;  // the phase from the accelerating peak: a field down at the release pushes down
    friend std::ostream& operator<<(std::ostream& out, const TuneCase& c) { return out << c.name; }
};

class InTuneTest : public ::testing::TestWithParam<TuneCase> {};

// A thin gap in B at q·B/(2π·m): the phase settles a few degrees behind φ₀
// after the slow first passage and stays; the orbit grows to the dees'
// edge, where the energy is q²B²R²/(2m).
TEST_P(InTuneTest, KeepsItsPhaseAndLeavesAtTheEdgesEnergy) {
    const TuneCase c = GetParam();
    const ParameterSet p = ParametersFor(c.B, c.U, c.d, c.R, kProton);
    CyclotronFlight flight(p, Sine(p, 0, c.phaseDeg));
    flight.Run();
    ASSERT_EQ(flight.End(), FlightEnd::Left);
    const std::vector<GapPassage>& passages = flight.Passages();
    ASSERT_GT(passages.size(), 50u);
    EXPECT_NEAR(*passages[0].phaseDeg, c.settlesAt, 1e-9);
    for (std::size_t n = 1; n < passages.size(); ++n) {
        ASSERT_TRUE(passages[n].phaseDeg) << n + 1;
        const double lag = PhaseApart(*passages[n].phaseDeg, c.settlesAt);
        EXPECT_GT(lag, 0) << "passage " << n + 1;
        EXPECT_LT(lag, 8) << "passage " << n + 1;
    }
    const double edge = double(p.qm) * p.B * p.B * p.R * p.R / 2;  // V
    EXPECT_NEAR(passages.back().energyV / edge, 1, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Generator, InTuneTest,
    ::testing::Values(TuneCase{"peak", 0.5f, 5000, 0.002f, 0.3f, 0, 0},
                      TuneCase{"before_the_peak", 0.5f, 5000, 0.002f, 0.3f, -30, -30},
                      TuneCase{"field_down_at_release", 0.5f, 5000, 0.002f, 0.3f, 180, 0},
                      TuneCase{"strong_field_high_voltage", 1.5f, 20000, 0.003f, 0.2f, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class DetunedTest : public ::testing::TestWithParam<double> {};

// Off by δ the generator gains 180°·δ on the particle at every passage; the
// energy, about q·U·Σ cos φₙ, peaks where the phase passes ±90° and falls
// back, and the particle never reaches the edge.
TEST_P(DetunedTest, PhaseSlipsAndEnergyPeaksAtNinetyDegrees) {
    const double delta = GetParam();
    const ParameterSet p = ParametersFor(0.5f, 5000, 0.002f, 0.3f, kProton);
    CyclotronFlight flight(p, Sine(p, delta, 0, 20e-6));
    flight.Run();
    EXPECT_EQ(flight.End(), FlightEnd::TimeLimit);
    EXPECT_EQ(flight.State().t, 20e-6);
    const std::vector<GapPassage>& passages = flight.Passages();

    const double slip = (*passages[12].phaseDeg - *passages[2].phaseDeg) / 10;
    EXPECT_NEAR(slip / (180 * delta), 1, 0.03);

    const auto peak = std::max_element(passages.begin(), passages.begin() + 100,
                                       [](const auto& a, const auto& b) { return a.energyV < b.energyV; });
    EXPECT_NEAR(std::fabs(*peak->phaseDeg), 90, std::fabs(180 * delta));
    EXPECT_LT(passages[std::size_t(1 / std::fabs(delta))].energyV, peak->energyV / 4);
    EXPECT_LT(Highest(passages), double(p.qm) * p.B * p.B * p.R * p.R / 2 / 4);
}

INSTANTIATE_TEST_SUITE_P(Generator, DetunedTest, ::testing::Values(0.02, -0.02, 0.01),
                         [](const auto& info) {
                             return std::string(info.param > 0 ? "fast_" : "slow_") +
                                    std::to_string(int(std::round(std::fabs(info.param) * 100))) + "pct";
                         });

struct DirectCase {
    const char* name;
    float B, U, d, R;
    friend std::ostream& operator<<(std::ostream& out, const DirectCase& c) { return out << c.name; }
};

class DirectVoltageTest : public ::testing::TestWithParam<DirectCase> {};

// A direct voltage gives q·U/2 on the way out of the gap and takes it back
// on the way in: the particle never gains more, and walks along the gap
// one orbit's width a passage until it leaves the dees there.
TEST_P(DirectVoltageTest, NeverPassesHalfTheVoltageAndDriftsAlongTheGap) {
    const DirectCase c = GetParam();
    const ParameterSet p = ParametersFor(c.B, c.U, c.d, c.R, kProton);
    GeneratorSettings g;
    g.generator = Generator::Direct;
    CyclotronFlight flight(p, g);
    // A step's worth: the work the gap's field can do in one of the gap's
    // steps at the speed of q·U/2.
    const double speed = std::sqrt(double(p.qm) * p.U);
    const double stepsWorth = double(p.U) / p.d * speed * flight.StepLength() / CyclotronFlight::kGapSteps;
    std::vector<double> exits;
    double most = 0;
    while (!flight.End()) {
        const Region taken = flight.Step();
        most = std::max(most, flight.EnergyV());
        if (taken == Region::Gap && flight.CurrentRegion() != Region::Gap) exits.push_back(flight.State().x);
    }
    EXPECT_EQ(flight.End(), FlightEnd::Left);
    EXPECT_LE(most, double(p.U) / 2 + stepsWorth);
    EXPECT_GT(most, double(p.U) / 2 * 0.999);
    ASSERT_GE(exits.size(), 3u);
    for (std::size_t n = 1; n < exits.size(); ++n) EXPECT_LT(exits[n], exits[n - 1] - p.r0) << n;
    EXPECT_LT(exits.back(), -p.R / 2);
}

INSTANTIATE_TEST_SUITE_P(Generator, DirectVoltageTest,
                         ::testing::Values(DirectCase{"thin_gap", 0.5f, 5000, 0.002f, 0.3f},
                                           DirectCase{"the_windows_gap", 0.1f, 5000, 0.04f, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BoundCase {
    const char* name;
    Generator generator;
    float B, U, d;
    double timeLimit, mostSteps;
    CyclotronFault fault;
    friend std::ostream& operator<<(std::ostream& out, const BoundCase& c) { return out << c.name; }
};

class StepBoundTest : public ::testing::TestWithParam<BoundCase> {};

// The bound holds for the steps a flight takes, the gap's finer ones too: a
// weak direct voltage keeps the particle in the gap for the whole time limit.
TEST_P(StepBoundTest, CountsTheGapsSteps) {
    const BoundCase c = GetParam();
    const ParameterSet p = ParametersFor(c.B, c.U, c.d, 0.3f, kProton);
    GeneratorSettings g = Sine(p, 0, 0, c.timeLimit);
    g.generator = c.generator;
    EXPECT_EQ(CheckCyclotron(p, g, c.mostSteps), c.fault);
}

// The thin gap in tune leaves after 244 579 steps, 1.42e-5 s.
INSTANTIATE_TEST_SUITE_P(
    Generator, StepBoundTest,
    ::testing::Values(
        BoundCase{"lingers_in_the_gap", Generator::Direct, 0.1f, 1e-6f, 0.04f, 1e-5, 1e5, CyclotronFault::TooManySteps},
        BoundCase{"leaves_within", Generator::Sinusoidal, 0.5f, 5000, 0.002f, 1.5e-5, 3e5, CyclotronFault::None},
        BoundCase{"leaves_past_it", Generator::Sinusoidal, 0.5f, 5000, 0.002f, 1.5e-5, 2.4e5,
                  CyclotronFault::TooManySteps}),
    [](const auto& info) { return std::string(info.param.name); });

struct RelativityCase {
    const char* name;
    double phaseDeg;  // φ₀
    double highestMeV;  // the highest energy the first rise reaches, as a class is told it
    friend std::ostream& operator<<(std::ostream& out, const RelativityCase& c) { return out << c.name; }
};

class RelativityTest : public ::testing::TestWithParam<RelativityCase> {};

// At a fixed q·B/(2π·m) the phase slips by π·(γ − 1) a half-turn, so that
// T²/2 = (q·U·m·c²/π)(sin φ − sin φ₁): the energy peaks where φ passes 90°,
// at √(2·q·U·m·c²·(1 − sin φ₁)/π), φ₁ the phase after the first passage.
TEST_P(RelativityTest, EnergyPeaksAtTheSlipsBound) {
    const RelativityCase c = GetParam();
    const ParameterSet p = ParametersFor(1, 5000, 0.002f, 0.5f, kProton);
    GeneratorSettings g = Sine(p, 0, c.phaseDeg, 30e-6);
    g.relativistic = true;
    const std::vector<GapPassage> passages = Flown(p, g);
    const double first = *passages[1].phaseDeg;
    EXPECT_GT(first, c.phaseDeg);
    EXPECT_LT(first, c.phaseDeg + 30);

    // The first rise: up to where the phase has passed 90° and the energy is falling.
    std::size_t end = 1;
    while (end < passages.size() && *passages[end].phaseDeg < 120) ++end;
    ASSERT_LT(end, passages.size());
    double peak = 0;
    for (std::size_t n = 0; n < end; ++n) peak = std::max(peak, passages[n].energyV);
    const double bound =
        std::sqrt(2 * double(p.U) * RestEnergyV() * (1 - std::sin(first * kPi / 180)) / kPi);
    EXPECT_NEAR(peak / bound, 1, 0.01);
    EXPECT_NEAR(peak / 1e6, c.highestMeV, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Generator, RelativityTest,
                         ::testing::Values(RelativityCase{"peak", 0, 1.63}, RelativityCase{"rising_zero", -90, 2.40}),
                         [](const auto& info) { return std::string(info.param.name); });

// A generator thousands of times faster than the revolution only shakes the
// particle where it was released: from rest at the peak of E·cos(ω·t) its
// speed is q·E·sin(ω·t)/(m·ω), so its energy per charge reaches
// q·E²/(2·m·ω²) and it never crosses the gap. The gap's steps follow the
// generator, so that halving them changes nothing.
TEST(FastGeneratorTest, OnlyShakesTheParticle) {
    const ParameterSet p = ParametersFor(0.001f, 1, 0.04f, 0.3f, kProton);
    GeneratorSettings g = Sine(p, 0, 0, 10e-6);
    g.frequency = 76e6;
    ASSERT_GT(g.frequency / InTune(p), 4000);
    ASSERT_EQ(CheckCyclotron(p, g), CyclotronFault::None);
    const auto highest = [&p](const GeneratorSettings& settings) {
        CyclotronFlight flight(p, settings);
        double most = 0;
        while (!flight.End()) {
            flight.Step();
            most = std::max(most, flight.EnergyV());
        }
        EXPECT_EQ(flight.End(), FlightEnd::TimeLimit);
        EXPECT_TRUE(flight.Passages().empty());
        return most;
    };
    const double omega = 2 * kPi * g.frequency;
    const double field = double(p.U) / p.d;
    const double coarse = highest(g);
    EXPECT_NEAR(coarse / (double(p.qm) * field * field / (2 * omega * omega)), 1, 0.01);
    g.stepsPerTurn *= 2;
    EXPECT_NEAR(highest(g) / coarse, 1, 1e-3);
}

struct CureCase {
    const char* name;
    Generator generator;
    FieldProfile profile;
    FrequencyProgramme programme;
    friend std::ostream& operator<<(std::ostream& out, const CureCase& c) { return out << c.name; }
};

class CureTest : public ::testing::TestWithParam<CureCase> {};

// Kept in step with a relativistic proton, the orbit grows to the edge of
// the dees, and the proton leaves with the momentum q·B(R)·R.
TEST_P(CureTest, LeavesWithTheMomentumOfTheEdge) {
    const CureCase c = GetParam();
    const ParameterSet p = ParametersFor(1, 20000, 0.002f, 0.5f, kProton);
    GeneratorSettings g = Sine(p, 0, 0);
    g.generator = c.generator;
    g.relativistic = true;
    g.profile = c.profile;
    g.programme = c.programme;
    CyclotronFlight flight(p, g);
    flight.Run();
    ASSERT_EQ(flight.End(), FlightEnd::Left);
    // The momentum per charge B(R)·R, B(R) = B·γ(R) in the isochronous field.
    const double qm = p.qm, B = p.B, R = p.R, c2 = kSpeedOfLight * kSpeedOfLight;
    const double edgeField =
        c.profile == FieldProfile::Isochronous ? B / std::sqrt(1 - qm * qm * B * B * R * R / c2) : B;
    const double pc = kSpeedOfLight * edgeField * R;
    const double rest = RestEnergyV();
    EXPECT_NEAR(flight.Passages().back().energyV / (std::sqrt(pc * pc + rest * rest) - rest), 1, 0.01);
    if (c.profile != FieldProfile::Isochronous) return;
    // The first half-turn starts from rest, slowly; every later one takes π·m/(q·B).
    const double ideal = kPi / (qm * B);
    for (std::size_t n = 2; n < flight.Passages().size(); ++n)
        EXPECT_NEAR(*flight.Passages()[n].halfTurn / ideal, 1, 0.01) << "passage " << n + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Relativity, CureTest,
    ::testing::Values(
        CureCase{"isochronous_field", Generator::Sinusoidal, FieldProfile::Isochronous,
                 FrequencyProgramme::Fixed},
        CureCase{"synchrocyclotron", Generator::Sinusoidal, FieldProfile::Uniform, FrequencyProgramme::Synchro},
        CureCase{"generator_following_the_particle", Generator::FollowsParticle, FieldProfile::Uniform,
                 FrequencyProgramme::Fixed}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a cure the same proton falls out of step long before the edge.
TEST(CureTest, WithoutOneTheProtonNeverLeaves) {
    const ParameterSet p = ParametersFor(1, 20000, 0.002f, 0.5f, kProton);
    GeneratorSettings g = Sine(p, 0, 0, 30e-6);
    g.relativistic = true;
    CyclotronFlight flight(p, g);
    flight.Run();
    EXPECT_EQ(flight.End(), FlightEnd::TimeLimit);
    EXPECT_LT(Highest(flight.Passages()), EnergyOnOrbitV(p.qm, p.B, p.R) / 2);
}

struct FlightCase {
    const char* name;
    float B, U, d, R;
    GeneratorSettings g;
    friend std::ostream& operator<<(std::ostream& out, const FlightCase& c) { return out << c.name; }
};

GeneratorSettings Settings(Generator generator, double detuning, double timeLimit, bool relativistic,
                           FieldProfile profile = FieldProfile::Uniform,
                           FrequencyProgramme programme = FrequencyProgramme::Fixed) {
    GeneratorSettings g;
    g.generator = generator;
    g.frequency = detuning;  // turned into a frequency by the case's field
    g.timeLimit = timeLimit;
    g.relativistic = relativistic;
    g.profile = profile;
    g.programme = programme;
    return g;
}

// The flights a class is shown: in tune, out of tune, a direct voltage,
// relativity at a fixed frequency and both cures, and the window's wide gap.
const FlightCase kFlights[] = {
    {"in_tune", 0.5f, 5000, 0.002f, 0.3f, Settings(Generator::Sinusoidal, 0, 100e-6, false)},
    {"out_of_tune", 0.5f, 5000, 0.002f, 0.3f, Settings(Generator::Sinusoidal, 0.02, 10e-6, false)},
    {"direct", 0.5f, 5000, 0.002f, 0.3f, Settings(Generator::Direct, 0, 100e-6, false)},
    {"relativity", 1, 5000, 0.002f, 0.5f, Settings(Generator::Sinusoidal, 0, 20e-6, true)},
    {"isochronous", 1, 20000, 0.002f, 0.5f,
     Settings(Generator::Sinusoidal, 0, 100e-6, true, FieldProfile::Isochronous)},
    {"synchrocyclotron", 1, 20000, 0.002f, 0.5f,
     Settings(Generator::Sinusoidal, 0, 100e-6, true, FieldProfile::Uniform, FrequencyProgramme::Synchro)},
    {"the_windows_gap", 0.1f, 5000, 0.04f, 0.3f, Settings(Generator::Sinusoidal, 0, 100e-6, false)},
    {"following_relativistic", 0.5f, 5000, 0.002f, 0.3f, Settings(Generator::FollowsParticle, 0, 100e-6, true)},
    {"relativity_rising_zero", 1, 5000, 0.002f, 0.5f,
     [] {
         GeneratorSettings g = Settings(Generator::Sinusoidal, 0, 30e-6, true);
         g.phaseDeg = -90;
         return g;
     }()},
};

class FlightTest : public ::testing::TestWithParam<FlightCase> {
protected:
    ParameterSet Apparatus() const {
        const FlightCase& c = GetParam();
        return ParametersFor(c.B, c.U, c.d, c.R, kProton);
    }
    GeneratorSettings Generator() const {
        GeneratorSettings g = GetParam().g;
        g.frequency = InTune(Apparatus()) * (1 + g.frequency);
        return g;
    }
};

// In the dees only the magnetic field acts, and it does no work.
TEST_P(FlightTest, SpeedStaysInTheDees) {
    CyclotronFlight flight(Apparatus(), Generator());
    double entered = 0;
    int stays = 0;
    while (!flight.End()) {
        const Region taken = flight.Step();
        const Region now = flight.CurrentRegion();
        const bool inDee = now == Region::UpperDee || now == Region::LowerDee;
        if (taken == Region::Gap && inDee) entered = flight.Speed();
        if (taken != Region::Gap && now != taken && entered > 0) {
            EXPECT_NEAR(flight.Speed() / entered, 1, 1e-6) << "half-turn " << stays;
            ++stays;
        }
    }
    EXPECT_GT(stays, 3);
}

// Half the step moves no passage and no energy by more than 0.1%. A flight
// that brings the particle nearly to rest is compared up to there: past such
// a stop it depends on its state more finely than any step can follow.
TEST_P(FlightTest, HalvingTheStepChangesNoPassage) {
    GeneratorSettings fine = Generator();
    fine.stepsPerTurn *= 2;
    const std::vector<GapPassage> coarse = Flown(Apparatus(), Generator());
    const std::vector<GapPassage> halved = Flown(Apparatus(), fine);
    ASSERT_EQ(coarse.size(), halved.size());
    double most = 0;
    for (std::size_t n = 0; n < coarse.size(); ++n) {
        most = std::max(most, coarse[n].energyV);
        if (n > 0 && coarse[n].energyV < most / 20) break;
        EXPECT_NEAR(halved[n].energyV / coarse[n].energyV, 1, 1e-3) << "passage " << n + 1;
        EXPECT_NEAR(halved[n].time / coarse[n].time, 1, 1e-3) << "passage " << n + 1;
    }
    EXPECT_NEAR(Highest(halved) / Highest(coarse), 1, 1e-3);
}

// The voltage told after the flight is the one the particle met: at each
// crossing of the middle line, U·cos φ along the particle's way.
TEST_P(FlightTest, VoltageAtEachCrossingIsItsPhases) {
    const ParameterSet p = Apparatus();
    const GeneratorSettings g = Generator();
    const std::vector<GapPassage> passages = Flown(p, g);
    int crossings = 0;
    for (const GapPassage& passage : passages) {
        if (!passage.crossingTime || !passage.phaseDeg) continue;
        ++crossings;
        const double met = (passage.upward ? 1 : -1) * p.U * std::cos(*passage.phaseDeg * kPi / 180);
        EXPECT_NEAR(GeneratorVoltage(p, g, passages, *passage.crossingTime), met, 1e-6 * p.U)
            << "crossing " << crossings;
    }
    EXPECT_GT(crossings, 0);
}

INSTANTIATE_TEST_SUITE_P(Generator, FlightTest, ::testing::ValuesIn(kFlights),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace helixar
