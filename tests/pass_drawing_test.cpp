#include "pass_drawing.h"
#include "apparatus_drawing.h"
#include "picture_reading.h"
#include "plot_surface.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace helixar {
namespace {

using helixar::testing::FirstDifference;
using helixar::testing::SameIn;

constexpr int kPicturePixels = 516;

// The run's drawing beside the designed one: the same calls on two pictures,
// one pass drawn by the run's own code, the other stroke by stroke.
struct Pictures {
    PlotSurface drawn, designed;
    PassDrawing passes;
    GapArrows arrows = ArrowsFor(ParametersAt(0));
    // Where a designed pass may change anything besides its mark: the gap.
    QRect gap;
    long passesDrawn = 0;

    explicit Pictures(qreal ratio)
        : drawn(QSize(kPicturePixels, kPicturePixels), ratio),
          designed(QSize(kPicturePixels, kPicturePixels), ratio) {
        SetPlotScale(drawn);
        SetPlotScale(designed);
        gap = QRect(designed.toPixel(-31, 3), designed.toPixel(31, -3));
        apparatus();
    }

    void apparatus() {
        DrawApparatusPicture(drawn, ParametersAt(0));
        DrawApparatusPicture(designed, ParametersAt(0));
    }

    // Both pictures whole, as after every pass below.
    ::testing::AssertionResult same() const {
        if (drawn.image() == designed.image()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "after pass " << passesDrawn << ": "
               << qPrintable(FirstDifference(drawn.image(), designed.image()));
    }

    // A pass on both; a pass changes only the gap and the mark, so only
    // those need comparing (the whole picture is compared at the end).
    ::testing::AssertionResult pass(float px, float py, float side) {
        passes.draw(drawn, arrows, px, py, side);
        DrawPassInFull(designed, arrows, px, py, side);
        ++passesDrawn;
        const QRect mark = QRect(designed.toPixel(px, py), QSize(1, 1)).adjusted(-4, -4, 4, 4);
        if (SameIn(drawn.image(), designed.image(), gap) &&
            SameIn(drawn.image(), designed.image(), mark))
            return ::testing::AssertionSuccess();
        return same();
    }

    // A whole run from rest at the slider's field; `during` is called once,
    // after the given pass.
    ::testing::AssertionResult run(int slider, long at = -1, const std::function<void()>& during = {}) {
        const ParameterSet p = ParametersAt(slider);
        arrows = ArrowsFor(p);
        ParticleState proton = ReleasedProton(p);
        for (long step = 1; !Escaped(p, proton); ++step) {
            StepProton(p, proton);
            const ::testing::AssertionResult ok =
                pass(float(100.0 * proton.x), float(100.0 * proton.y), proton.x);
            if (!ok) return ok;
            if (step == at) during();
        }
        return same();
    }
};

struct RunCase {
    const char* name;
    int slider;
    bool resetAndNestedRun;
};

std::ostream& operator<<(std::ostream& out, const RunCase& c) { return out << c.name; }

class WholeRunTest : public ::testing::TestWithParam<std::tuple<RunCase, qreal>> {};

// After every pass of a run the picture is the designed one, to the pixel.
TEST_P(WholeRunTest, EveryPassGivesTheDesignedPicture) {
    const auto& [run, ratio] = GetParam();
    Pictures pictures(ratio);
    if (!run.resetAndNestedRun) {
        EXPECT_TRUE(pictures.run(run.slider));
        return;
    }
    // RESET during the run, and a run started inside it that flies its whole
    // course before the outer one goes on.
    ::testing::AssertionResult inner = ::testing::AssertionSuccess();
    EXPECT_TRUE(pictures.run(run.slider, 3000, [&] {
        pictures.apparatus();
        inner = pictures.run(run.slider);
    }));
    EXPECT_TRUE(inner);
}

INSTANTIATE_TEST_SUITE_P(Runs, WholeRunTest,
                         ::testing::Combine(::testing::Values(RunCase{"WeakestField", 0, false},
                                                              RunCase{"StrongestField", 10, false},
                                                              RunCase{"ResetAndANestedRun", 0, true}),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "AtScale" +
                                    std::to_string(int(std::get<1>(info.param)));
                         });

// Passes that meet the arrows and the ruler, and what else may draw between two.
struct Pass {
    float px, py, side;
    std::function<void(PlotSurface&)> before = {};  // drawn on both pictures first
};

struct SequenceCase {
    const char* name;
    std::vector<Pass> passes;
};

std::ostream& operator<<(std::ostream& out, const SequenceCase& c) { return out << c.name; }

const SequenceCase kSequences[] = {
    {"MarksOnShaftsHeadsAndTicks",
     {{6, 1.2f, 0.1f},
      {6, -1.5f, 0.1f},
      {5.8f, -1.6f, 0.1f},
      {15.5f, 0, 0.1f},
      {17, 0.3f, 0.1f},
      {0, 0.8f, 0.1f},
      {30.3f, 1.9f, 0.1f},
      {-30.2f, 1.8f, 0.1f}}},
    {"SideTurnsAtAGapCrossing",
     {{0.3f, 1.0f, 0.003f},
      {0.1f, 1.1f, 0.001f},
      {-0.1f, 1.2f, -0.001f},
      {-0.3f, 1.3f, -0.003f},
      {0.1f, -1.1f, 0.001f},
      {0.3f, -1.2f, 0.003f}}},
    {"SideOfZeroPointsDown", {{0.1f, 0.5f, 0.001f}, {0, 0.6f, 0}, {0, 0.7f, 0}, {0.1f, 0.8f, 0.001f}}},
    {"MarksAtThePicturesCorners", {{-39, 39, -0.3f}, {38.99f, -38.99f, -0.3f}, {38.99f, 38.99f, 0.3f}}},
    {"AnArrowDrawnBetweenPasses",
     {{6, 1, 0.1f}, {7, 1, 0.1f, [](PlotSurface& s) { DrawFieldArrow(s, -1, 6, -2, 6, 2); }}}},
    {"ALineAcrossTheGapBetweenPasses",
     {{6, 1, 0.1f}, {-20, 25, 0.1f, [](PlotSurface& s) { s.line(-35, -3, 35, 3, colours::blue); }}}},
    {"TheApparatusRedrawnBetweenPasses",
     {{6, 1, -0.1f}, {7, 1, -0.1f, [](PlotSurface& s) { DrawApparatusPicture(s, ParametersAt(0)); }}}},
};

class PassSequenceTest : public ::testing::TestWithParam<std::tuple<SequenceCase, qreal>> {};

TEST_P(PassSequenceTest, EveryPassGivesTheDesignedPicture) {
    const auto& [sequence, ratio] = GetParam();
    Pictures pictures(ratio);
    for (const Pass& pass : sequence.passes) {
        if (pass.before) {
            pass.before(pictures.drawn);
            pass.before(pictures.designed);
        }
        pictures.pass(pass.px, pass.py, pass.side);
        ASSERT_TRUE(pictures.same());
    }
}

INSTANTIATE_TEST_SUITE_P(Passes, PassSequenceTest,
                         ::testing::Combine(::testing::ValuesIn(kSequences),
                                            ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "AtScale" +
                                    std::to_string(int(100 * std::get<1>(info.param)));
                         });

// One drawing, passed pictures of other resolutions and scales, as when the
// picture is made again at a new size.
TEST(PassDrawingTest, FollowsThePictureItDrawsOn) {
    PassDrawing passes;
    const GapArrows arrows = ArrowsFor(ParametersAt(0));
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        for (const float half : {39.0f, 32.0f}) {
            PlotSurface drawn(QSize(kPicturePixels, kPicturePixels), ratio);
            PlotSurface designed(QSize(kPicturePixels, kPicturePixels), ratio);
            for (PlotSurface* s : {&drawn, &designed}) {
                s->setScale(-half, half, half, -half);
                DrawApparatusPicture(*s, ParametersAt(0));
            }
            for (const float side : {1.0f, 1.0f, -1.0f}) {
                passes.draw(drawn, arrows, 6, 1.2f, side);
                DrawPassInFull(designed, arrows, 6, 1.2f, side);
                ASSERT_EQ(drawn.image(), designed.image())
                    << "ratio " << ratio << ", half width " << half;
            }
        }
    }
}

}  // namespace
}  // namespace helixar

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
