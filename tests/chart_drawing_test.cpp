// The charts as both editions draw them, read back from the commands they
// give a recording canvas: where the points and lines fall on the axes the
// chart itself labels, and whether its texts fit, in English and German.
#include "chart_drawing.h"
#include "apparatus.h"
#include "cyclotron.h"
#include "particles.h"
#include "passages.h"
#include "trajectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace helixar {
namespace {

// Every command as given, texts measured as DejaVu Sans sets them on
// average: 0.6 of the size a character, bold 0.66 (wider than most of its
// letters, so a text that fits here fits on the screen).
class RecordingCanvas : public ChartCanvas {
public:
    struct Line {
        std::vector<ChartPoint> points;
        Colour colour;
    };
    struct Marker {
        ChartPoint at;
        Colour colour;
        MarkerShape shape = MarkerShape::Disc;
    };
    struct Text {
        ChartBox box;
        std::string text;
        TextStyle style;
    };

    void line(ChartPoint from, ChartPoint to, Colour colour, double) override { lines.push_back({{from, to}, colour}); }
    void polyline(std::span<const ChartPoint> points, Colour colour, double) override {
        lines.push_back({{points.begin(), points.end()}, colour});
    }
    void frame(ChartBox box, Colour, double) override { frames.push_back(box); }
    void fill(ChartBox box, Colour) override { fills.push_back(box); }
    void marker(ChartPoint at, double, MarkerShape shape, Colour colour, double) override {
        markers.push_back({at, colour, shape});
    }
    void text(ChartBox box, std::string_view text, const TextStyle& style, Colour) override {
        texts.push_back({box, std::string(text), style});
    }
    double textWidth(std::string_view text, int pixels, bool bold) override {
        std::size_t characters = 0;
        for (const unsigned char c : text) characters += (c & 0xc0) != 0x80;
        return double(characters) * pixels * (bold ? 0.66 : 0.6);
    }

