#include "apparatus.h"
#include "trajectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace helixar {
namespace {

Trajectory FlyScaled(const ParameterSet& p) {
    return FlyUntil(
        p, [&p](const Trajectory&, const ParticleState& s) { return EscapedScaled(p, s); },
        [](int, Region, const ParticleState&) {});
}

ParameterSet WindowApparatus(int slider) {
    return ParametersFor(ParametersAt(slider).B, 5000, 0.04f, 0.3f, 95659000);
}

class WindowApparatusTest : public ::testing::TestWithParam<int> {};

// The lab's way to the window's own apparatus must be the window's, to the bit.
TEST_P(WindowApparatusTest, IsTheSlidersParameterSetAndFlight) {
    const ParameterSet window = ParametersAt(GetParam());
    const ParameterSet lab = WindowApparatus(GetParam());
    EXPECT_EQ(lab.B, window.B);
    EXPECT_EQ(lab.U, window.U);
    EXPECT_EQ(lab.d, window.d);
    EXPECT_EQ(lab.qm, window.qm);
    EXPECT_EQ(lab.R, window.R);
    EXPECT_EQ(lab.r0, window.r0);

    const Trajectory expected = Fly(window);
    const Trajectory t = FlyScaled(lab);
    EXPECT_EQ(t.steps, expected.steps);
    EXPECT_EQ(t.runs, expected.runs);
    EXPECT_EQ(t.final.x, expected.final.x);
    EXPECT_EQ(t.final.y, expected.final.y);
    EXPECT_EQ(t.final.vx, expected.final.vx);
    EXPECT_EQ(t.final.vy, expected.final.vy);
}

// A run of exactly the limit is allowed, one step more is not.
void ExpectCountedToTheStep(const ParameterSet& p) {
    const int steps = FlyScaled(p).steps;
    EXPECT_EQ(StepsToEscape(p, steps), steps);
    EXPECT_EQ(StepsToEscape(p, steps - 1), std::nullopt);
    EXPECT_EQ(StepsToEscape(p, std::numeric_limits<int>::max()), steps);
}

TEST_P(WindowApparatusTest, StepsAreCountedToTheStep) {
    ExpectCountedToTheStep(WindowApparatus(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Slider, WindowApparatusTest, ::testing::Range(0, 11),
                         [](const auto& info) { return "slider" + std::to_string(info.param); });

// Apparatus where the stepper parts from the ideal cyclotron, each way.
struct CountCase {
    const char* name;
    float B, U, d, R, qm;
    friend std::ostream& operator<<(std::ostream& out, const CountCase& c) { return out << c.name; }
};

class StepCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(StepCountTest, IsTheFlightsOwn) {
    const CountCase c = GetParam();
    ExpectCountedToTheStep(ParametersFor(c.B, c.U, c.d, c.R, c.qm));
}

INSTANTIATE_TEST_SUITE_P(
    Apparatus, StepCountTest,
    ::testing::Values(
        // 0.06 rad a step: the orbit drifts onto the gap, leaves at half the
        // dees' radius, a fifth of the ideal cyclotron's steps
        CountCase{"strongFieldGrazesTheGap", 3, 1000, 0.002f, 0.3f, 9.5788e7f},
        // released near the dees' edge: one more passage than the ideal
        CountCase{"releasedNearTheEdge", 0.05f, 10000, 0.04f, 0.3f, 4.79e7f},
        // the gap four fifths of the radius: leaves from inside a dee
        CountCase{"wideGapSmallDees", 0.1f, 1000, 0.04f, 0.05f, 9.5788e7f},
        CountCase{"narrowGapLargeDees", 0.1f, 10000, 0.002f, 1, 9.5788e7f},
        CountCase{"alpha", 0.5f, 10000, 0.04f, 0.3f, 4.8224507e7f}),
    [](const auto& info) { return std::string(info.param.name); });

// Points on either side of the escape circle, as floats one step apart.
struct EscapeCase {
    const char* name;
    float R;
    double margin;  // the circle's r² minus R²
    friend std::ostream& operator<<(std::ostream& out, const EscapeCase& c) { return out << c.name; }
};

class EscapeCircleTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeCircleTest, LiesAtTheScaledMargin) {
    const EscapeCase c = GetParam();
    const ParameterSet p = ParametersFor(0.1f, 5000, 0.04f, c.R, 95659000);
    const float onCircle = static_cast<float>(std::sqrt(double(c.R) * c.R + c.margin));
    const float in = std::nextafter(onCircle, 0.0f);
    const float out = std::nextafter(onCircle, 1.0f);
    for (const float r : {in, onCircle, out}) {
        const double r2 = double(r) * r;
        const bool beyond = r2 > double(c.R) * c.R + c.margin;
        EXPECT_EQ(EscapedScaled(p, {r, 0, 0, 0}), beyond) << r;
        EXPECT_EQ(EscapedScaled(p, {0, -r, 0, 0}), beyond) << r;
    }
    EXPECT_FALSE(EscapedScaled(p, {in, 0, 0, 0}));
    EXPECT_TRUE(EscapedScaled(p, {out, 0, 0, 0}));
    if (c.R == kWindowRadius) {
        for (const float r : {in, onCircle, out})
            EXPECT_EQ(EscapedScaled(p, {r, 0, 0, 0}), Escaped(p, {r, 0, 0, 0})) << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Radius, EscapeCircleTest,
                         ::testing::Values(EscapeCase{"window", 0.3f, 0.06},
                                           EscapeCase{"doubled", 0.6f, 0.24},
                                           EscapeCase{"tenth", 0.03f, 0.0006}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace helixar
