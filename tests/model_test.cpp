/*
 * Pins the cyclotron model to known numbers, mostly with exact float comparison, so a change in
 * rounding or in the order of operations fails here even when the physics still holds. The tests
 * build on each other: slider position to parameters, parameters to a released proton, single
 * steps through gap, dee and outside, then whole flights and the rounded speed readout. StepProton
 * changes the state in place and returns the region the step started from, so RegionOf called
 * afterwards may already name the next one. Each test builds its own parameters and state, so they
 * can run in any order.
 */
#include "accelerator.h"
#include "trajectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

namespace helixar {
namespace {

// Steps from rest at (r0, 0) n times.
ParticleState StepsFromRest(const ParameterSet& p, int n) {
    ParticleState s = ReleasedProton(p);
    for (int i = 0; i < n; ++i) StepProton(p, s);
    return s;
}

// Expected floats carry nine significant digits, enough to identify a single 32-bit value, which
// is what makes EXPECT_EQ usable on them.
struct ParameterCase {
    int slider;
    float B;
    std::optional<float> r0;  // pinned where the value is known
    friend std::ostream& operator<<(std::ostream& out, const ParameterCase& c) {
        return out << "slider " << c.slider;
    }
};

class ParametersTest : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ParametersTest, SliderGivesTheStoredValues) {
    const ParameterCase c = GetParam();
    const ParameterSet p = ParametersAt(c.slider);
    EXPECT_EQ(p.B, c.B);
    // Slider 5 has no pinned start radius, so that case checks the field and the shared constants
    // alone.
    if (c.r0) {
        EXPECT_EQ(p.r0, *c.r0);
    }
    EXPECT_EQ(p.d, 0.0399999991f);
    EXPECT_EQ(p.R, 0.300000012f);
    EXPECT_EQ(p.U, 5000.0f);
    EXPECT_EQ(p.qm, 95659000.0f);
}

// The generator supplies the test name suffix, such as slider5; gtest requires these to be unique
// and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Slider, ParametersTest,
                         ::testing::Values(ParameterCase{0, 0.100000001f, 0.0722972974f},
                                           ParameterCase{5, 0.150000006f, std::nullopt},
                                           ParameterCase{10, 0.200000003f, 0.0361486487f}),
                         [](const auto& info) { return "slider" + std::to_string(info.param.slider); });

TEST(Parameters, StrongestFieldHalvesTheStartRadius) {
    const ParameterSet weak = ParametersAt(0);
    const ParameterSet strong = ParametersAt(10);
    // Doubling and halving a binary float only shifts its exponent, so both relations hold exactly
    // and need no tolerance.
    EXPECT_EQ(strong.B, 2 * weak.B);
    EXPECT_EQ(strong.r0, weak.r0 / 2);
}

TEST(Parameters, RecomputingRewritesEveryMember) {
    // The nines stand for stale contents: one left in d or U fails against the constants below.
    // The second call starts from computed values instead, so a field or radius that depended on
    // what was there before would come out different.
    ParameterSet p{9, 9, 9, 9, 9, 9};
    ComputeParameters(p, 3);
    ParameterSet again = p;
    ComputeParameters(again, 3);
    EXPECT_EQ(p.B, again.B);
    EXPECT_EQ(p.r0, again.r0);
    EXPECT_EQ(p.d, 0.0399999991f);
    EXPECT_EQ(p.U, 5000.0f);
}

TEST(Stepper, FirstStepsFromRestAccelerateUpward) {
    const ParameterSet p = ParametersAt(0);
    ParticleState s = ReleasedProton(p);
    EXPECT_EQ(StepProton(p, s), Region::Gap);
    EXPECT_EQ(s.vy, 2391.47510f);
    EXPECT_EQ(s.y, 2.39147511e-7f);
    EXPECT_EQ(s.x, p.r0);
    EXPECT_EQ(s.vx, 0.0f);

    EXPECT_EQ(StepProton(p, s), Region::Gap);
    EXPECT_EQ(s.vy, 4782.95020f);
    // Four times the first y, as distance under a constant push grows with the square of the step
    // count. Adding the new vy times dt at each step would give three times instead (1 + 2).
    EXPECT_EQ(s.y, 9.56590043e-7f);
}

