// The lab's facts in the model: the particles, the choice of apparatus, the
// checks and a flight's passages.

#include "accelerator.h"
#include "apparatus.h"
#include "particles.h"
#include "passages.h"
#include "trajectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace helixar {
namespace {

// qm is kept as text so that strtof rounds the decimal once, straight to the nearest float; a
// double on the way could round twice and miss it. The stream operator labels a failing case.
struct ParticleCase {
    Particle particle;
    const char* key;
    const char* qm;  // the decimal the float is nearest to
    int charge;
    friend std::ostream& operator<<(std::ostream& out, const ParticleCase& c) { return out << c.qm; }
};

class ParticleTest : public ::testing::TestWithParam<ParticleCase> {};

TEST_P(ParticleTest, HoldsTheNearestFloatAndTheCharge) {
    const ParticleCase& c = GetParam();
    const ParticleData& data = DataOf(c.particle);
    EXPECT_EQ(data.particle, c.particle);
    EXPECT_STREQ(data.key, c.key);
    EXPECT_EQ(data.qm, std::strtof(c.qm, nullptr));
    EXPECT_EQ(data.charge, c.charge);
}

INSTANTIATE_TEST_SUITE_P(Table, ParticleTest,
                         ::testing::Values(ParticleCase{Particle::WindowProton, "", "95659000", 1},
                                           ParticleCase{Particle::Proton, "proton", "9.5788331560e7", 1},
                                           ParticleCase{Particle::Deuteron, "deuteron", "4.7917945027e7",
                                                        1},
                                           ParticleCase{Particle::Alpha, "alpha", "4.8224507392e7", 2}),
                         [](const auto& info) {
                             // GoogleTest needs a non-empty name for each case, and the window's
                             // proton has an empty key.
                             const std::string key = info.param.key;
                             return key.empty() ? std::string("window") : key;
                         });

// A choice changes U and qm and, through them, r0; B, d and R stay the slider's.
TEST(Choice, SetsTheVoltageAndTheParticle) {
    for (const int slider : {0, 10}) {
        const ParameterSet window = ParametersAt(slider);
        ParameterSet p;
        ComputeParameters(p, std::int16_t(slider), {});
        EXPECT_EQ(p.U, window.U);
        EXPECT_EQ(p.qm, window.qm);
        EXPECT_EQ(p.r0, window.r0);

        ComputeParameters(p, std::int16_t(slider), {Particle::Deuteron, 12000});
        EXPECT_EQ(p.B, window.B);
        EXPECT_EQ(p.d, window.d);
        EXPECT_EQ(p.R, window.R);
        EXPECT_EQ(p.U, 12000);
        EXPECT_EQ(p.qm, DataOf(Particle::Deuteron).qm);
        // r0 depends on U, qm and B, so it has to be worked out after the choice has replaced the
        // first two. The next line checks the same value by way of ParametersFor.
        EXPECT_EQ(p.r0, ReleaseRadius(p.qm, 12000, window.B));
        EXPECT_EQ(p.r0, ParametersFor(p.B, p.U, p.d, p.R, p.qm).r0);
    }
}

struct FaultCase {
    const char* name;
    ParameterSet p;
    ApparatusFault fault;
    friend std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.name; }
};

class ApparatusFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ApparatusFaultTest, IsFoundBeforeTheRun) {
    EXPECT_EQ(CheckApparatus(GetParam().p), GetParam().fault);
}

ParameterSet With(float B, float U, float d, float R, float qm) { return ParametersFor(B, U, d, R, qm); }

// The first half-turn has the radius sqrt(U / qm) / B: about 0.299 m for the alpha particle at 43
// kV, inside the 0.3 m dees, and 0.323 m for the deuteron at 50 kV, outside. A gap equal to the
// radius already counts as not narrower. At 20 T and 0.5 m, qm * B * R is 9.6e8 m/s, above the
// speed of light. In the last case U / d = 5e33 fits a float, but times qm it is 5e41, beyond the
// float maximum of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Apparatus, ApparatusFaultTest,
    ::testing::Values(FaultCase{"window", ParametersAt(0), ApparatusFault::None},
                      FaultCase{"alphaAt0T1And43kV", With(0.1f, 43000, 0.04f, 0.3f, 4.8224507392e7f),
                                ApparatusFault::None},
                      FaultCase{"gapAsWideAsTheDees", With(0.1f, 5000, 0.3f, 0.3f, 95659000),
                                ApparatusFault::GapNotNarrower},
                      FaultCase{"deuteronAt0T1And50kV", With(0.1f, 50000, 0.04f, 0.3f, 4.7917945027e7f),
                                ApparatusFault::StartsBeyondDees},
                      FaultCase{"fasterThanLight", With(20, 5000, 0.04f, 0.5f, 95659000),
                                ApparatusFault::FasterThanLight},
                      FaultCase{"gapFieldBeyondFloat", With(1, 5000, 1e-30f, 0.3f, 1e8f),
                                ApparatusFault::GapFieldTooStrong}),
    [](const auto& info) { return std::string(info.param.name); });

// The lab offers 500 to 50 000 V; at the top of that range a deuteron or
// an alpha particle would start beyond the dees at the weakest field.
struct MostVoltageCase {
    Particle particle;
    bool wholeRange;
    friend std::ostream& operator<<(std::ostream& out, const MostVoltageCase& c) {
        return out << DataOf(c.particle).key;
    }
};