    std::vector<Line> lines;
    std::vector<ChartBox> frames, fills;
    std::vector<Marker> markers;
    std::vector<Text> texts;
};

// The German chart texts, from the translation the window loads.
class GermanWords : public ChartWords {
public:
    GermanWords() {
        std::ifstream file(HELIXAR_TRANSLATIONS "/helixar_de.ts");
        std::stringstream xml;
        xml << file.rdbuf();
        const std::string all = xml.str();
        const auto begin = all.find("<name>Chart</name>");
        const std::string context = all.substr(begin, all.find("</context>", begin) - begin);
        // Each message's source and translation, in the order lupdate writes them.
        const auto between = [&](const std::string& open, const std::string& close, std::size_t& at) {
            std::size_t from = context.find(open, at);
            if (from == std::string::npos) return std::optional<std::string>{};
            from = context.find('>', from) + 1;  // past attributes such as type="unfinished"
            const std::size_t to = context.find(close, from);
            at = to + close.size();
            return std::optional{context.substr(from, to - from)};
        };
        for (std::size_t at = 0;;) {
            const auto source = between("<source", "</source>", at);
            const auto translation = between("<translation", "</translation>", at);
            if (!source || !translation) break;
            german_[Unescaped(*source)] = Unescaped(*translation);
        }
    }
    std::string text(const char* english) const override {
        const auto found = german_.find(english);
        return found == german_.end() ? "UNTRANSLATED " + std::string(english) : found->second;
    }
    std::string tick(double value) const override { return Comma(ChartWords::tick(value)); }
    std::string fixed(double value, int decimals) const override { return Comma(ChartWords::fixed(value, decimals)); }
    std::size_t size() const { return german_.size(); }

private:
    static std::string Comma(std::string text) {
        for (char& c : text)
            if (c == '.') c = ',';
        return text;
    }
    static std::string Unescaped(std::string text) {
        for (const auto& [entity, c] : std::vector<std::pair<std::string, std::string>>{
                 {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
            for (std::size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, entity.size(), c);
        return text;
    }
    std::map<std::string, std::string> german_;
};

// The axes as the chart labels them: value = a + b · pixel, from the
// numbers written at two ticks of each axis (C locale).
struct Axes {
    double xA = 0, xB = 0, yA = 0, yB = 0;
    double X(double px) const { return xA + xB * px; }
    double Y(double px) const { return yA + yB * px; }
};

std::optional<double> Number(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end) return std::nullopt;
    return v;
}

Axes AxesOf(const RecordingCanvas& c) {
    std::vector<std::pair<double, double>> xs, ys;  // pixel, value
    for (const auto& t : c.texts) {
        const std::optional<double> v = Number(t.text);
        if (!v) continue;
        if (t.style.across == Across::Centre) xs.push_back({t.box.centre().x, *v});
        if (t.style.across == Across::End) ys.push_back({t.box.centre().y, *v});
    }
    EXPECT_GE(xs.size(), 2u);
    EXPECT_GE(ys.size(), 2u);
    Axes a;
    if (xs.size() < 2 || ys.size() < 2) return a;
    a.xB = (xs.back().second - xs.front().second) / (xs.back().first - xs.front().first);
    a.xA = xs.front().second - a.xB * xs.front().first;
    a.yB = (ys.back().second - ys.front().second) / (ys.back().first - ys.front().first);
    a.yA = ys.front().second - a.yB * ys.front().first;
    return a;
}

// The markers on the data, not the legend's sample at the area's top left.
std::vector<RecordingCanvas::Marker> DataMarkers(const RecordingCanvas& c, Colour colour) {
    const ChartBox area = c.frames.front();
    std::vector<RecordingCanvas::Marker> points;
    for (const auto& m : c.markers)
        if (m.colour == colour && !(std::fabs(m.at.x - (area.left + 20)) < 0.5 && std::fabs(m.at.y - (area.top + 14)) < 0.5))
            points.push_back(m);
    return points;
}

// The window's proton at the slider's lowest field, flown to its end.
ChartRun WindowRun() {
    const ParameterSet p = ParametersAt(0);
    PassageLog log(p, 1);
    Fly(p, [&](int, Region region, const ParticleState& s) { log.Add(region, s); });
    ChartRun run;
    run.p = p;
    for (const Passage& g : log.passages()) {
        run.energyKeV.push_back(log.EnergyKeV(g));
        if (g.completeTurn) run.halfTurnNs.push_back(PassageLog::HalfTurnNs(g));
    }
    return run;
}

constexpr ChartBox kFrame{10, 20, 400, 300};

TEST(EnergyChart, LastPointIsTheRunsLastEnergyAndTheIdealLineEndsAtItsPassage) {
    const ChartRun run = WindowRun();
    ASSERT_EQ(run.energyKeV.size(), 8u);  // the window's eight passages at 0.10 T
    RecordingCanvas c;
    DrawEnergyChart(c, kFrame, run, {}, 1, ChartWords());
    const Axes axes = AxesOf(c);
    const double pixel = std::fabs(axes.yB);  // keV a pixel
    const ChartBox area = c.frames.front();
    const std::vector<RecordingCanvas::Marker> points = DataMarkers(c, chart_colours::run);
    ASSERT_EQ(points.size(), run.energyKeV.size());
    EXPECT_NEAR(axes.X(points.back().at.x), 8, 0.02);
    EXPECT_NEAR(axes.Y(points.back().at.y), run.energyKeV.back(), pixel);
    // The ideal q·U·(n − ½): 5 keV a passage for the window's 5000 V, from
    // half a passage at no energy to the last passage.
    const RecordingCanvas::Line* ideal = nullptr;
    for (const auto& l : c.lines)
        if (l.colour == chart_colours::ideal && l.points.front().y > area.centre().y) ideal = &l;
    ASSERT_TRUE(ideal);
    EXPECT_NEAR(axes.X(ideal->points.front().x), 0.5, 0.02);
    EXPECT_NEAR(axes.Y(ideal->points.front().y), 0, pixel);
    EXPECT_NEAR(axes.X(ideal->points.back().x), 8, 0.02);
    EXPECT_NEAR(axes.Y(ideal->points.back().y), 5 * 7.5, pixel);
    // Every point inside the plot area.
    for (const auto& m : points) {
        EXPECT_GT(m.at.x, area.left);
        EXPECT_LT(m.at.x, area.right());
        EXPECT_GT(m.at.y, area.top);
        EXPECT_LT(m.at.y, area.bottom());
    }
}

TEST(HalfTurnChart, IdealLineAtPiMOverQB) {
    const ChartRun run = WindowRun();
    RecordingCanvas c;
    const std::vector<ChartText> texts = DrawHalfTurnChart(c, kFrame, run, {}, 1, ChartWords());
    const Axes axes = AxesOf(c);
    const double ideal = M_PI / (double(run.p.qm) * double(run.p.B)) * 1e9;
    ASSERT_FALSE(c.lines.empty());
    const auto& line = c.lines.front();
    EXPECT_EQ(line.colour, chart_colours::ideal);
    EXPECT_NEAR(axes.Y(line.points.front().y), ideal, std::fabs(axes.yB));
    char legend[64];
    std::snprintf(legend, sizeof legend, "ideal π·m/(q·B) = %.1f ns", ideal);
    bool found = false;
    for (const ChartText& t : texts) found |= t.text == legend;
    EXPECT_TRUE(found) << legend;
}

// In a strong field and a narrow gap the window's model lets late half-turns
// take up to several times π·m/(q·B); the axis grows to show every one.
TEST(HalfTurnChart, EveryHalfTurnInsideTheArea) {
    ParameterSet p = ParametersAt(0);
    p.B = 0.5f;
    p.d = 0.002f;
    p.r0 = ReleaseRadius(p.qm, p.U, p.B);
    PassageLog log(p, 1);
    Fly(p, [&](int, Region region, const ParticleState& s) { log.Add(region, s); });
    ChartRun run;
    run.p = p;
    for (const Passage& g : log.passages())
        if (g.completeTurn) run.halfTurnNs.push_back(PassageLog::HalfTurnNs(g));
    const double ideal = M_PI / (double(p.qm) * double(p.B)) * 1e9;
    ASSERT_GT(*std::max_element(run.halfTurnNs.begin(), run.halfTurnNs.end()), 1.3 * ideal);
    RecordingCanvas c;
    DrawHalfTurnChart(c, kFrame, run, {}, 1, ChartWords());
    const ChartBox area = c.frames.front();
    std::size_t drawn = 0;
    const auto inside = [&](ChartPoint at) {
        ++drawn;
        EXPECT_GE(at.x, area.left);
        EXPECT_LE(at.x, area.right());
        EXPECT_GE(at.y, area.top) << "above the area";
        EXPECT_LE(at.y, area.bottom());
    };
    for (const auto& l : c.lines)
        if (l.colour == chart_colours::run)
            for (const ChartPoint& at : l.points) inside(at);
    for (const auto& m : DataMarkers(c, chart_colours::run)) inside(m.at);
    EXPECT_EQ(drawn, run.halfTurnNs.size());
}

// Earlier runs share the axes, in their own colour and shape; the axes
// grow to the longest and highest.
TEST(EnergyChart, EarlierRunsShareTheAxes) {
    const ChartRun run = WindowRun();
    ChartRun earlier = run;
    earlier.mark = 2;
    earlier.energyKeV.clear();
    for (int n = 1; n <= 12; ++n) earlier.energyKeV.push_back(10.0 * (n - 0.5));
    const ChartRun* runs[] = {&earlier};
    RecordingCanvas c;
    DrawEnergyChart(c, kFrame, run, runs, 1, ChartWords());
    const Axes axes = AxesOf(c);
    int faded = 0;
    for (const auto& m : c.markers)
        if (m.colour == EarlierRunRgba(2)) {
            ++faded;
            EXPECT_LE(axes.Y(m.at.y), 1.18 * 115 + std::fabs(axes.yB));
        }
    EXPECT_EQ(faded, 12);
    EXPECT_GE(axes.X(c.frames.front().right()), 12);
}

// A real cyclotron's earlier runs share the phase chart's axes, each in its
// mark's colour and shape, or as a line broken where the phase wraps round
// when it has many passages; the x axis grows to the longest.
TEST(PhaseChart, EarlierGeneratorRunsShareTheAxes) {
    ChartRun run;
    run.withGenerator = true;
    run.phaseDeg = {0, 2, 5, -3};
    ChartRun few = run;
    few.mark = 1;
    few.phaseDeg = {-170, -90, 45, 170, 120, 30};
    ChartRun many = run;  // slipping 7° a passage, round through ±180°
    many.mark = 3;
    many.phaseDeg.clear();
    for (int i = 0; i < 100; ++i) many.phaseDeg.push_back(std::remainder(7.0 * i, 360));
    const ChartRun* earlier[] = {&few, &many};
    RecordingCanvas c;
    DrawPhaseChart(c, kFrame, run, earlier, 1, ChartWords());
    const Axes axes = AxesOf(c);
    const ChartBox area = c.frames.front();
    EXPECT_GE(axes.X(area.right()), 100);
    const auto inside = [&](ChartPoint at) {
        EXPECT_GT(at.x, area.left);
        EXPECT_LT(at.x, area.right());
        EXPECT_GE(at.y, area.top);
        EXPECT_LE(at.y, area.bottom());
    };
    const auto onAxes = [&](ChartPoint at, std::size_t i, const std::vector<double>& phases) {
        inside(at);
        EXPECT_NEAR(axes.X(at.x), double(i + 1), 0.02) << i;
        EXPECT_NEAR(axes.Y(at.y), phases[i], std::fabs(axes.yB)) << i;
    };
    const std::vector<RecordingCanvas::Marker> own = DataMarkers(c, chart_colours::run);
    ASSERT_EQ(own.size(), run.phaseDeg.size());
    for (std::size_t i = 0; i < own.size(); ++i) onAxes(own[i].at, i, run.phaseDeg);
    const std::vector<RecordingCanvas::Marker> square = DataMarkers(c, EarlierRunRgba(1));
    ASSERT_EQ(square.size(), few.phaseDeg.size());
    for (std::size_t i = 0; i < square.size(); ++i) {
        EXPECT_EQ(square[i].shape, MarkerShape::Square);
        onAxes(square[i].at, i, few.phaseDeg);
    }
    // The line breaks at each wrap, so no segment crosses the chart.
    std::vector<ChartPoint> line;
    int pieces = 0;
    for (const auto& l : c.lines)
        if (l.colour == EarlierRunRgba(3)) {
            ++pieces;
            line.insert(line.end(), l.points.begin(), l.points.end());
        }
    EXPECT_TRUE(DataMarkers(c, EarlierRunRgba(3)).empty());
    ASSERT_EQ(line.size(), many.phaseDeg.size());
    EXPECT_EQ(pieces, 3);  // 7·100 = 700°: two wraps
    for (std::size_t i = 0; i < line.size(); ++i) onAxes(line[i], i, many.phaseDeg);
}

// A kept run of the window's model has no generator: the phase chart is
// drawn as without it, its axis no longer for its passages.
TEST(PhaseChart, AWindowModelRunAddsNothing) {
    ChartRun run;
    run.withGenerator = true;
    run.phaseDeg = {0, 2, 5, -3};
    ChartRun window = WindowRun();
    window.mark = 2;
    ASSERT_GT(window.energyKeV.size(), run.phaseDeg.size());
    const ChartRun* earlier[] = {&window};
    RecordingCanvas alone, beside;
    DrawPhaseChart(alone, kFrame, run, {}, 1, ChartWords());
    DrawPhaseChart(beside, kFrame, run, earlier, 1, ChartWords());
    EXPECT_EQ(beside.markers.size(), alone.markers.size());
    EXPECT_EQ(beside.lines.size(), alone.lines.size());
    for (const auto& m : beside.markers) EXPECT_NE(m.colour, EarlierRunRgba(2));
    for (const auto& l : beside.lines) EXPECT_NE(l.colour, EarlierRunRgba(2));
    EXPECT_NEAR(AxesOf(beside).X(beside.frames.front().right()), 4.5, 0.01);
}

// Every text whole in its box, and never below the least size: at the
// figure's size and at a lab chart's, in English and German.
TEST(ChartTexts, FitTheirBoxesInGerman) {
    const GermanWords german;
    ASSERT_GT(german.size(), 15u);
    const ChartRun run = WindowRun();
    ChartRun cyclotron = run;
    cyclotron.withGenerator = true;
    cyclotron.phaseDeg = {0, 2, 5, -3};
    VoltageStrip strip{.amplitudeV = 5000, .seconds = 2e-6, .volts = {5000, -5000, 5000},
                       .crossingSeconds = {0, 1e-6}, .crossingVolts = {5000, -5000}};
    const ChartWords english;
    for (const ChartWords* words : {static_cast<const ChartWords*>(&english), static_cast<const ChartWords*>(&german)})
        for (const ChartBox frame : {ChartBox{0, 0, 333, 390}, ChartBox{0, 0, 420, 250}})
            for (const double scale : {1.0, 1.5}) {
                const ChartBox scaled{0, 0, frame.width * scale, frame.height * scale};
                RecordingCanvas c;
                std::vector<ChartText> texts = DrawEnergyChart(c, scaled, cyclotron, {}, scale, *words);
                for (auto more : {DrawHalfTurnChart(c, scaled, run, {}, scale, *words),
                                  DrawPhaseChart(c, scaled, cyclotron, {}, scale, *words),
                                  DrawVoltageStrip(c, scaled, strip, scale, *words)})
                    texts.insert(texts.end(), more.begin(), more.end());
                ASSERT_EQ(texts.size(), c.texts.size());
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    const ChartText& t = texts[i];
                    const RecordingCanvas::Text& drawn = c.texts[i];
                    EXPECT_EQ(t.text.find("UNTRANSLATED"), std::string::npos) << t.text;
                    const double length = drawn.style.upright ? drawn.box.height : drawn.box.width;
                    EXPECT_LE(c.textWidth(t.text, t.pixels, t.bold), length + 0.01)
                        << t.text << " at " << t.pixels << " px, scale " << scale << ", " << frame.width;
                    EXPECT_GE(t.pixels, std::lround(kLeastTextPx * scale)) << t.text;
                    EXPECT_EQ(t.pixels, drawn.style.pixels);
                    // Whole inside the chart's frame.
                    EXPECT_GE(t.onDevice.left, scaled.left - 1) << t.text;
                    EXPECT_LE(t.onDevice.right(), scaled.right() + 1) << t.text;
                    EXPECT_GE(t.onDevice.top, scaled.top - 1) << t.text;
                    EXPECT_LE(t.onDevice.bottom(), scaled.bottom() + 1) << t.text;
                }
            }
}

// The y axis's title reads upwards beside the axis, left of its numbers.
TEST(ChartTexts, YTitleIsUprightLeftOfTheNumbers) {
    RecordingCanvas c;
    DrawEnergyChart(c, kFrame, WindowRun(), {}, 1, ChartWords());
    const ChartBox area = c.frames.front();
    int upright = 0;
    for (const auto& t : c.texts) {
        if (!t.style.upright) continue;
        ++upright;
        EXPECT_EQ(t.text, "kinetic energy (keV)");
        EXPECT_LT(t.box.right(), area.left - 30);
        EXPECT_NEAR(t.box.centre().y, area.centre().y, 0.5);
    }
    EXPECT_EQ(upright, 1);
}

// A generator in tune meets the particle at its peaks: the marks lie at
// the voltage's extremes, up for an upward crossing and down for the other.
TEST(VoltageStrip, MarksAtThePeaksWhenInTune) {
    const ParameterSet p = ParametersFor(0.5f, 5000, 0.002f, 0.1f, DataOf(Particle::Proton).qm);
    GeneratorSettings g{.generator = Generator::Sinusoidal};
    CyclotronFlight flight(p, g);
    flight.Run();
    ASSERT_EQ(flight.End(), FlightEnd::Left);
    const VoltageStrip strip = VoltageStripOf(p, g, flight.Passages(), flight.State().t);
    RecordingCanvas c;
    DrawVoltageStrip(c, {0, 0, 600, 200}, strip, 1, ChartWords());
    const Axes axes = AxesOf(c);
    const std::vector<RecordingCanvas::Marker> marks = DataMarkers(c, chart_colours::run);
    ASSERT_EQ(marks.size(), strip.crossingSeconds.size());
    ASSERT_GT(marks.size(), 10u);
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const double kV = axes.Y(marks[i].at.y);
        EXPECT_NEAR(std::fabs(kV), 5, 0.3) << "crossing " << i;
        // Up on an upward crossing, down on the other.
        EXPECT_EQ(kV > 0, strip.crossingVolts[i] > 0) << "crossing " << i;
        EXPECT_NEAR(axes.X(marks[i].at.x), strip.crossingSeconds[i] * 1e6, std::fabs(axes.xB));
    }
}

}  // namespace
}  // namespace helixar