// Doubling the field doubles the sideways kick of step 291 (-1326.8 to -2653.7) and halves the
// steps of the half-turn (1643 to 822).
struct FirstTurnCase {
    int slider;
    float vxAfterStep291;
    int halfTurnSteps;
    float reentryX;
    friend std::ostream& operator<<(std::ostream& out, const FirstTurnCase& c) {
        return out << "slider " << c.slider;
    }
};

class FirstTurnTest : public ::testing::TestWithParam<FirstTurnCase> {};

TEST_P(FirstTurnTest, LeavesTheGapAfter290StepsAndTurnsCounterClockwise) {
    const FirstTurnCase c = GetParam();
    const ParameterSet p = ParametersAt(c.slider);
    // The count of 290 and the resulting y and vy are the same for both sliders, because the push
    // in the gap does not depend on the field. Step 290 ends at y = 0.02011, just past the half
    // gap of 0.02, so step 291 is the first to turn.
    ParticleState s = StepsFromRest(p, 290);
    EXPECT_EQ(s.y, 0.0201122910f);
    EXPECT_EQ(s.vy, 693528.5625f);
    EXPECT_EQ(s.x, p.r0);
    EXPECT_EQ(s.vx, 0.0f);

    EXPECT_EQ(StepProton(p, s), Region::UpperDee);
    EXPECT_EQ(s.vx, c.vxAfterStep291);

    // Starts at 1 because step 291 was already taken in the dee.
    int deeSteps = 1;
    while (RegionOf(p, s) == Region::UpperDee) {
        StepProton(p, s);
        ++deeSteps;
    }
    EXPECT_EQ(deeSteps, c.halfTurnSteps);
    EXPECT_EQ(RegionOf(p, s), Region::Gap);
    EXPECT_EQ(s.x, c.reentryX);
    EXPECT_LT(s.vy, 0.0f);

    // The proton comes back at negative x moving down, and the push there also points down, so vy
    // must become more negative. A push in the wrong direction would slow it.
    const float before = s.vy;
    StepProton(p, s);
    EXPECT_LT(s.vy, before) << "the left half of the gap accelerates downward";
}

INSTANTIATE_TEST_SUITE_P(Slider, FirstTurnTest,
                         ::testing::Values(FirstTurnCase{0, -1326.84497f, 1643, -0.0727027282f},
                                           FirstTurnCase{10, -2653.68994f, 822, -0.0363509320f}),
                         [](const auto& info) { return "slider" + std::to_string(info.param.slider); });

struct RegionCase {
    const char* name;
    float x;
    float y;
    Region region;
    friend std::ostream& operator<<(std::ostream& out, const RegionCase& c) { return out << c.name; }
};

class RegionTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionTest, PointLiesInRegion) {
    const RegionCase c = GetParam();
    const ParameterSet p = ParametersAt(0);
    // The zeros are the velocity; the region is looked up for a point at rest.
    EXPECT_EQ(RegionOf(p, {c.x, c.y, 0, 0}), c.region);
}

// Points on the boundaries, built from the stored 32-bit d and R.
const float kHalfGap = 0.0399999991f / 2;
const float kR = 0.300000012f;