class MostVoltageTest : public ::testing::TestWithParam<MostVoltageCase> {};

// The limit is tight: one volt more no longer flies. The largest U whose first half-turn stays
// within the dees is qm * B² * R², which at 0.1 T and 0.3 m is about 43.1 kV for the deuteron and
// 43.4 kV for the alpha particle. For the protons it is about 86 kV, so their limit is the end of
// the range.
TEST_P(MostVoltageTest, IsTheLastVoltageThatFliesAtEveryField) {
    const MostVoltageCase& c = GetParam();
    const int most = MostVoltage(c.particle, 500, 50000);
    EXPECT_EQ(CheckChoice({c.particle, float(most)}), ApparatusFault::None);
    if (c.wholeRange) {
        EXPECT_EQ(most, 50000);
        return;
    }
    EXPECT_LT(most, 50000);
    EXPECT_EQ(CheckChoice({c.particle, float(most + 1)}), ApparatusFault::StartsBeyondDees);
    // Beyond the dees at the weakest field only: the strongest releases it at half the radius.
    ParameterSet strongest;
    ComputeParameters(strongest, kSliderMax, {c.particle, float(most + 1)});
    EXPECT_EQ(CheckApparatus(strongest), ApparatusFault::None);
}

INSTANTIATE_TEST_SUITE_P(Particles, MostVoltageTest,
                         ::testing::Values(MostVoltageCase{Particle::WindowProton, true},
                                           MostVoltageCase{Particle::Proton, true},
                                           MostVoltageCase{Particle::Deuteron, false},
                                           MostVoltageCase{Particle::Alpha, false}),
                         [](const auto& info) {
                             const std::string key = DataOf(info.param.particle).key;
                             return key.empty() ? std::string("window") : key;
                         });

// The window's run at the weakest field: eight passages, the dee stretches
// of its region runs, and the ideal energies q·U·(n − ½).
TEST(Passages, OfTheWindowsRunAtTheWeakestField) {
    const ParameterSet p = ParametersAt(0);
    PassageLog log(p, 1);
    std::vector<ParticleState> lastInGap;
    // Starting from Outside keeps the first call from being taken for an exit from the gap. before
    // lags one step behind, so when the region changes it is the last state inside the gap; it
    // must be updated after that test.
    Region previous = Region::Outside;
    ParticleState before;
    const Trajectory t = Fly(p, [&](int, Region region, const ParticleState& s) {
        if (previous == Region::Gap && region != Region::Gap) lastInGap.push_back(before);
        log.Add(region, s);
        previous = region;
        before = s;
    });
    const std::vector<Passage>& g = log.passages();
    // A wrong count has to end the test here, as the loop indexes an array of eight.
    ASSERT_EQ(g.size(), 8u);
    // A half-turn takes nearly the same time at any of these speeds, so the counts differ by a few
    // steps at most. The eighth stretch is shorter because the flight ends within it, which is why
    // i < 7 marks the complete ones.
    const int deeSteps[] = {1643, 1642, 1643, 1641, 1643, 1641, 1644, 1060};
    for (std::size_t i = 0; i < g.size(); ++i) {
        EXPECT_EQ(g[i].deeSteps, deeSteps[i]) << i;
        EXPECT_EQ(g[i].dee, i % 2 ? Region::LowerDee : Region::UpperDee) << i;
        EXPECT_EQ(g[i].completeTurn, i < 7) << i;
        // The first passage counts as half a crossing at 5 kV, 2.5 keV, and each later one adds 5
        // keV, so the eighth has 2.5 + 35 = 37.5 keV.
        EXPECT_EQ(g[i].idealKeV, 2.5 + 5.0 * double(i)) << i;
        ASSERT_LT(i, lastInGap.size());
        EXPECT_EQ(g[i].leaving.vy, lastInGap[i].vy) << i;
        EXPECT_NEAR(log.EnergyKeV(g[i]), g[i].idealKeV, 0.2) << i;
    }
    EXPECT_EQ(PassageLog::HalfTurnNs(g[0]), 1643 * dt * 1e9);
    EXPECT_EQ(log.IdealHalfTurnNs(), IdealHalfTurn(p) * 1e9);
    EXPECT_EQ(t.steps, 14043);
}

// Energies count the particle's charge: an alpha particle gains 2·U a crossing.
TEST(Passages, EnergiesAreForTheCharge) {
    ParameterSet p;
    // With charge 2 and 5000 V a full crossing gives 10 keV and the first, half one 5 keV, hence
    // 5, 15 and 25 below. Leaving out the charge would halve all three.
    ComputeParameters(p, 10, {Particle::Alpha, 5000});
    PassageLog log(p, DataOf(Particle::Alpha).charge);
    Fly(p, [&](int, Region region, const ParticleState& s) { log.Add(region, s); });
    ASSERT_GE(log.passages().size(), 3u);
    EXPECT_EQ(log.passages()[0].idealKeV, 5.0);
    EXPECT_EQ(log.passages()[1].idealKeV, 15.0);
    EXPECT_NEAR(log.EnergyKeV(log.passages()[2]), 25.0, 0.5);
}

}  // namespace
}  // namespace helixar