// The gap includes its edges and ends, while a point on a dee's circle is already outside.
// Neighbouring floats on either side of a limit catch a swapped < and <=: 0.319999993 is the float
// just below 0.320000023, and the two lie in different regions.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, RegionTest,
    ::testing::Values(RegionCase{"upperGapEdge", 0.1f, kHalfGap, Region::Gap},
                      RegionCase{"lowerGapEdge", -0.1f, -kHalfGap, Region::Gap},
                      RegionCase{"gapRightEnd", kR, 0.01f, Region::Gap},
                      RegionCase{"gapCorner", -kR, -kHalfGap, Region::Gap},
                      RegionCase{"justAboveGap", 0.1f, std::nextafter(kHalfGap, 1.0f), Region::UpperDee},
                      RegionCase{"justBelowGap", 0.1f, std::nextafter(-kHalfGap, -1.0f),
                                 Region::LowerDee},
                      // (0, d/2 + R) is exactly on the upper dee's circle in double arithmetic.
                      RegionCase{"onUpperCircle", 0.0f, 0.320000023f, Region::Outside},
                      RegionCase{"insideUpperCircle", 0.0f, 0.319999993f, Region::UpperDee},
                      RegionCase{"centreLineBeyondGap", std::nextafter(kR, 1.0f), 0.0f, Region::Outside},
                      RegionCase{"farAway", 0.5f, 0.5f, Region::Outside}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stepper, GapStepMovesAlongYOnly) {
    const ParameterSet p = ParametersAt(0);
    // The large vx is there to be ignored: the gap step must leave x as it is and carry vx through
    // unchanged.
    ParticleState s{0.1f, 0.001f, 12345.0f, 100.0f};
    EXPECT_EQ(StepProton(p, s), Region::Gap);
    EXPECT_EQ(s.x, 0.1f);
    EXPECT_EQ(s.vx, 12345.0f);
    EXPECT_GT(s.vy, 100.0f);
}

// At x = 0 the push has the same size as on the first step from rest but points down, so only x
// above 0 is pushed up.
TEST(Stepper, CentreLineOfGapCountsAsLeftHalf) {
    const ParameterSet p = ParametersAt(0);
    ParticleState s{0.0f, 0.0f, 0.0f, 0.0f};
    StepProton(p, s);
    EXPECT_EQ(s.vy, -2391.47510f);
}

TEST(Stepper, OutsideStepFliesStraight) {
    const ParameterSet p = ParametersAt(0);
    ParticleState s{0.35f, 0.1f, 2.0e6f, -1.0e6f};
    EXPECT_EQ(StepProton(p, s), Region::Outside);
    // The cast rounds the sum to the 32-bit float held in the state, which keeps the comparison
    // exact.
    EXPECT_EQ(s.x, static_cast<float>(0.35f + 2.0e6f * dt));
    EXPECT_EQ(s.y, static_cast<float>(0.1f + -1.0e6f * dt));
    EXPECT_EQ(s.vx, 2.0e6f);
    EXPECT_EQ(s.vy, -1.0e6f);
}

TEST(Stepper, DeeStepTurnsWithoutChangingSpeed) {
    const ParameterSet p = ParametersAt(10);
    ParticleState s{0.1f, 0.1f, 1.0e6f, 0.0f};
    const double before = std::hypot(double(s.vx), double(s.vy));
    EXPECT_EQ(StepProton(p, s), Region::UpperDee);
    EXPECT_GT(s.vy, 0.0f) << "a proton moving right turns up, counter-clockwise";
    // The tolerance leaves room for 32-bit rounding but not for a crude turn. One step at this
    // field turns the velocity by about 0.0038 rad, so merely adding the sideways kick would
    // lengthen it by about 7e-6 of itself.
    EXPECT_NEAR(std::hypot(double(s.vx), double(s.vy)) / before, 1.0, 1e-6);
}

// Counts runs, not steps: consecutive steps in one region form a single run, so the 290 steps from
// rest are one passage.
int GapPassages(const Trajectory& t) {
    return static_cast<int>(std::count_if(t.runs.begin(), t.runs.end(),
                                          [](const RegionRun& r) { return r.region == Region::Gap; }));
}

TEST(Trajectory, WeakestFieldRunsItsWholeCourse) {
    const Trajectory t = Fly(ParametersAt(0));
    using R = Region;
    // Gap runs shorten as the proton speeds up, while completed half-turns stay near 1643 steps.
    // The last dee run, 1060, is cut short where the proton leaves through the rim, and the
    // outside run lasts until it counts as escaped. The run lengths add up to the 14043 steps.
    const std::vector<RegionRun> expected = {
        {R::Gap, 290},    {R::UpperDee, 1643}, {R::Gap, 212}, {R::LowerDee, 1642},
        {R::Gap, 146},    {R::UpperDee, 1643}, {R::Gap, 118}, {R::LowerDee, 1641},
        {R::Gap, 102},    {R::UpperDee, 1643}, {R::Gap, 91},  {R::LowerDee, 1641},
        {R::Gap, 84},     {R::UpperDee, 1644}, {R::Gap, 77},  {R::LowerDee, 1060},
        {R::Outside, 366}};
    EXPECT_EQ(t.steps, 14043);
    EXPECT_EQ(t.runs, expected);
    EXPECT_EQ(GapPassages(t), 8);
    // The first passage crosses half the gap and the other seven all of it, so the energy is 7.5 ·
    // 5000 V per charge: sqrt(2 · 95659000 · 37500) is about 2.678e6.
    EXPECT_NEAR(std::hypot(double(t.final.vx), double(t.final.vy)), 2.678e6, 0.0005e6);
    EXPECT_EQ(ReadoutSpeed(t.final), 2.68f);
}

TEST(Trajectory, StrongestFieldRunsItsWholeCourse) {
    const Trajectory t = Fly(ParametersAt(10));
    using R = Region;
    EXPECT_EQ(t.steps, 28571);
    EXPECT_EQ(GapPassages(t), 32);
    // Must stop the test on failure: the slices below take four runs from the front and three from
    // the back, and would reach outside a shorter vector.
    ASSERT_GE(t.runs.size(), 7u);
    const std::vector<RegionRun> first(t.runs.begin(), t.runs.begin() + 4);
    const std::vector<RegionRun> last(t.runs.end() - 3, t.runs.end());
    EXPECT_EQ(first, (std::vector<RegionRun>{
                         {R::Gap, 290}, {R::UpperDee, 822}, {R::Gap, 212}, {R::LowerDee, 821}}));
    EXPECT_EQ(last, (std::vector<RegionRun>{{R::Gap, 37}, {R::LowerDee, 616}, {R::Outside, 208}}));
    EXPECT_NEAR(std::hypot(double(t.final.vx), double(t.final.vy)), 5.484e6, 0.0005e6);
    EXPECT_EQ(ReadoutSpeed(t.final), 5.48f);
}

TEST(Trajectory, EveryStepIsReportedAndTheLastOneHasEscaped) {
    const ParameterSet p = ParametersAt(0);
    int reported = 0;
    ParticleState last;
    // Steps are numbered from 1 without gaps. The state arrives by reference, so it is copied to
    // be examined after the flight.
    const Trajectory t = Fly(p, [&](int step, Region, const ParticleState& s) {
        EXPECT_EQ(step, reported + 1);
        reported = step;
        last = s;
    });
    EXPECT_EQ(reported, t.steps);
    EXPECT_TRUE(Escaped(p, last));
}

struct ReadoutCase {
    float vx;
    float vy;
    float shown;
    friend std::ostream& operator<<(std::ostream& out, const ReadoutCase& c) {
        return out << "v = (" << c.vx << ", " << c.vy << ")";
    }
};

class ReadoutSpeedTest : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutSpeedTest, RoundsToHundredthsOfMegametresPerSecond) {
    const ReadoutCase c = GetParam();
    EXPECT_EQ(ReadoutSpeed({0, 0, c.vx, c.vy}), c.shown);
}

// The readout uses the length of the velocity, so signs drop out: (300000, 400000) gives 500000
// m/s, shown as 0.5. 4999 m/s lies just under half a hundredth and rounds to 0, while 978000
// rounds up to 0.98.
INSTANTIATE_TEST_SUITE_P(Speeds, ReadoutSpeedTest,
                         ::testing::Values(ReadoutCase{0, 0, 0.0f}, ReadoutCase{0, 4999, 0.0f},
                                           ReadoutCase{300000, 400000, 0.5f},
                                           ReadoutCase{-978000, 0, 0.98f},
                                           ReadoutCase{0, -2000000, 2.0f}));

}  // namespace
}  // namespace helixar
