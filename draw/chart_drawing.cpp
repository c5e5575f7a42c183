#include "chart_drawing.h"

#include "apparatus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

// The charts' texts are marked for the translations as Qt marks them; this
// layer only names them, and the caller's ChartWords translates.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace helixar {

namespace {

// More markers than this cannot be told apart: a line goes through them.
constexpr std::size_t kMostMarkers = 80;
// A line of text is this many times its pixel size high.
constexpr double kLineHeight = 1.17;

// A tick step of 1, 2 or 5 times a power of ten, giving about five ticks.
double TickStep(double span) {
    const double raw = span / 5;
    if (!(raw > 0) || !std::isfinite(raw)) return 1;
    // The power of ten at or below raw, counted rather than taken from
    // pow and log10, whose tables the page would carry for this alone.
    double power = 1;
    while (power * 10 <= raw) power *= 10;
    while (power > raw) power /= 10;
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

std::string Replaced(std::string text, const std::string& with) {
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, with);
    return text;
}

// The markers of earlier runs, faded, under the run's own.
void EarlierMarkers(ChartPanel& panel, std::span<const ChartRun* const> earlier,
                    const std::vector<double> ChartRun::*values) {
    for (const ChartRun* run : earlier) {
        const std::vector<double>& v = run->*values;
        std::vector<ChartPoint> points;
        for (std::size_t i = 0; i < v.size(); ++i) points.push_back(panel.At(double(i + 1), v[i]));
        panel.Markers(points, EarlierRunRgba(std::size_t(run->mark)), 2, EarlierRunShape(std::size_t(run->mark)));
    }
}

double Highest(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// A run's phases as markers, or as a line through many passages, broken
// where the phase wraps round from 180° to −180°.
void PhasePoints(ChartCanvas& canvas, ChartPanel& panel, const std::vector<double>& phases, Colour colour,
                 double radius, MarkerShape shape) {
    const std::size_t n = phases.size();
    std::vector<ChartPoint> points;
    const bool asLine = n > kMostMarkers;
    for (std::size_t i = 0; i < n; ++i) {
        if (asLine && i > 0 && std::fabs(phases[i] - phases[i - 1]) > 180) {
            canvas.polyline(points, colour, panel.px(1));
            points.clear();
        }
        points.push_back(panel.At(double(i + 1), phases[i]));
    }
    if (asLine)
        canvas.polyline(points, colour, panel.px(1));
    else
        panel.Markers(points, colour, radius, shape);
}

}  // namespace

ChartPanel::ChartPanel(ChartCanvas& canvas, ChartBox frame, ChartRange range, double scale, const ChartWords& words,
                       bool equalScale)
    : canvas_(canvas), words_(words), scale_(scale), area_(ChartArea(frame, scale)), range_(range) {
    if (equalScale) {
        const double side = std::min(area_.width, area_.height);
        area_ = {area_.centre().x - side / 2, area_.top, side, side};
    }
}

ChartPoint ChartPanel::At(double x, double y) const {
    return {area_.left + (x - range_.xLo) / (range_.xHi - range_.xLo) * area_.width,
            area_.bottom() - (y - range_.yLo) / (range_.yHi - range_.yLo) * area_.height};
}

void ChartPanel::Axes(const char* title, const char* xLabel, const char* yLabel, bool integerX) {
    const double text = px(kChartTextPx);
    canvas_.frame(area_, chart_colours::axes, std::max(1.0, std::round(scale_)));
    const double tick = px(5);
    // Ticks are multiples of a round step; the sum of steps may miss 0 by a hair.
    const auto label = [this](double value) { return words_.tick(std::fabs(value) < 1e-12 ? 0 : value); };
    double step = TickStep(range_.xHi - range_.xLo);
    if (integerX) step = std::max(1.0, std::round(step));
    for (double x = std::ceil(range_.xLo / step) * step; x <= range_.xHi + 1e-9 * step; x += step) {
        const ChartPoint p = At(x, range_.yLo);
        canvas_.line(p, {p.x, p.y - tick}, chart_colours::axes, 1);
        Text({p.x - px(40), p.y + px(3), px(80), text + px(4)}, label(x), kChartTextPx, Across::Centre,
             Along::Top);
    }
    step = yStep_ > 0 ? yStep_ : TickStep(range_.yHi - range_.yLo);
    for (double y = std::ceil(range_.yLo / step) * step; y <= range_.yHi + 1e-9 * step; y += step) {
        const ChartPoint p = At(range_.xLo, y);
        canvas_.line(p, {p.x + tick, p.y}, chart_colours::axes, 1);
        Text({p.x - px(64), p.y - text, px(60), 2 * text}, label(y), kChartTextPx, Across::End, Along::Middle);
    }
    Text({area_.left - px(60), area_.bottom() + text + px(8), area_.width + px(70), text + px(6)},
         words_.text(xLabel), kChartTextPx, Across::Centre, Along::Top);
    // Upright, its line's foot just short of 50 px left of the area.
    const double across = text + px(4);
    Text({area_.left - px(50) - text / 2 - across / 2, area_.top, across, area_.height}, words_.text(yLabel),
         kChartTextPx, Across::Centre, Along::Bottom, false, true);
    Text({area_.left - px(60), area_.top - px(kChartTitlePx) - px(12), area_.width + px(70),
          px(kChartTitlePx) + px(6)},
         words_.text(title), kChartTitlePx, Across::Centre, Along::Bottom, true);
}

void ChartPanel::Legend(int row, Colour colour, bool marker, const std::string& text) {
    const ChartPoint at{area_.left + px(10), area_.top + px(14) + row * px(kChartTextPx + 6)};
    if (marker)
        canvas_.marker({at.x + px(10), at.y}, px(3), MarkerShape::Disc, colour, px(1.5));
    else
        canvas_.line(at, {at.x + px(20), at.y}, colour, px(1.5));
    Text({at.x + px(26), at.y - px(kChartTextPx), area_.right() - at.x - px(30), px(2 * kChartTextPx)}, text,
         kChartTextPx, Across::Start, Along::Middle);
}

void ChartPanel::Markers(const std::vector<ChartPoint>& points, Colour colour, double radius, MarkerShape shape) {
    if (points.size() > kMostMarkers) {  // too many to tell apart: a line through them
        canvas_.polyline(points, colour, px(1));
        return;
    }
    for (const ChartPoint& p : points) canvas_.marker(p, px(radius), shape, colour, px(1));
}

void ChartPanel::Text(ChartBox box, const std::string& text, int pixels, Across across, Along along, bool bold,
                      bool upright) {
    int size = int(std::lround(pixels * scale_));
    const int least = int(std::lround(kLeastTextPx * scale_));
    const double length = upright ? box.height : box.width;
    double width = canvas_.textWidth(text, size, bold);
    while (size > least && width > length) width = canvas_.textWidth(text, --size, bold);
    canvas_.text(box, text, {size, bold, across, along, upright}, chart_colours::axes);
    // Where the text itself lies, for those who check it is whole.
    const ChartBox own = upright ? ChartBox{0, 0, box.height, box.width} : ChartBox{0, 0, box.width, box.height};
    const double high = kLineHeight * size;
    const double x = across == Across::Start    ? 0
                     : across == Across::Centre ? (own.width - width) / 2
                                                : own.width - width;
    const double y = along == Along::Top ? 0 : along == Along::Middle ? (own.height - high) / 2 : own.height - high;
    // Turned, the text starts at the box's bottom and its top faces the box's left.
    const ChartBox onDevice = upright ? ChartBox{box.left + y, box.bottom() - x - width, high, width}
                                      : ChartBox{box.left + x, box.top + y, width, high};
    texts_.push_back({text, own, onDevice, size, bold});
}

std::string ChartWords::tick(double value) const {
    // Six digits keep 0.1 from showing as 0.1000000001.
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string ChartWords::fixed(double value, int decimals) const {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

Colour EarlierRunRgba(std::size_t mark) {
    static constexpr Colour kFaded[] = {0xff6eaaff, 0xffffa550, 0xff64be6e, 0xffc882dc};
    return kFaded[mark % std::size(kFaded)];
}

MarkerShape EarlierRunShape(std::size_t mark) {
    static constexpr MarkerShape kShapes[] = {MarkerShape::Disc, MarkerShape::Square, MarkerShape::Triangle,
                                              MarkerShape::Diamond};
    return kShapes[mark % std::size(kShapes)];
}

std::string EarlierRunSymbol(std::size_t mark) {
    static const char* const kShapes[] = {"\u25cf", "\u25a0", "\u25b2", "\u25c6"};
    return kShapes[mark % std::size(kShapes)];
}

ChartBox ChartArea(ChartBox frame, double scale) {
    return {frame.left + 66 * scale, frame.top + 34 * scale, frame.width - 80 * scale, frame.height - 84 * scale};
}

std::vector<ChartText> DrawEnergyChart(ChartCanvas& canvas, ChartBox frame, const ChartRun& run,
                                       std::span<const ChartRun* const> earlier, double scale,
                                       const ChartWords& words) {
    const auto perPassage = [](const ChartRun& c) { return double(c.p.U) * c.charge / 1000; };  // keV
    const std::size_t n = run.energyKeV.size();
    std::size_t most = n;
    double last = std::max(perPassage(run) * (double(n) - 0.5), Highest(run.energyKeV));
    double lowest = perPassage(run);
    if (run.withGenerator && n > 0) last = std::max(perPassage(run) / 2, Highest(run.energyKeV));
    for (const ChartRun* c : earlier) {
        most = std::max(most, c->energyKeV.size());
        last = std::max(last, Highest(c->energyKeV));
        lowest = std::max(lowest, perPassage(*c));
    }
    const double top = std::max(last * 1.18, lowest);
    ChartPanel panel(canvas, frame, {0, double(most) + 0.5, 0, top}, scale, words);
    EarlierMarkers(panel, earlier, &ChartRun::energyKeV);
    // The simulated points over the ideal line, so that they show where it
    // runs through them.
    if (n > 0) {
        // Out of step, the energy stays far below the ideal line, which ends
        // at the chart's top.
        const double end = run.withGenerator ? std::min(double(n), top / perPassage(run) + 0.5) : double(n);
        canvas.line(panel.At(0.5, 0), panel.At(end, perPassage(run) * (end - 0.5)), chart_colours::ideal,
                    panel.px(1.5));
    }
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < n; ++i) points.push_back(panel.At(double(i + 1), run.energyKeV[i]));
    panel.Markers(points, chart_colours::run);
    panel.Axes(QT_TRANSLATE_NOOP("Chart", "Energy after each gap passage"),
               QT_TRANSLATE_NOOP("Chart", "gap passage n"), QT_TRANSLATE_NOOP("Chart", "kinetic energy (keV)"),
               true);
    panel.Legend(0, chart_colours::run, true, words.text(QT_TRANSLATE_NOOP("Chart", "simulated")));
    panel.Legend(1, chart_colours::ideal, false, words.text(QT_TRANSLATE_NOOP("Chart", "ideal q·U·(n − ½)")));
    return panel.Texts();
}

std::vector<ChartText> DrawHalfTurnChart(ChartCanvas& canvas, ChartBox frame, const ChartRun& run,
                                         std::span<const ChartRun* const> earlier, double scale,
                                         const ChartWords& words) {
    const double ideal = IdealHalfTurn(run.p) * 1e9;  // ns
    const std::size_t n = run.halfTurnNs.size();
    std::size_t most = std::max<std::size_t>(n, 1);
    // Every half-turn on the axis, however long: in a strong field and a
    // narrow gap the model's late half-turns take several times the ideal.
    double top = std::max(ideal, Highest(run.halfTurnNs));
    for (const ChartRun* c : earlier) {
        most = std::max(most, c->halfTurnNs.size());
        top = std::max({top, IdealHalfTurn(c->p) * 1e9, Highest(c->halfTurnNs)});
    }
    const double right = double(most) + 0.5;
    // Room above the ideal line for the legend's two rows, in a small chart too.
    const double areaHeight = ChartArea(frame, scale).height;
    const double legend = scale * (20.0 + 2 * (kChartTextPx + 6));
    const double headroom = areaHeight > 2 * legend ? 1 / (1 - legend / areaHeight) : 1.3;
    ChartPanel panel(canvas, frame, {0, right, 0, top * std::max(1.3, headroom)}, scale, words);
    EarlierMarkers(panel, earlier, &ChartRun::halfTurnNs);
    canvas.line(panel.At(0, ideal), panel.At(right, ideal), chart_colours::ideal, panel.px(1.5));
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < n; ++i) points.push_back(panel.At(double(i + 1), run.halfTurnNs[i]));
    panel.Markers(points, chart_colours::run);
    panel.Axes(QT_TRANSLATE_NOOP("Chart", "Time of each half-turn"), QT_TRANSLATE_NOOP("Chart", "half-turn"),
               QT_TRANSLATE_NOOP("Chart", "time (ns)"), true);
    panel.Legend(0, chart_colours::run, true,
                 n ? words.text(QT_TRANSLATE_NOOP("Chart", "simulated"))
                   : words.text(QT_TRANSLATE_NOOP("Chart", "no complete half-turn")));
    panel.Legend(1, chart_colours::ideal, false,
                 Replaced(words.text(QT_TRANSLATE_NOOP("Chart", "ideal π·m/(q·B) = %1 ns")), words.fixed(ideal, 1)));
    return panel.Texts();
}

std::vector<ChartText> DrawPhaseChart(ChartCanvas& canvas, ChartBox frame, const ChartRun& run,
                                      std::span<const ChartRun* const> earlier, double scale,
                                      const ChartWords& words) {
    // Only a real cyclotron's run has a generator, and so phases.
    std::vector<const ChartRun*> kept;
    for (const ChartRun* c : earlier)
        if (c->withGenerator && !c->phaseDeg.empty()) kept.push_back(c);
    const std::size_t n = run.phaseDeg.size();
    std::size_t most = std::max<std::size_t>(n, 1);
    for (const ChartRun* c : kept) most = std::max(most, c->phaseDeg.size());
    const double right = double(most) + 0.5;
    ChartPanel panel(canvas, frame, {0, right, -180, 180}, scale, words);
    panel.SetYStep(90);
    // Earlier runs faded under the peak's line and the run's own points.
    for (const ChartRun* c : kept)
        PhasePoints(canvas, panel, c->phaseDeg, EarlierRunRgba(std::size_t(c->mark)), 2,
                    EarlierRunShape(std::size_t(c->mark)));
    canvas.line(panel.At(0, 0), panel.At(right, 0), chart_colours::ideal, panel.px(1.5));
    PhasePoints(canvas, panel, run.phaseDeg, chart_colours::run, 2.5, MarkerShape::Disc);
    panel.Axes(QT_TRANSLATE_NOOP("Chart", "Generator phase at each passage"),
               QT_TRANSLATE_NOOP("Chart", "gap passage n"), QT_TRANSLATE_NOOP("Chart", "phase (degrees)"), true);
    panel.Legend(0, chart_colours::run, true,
                 n ? words.text(QT_TRANSLATE_NOOP("Chart", "simulated"))
                   : words.text(QT_TRANSLATE_NOOP("Chart", "no crossing of the gap's middle")));
    panel.Legend(1, chart_colours::ideal, false, words.text(QT_TRANSLATE_NOOP("Chart", "accelerating peak, 0°")));
    return panel.Texts();
}

VoltageStrip VoltageStripOf(const ParameterSet& p, const GeneratorSettings& g,
                            const std::vector<GapPassage>& passages, double seconds) {
    VoltageStrip strip;
    strip.amplitudeV = p.U;
    strip.seconds = seconds;
    // A dozen samples a period, as the frequency is at the end, and no
    // fewer than a strip's width needs.
    const double periods = (passages.empty() ? g.frequency : passages.back().frequency) * seconds;
    const int samples = int(std::clamp(periods * 12, 600.0, 20000.0));
    strip.volts = GeneratorVoltages(p, g, passages, seconds, samples);
    // At a crossing the particle meets U·cos φ along its way.
    for (const GapPassage& passage : passages)
        if (passage.crossingTime && passage.phaseDeg) {
            strip.crossingSeconds.push_back(*passage.crossingTime);
            strip.crossingVolts.push_back((passage.upward ? 1 : -1) * double(p.U) *
                                          std::cos(*passage.phaseDeg * std::numbers::pi / 180));
        }
    return strip;
}

std::vector<ChartText> DrawVoltageStrip(ChartCanvas& canvas, ChartBox frame, const VoltageStrip& strip,
                                        double scale, const ChartWords& words) {
    const double amplitude = std::max(std::fabs(strip.amplitudeV), 1.0) / 1000;  // kV
    const double micro = std::max(strip.seconds, 1e-9) * 1e6;
    // Room above the peaks for the legend.
    ChartPanel panel(canvas, frame, {0, micro, -amplitude * 1.25, amplitude * 2}, scale, words);
    const ChartBox area = panel.Area();
    canvas.line(panel.At(0, 0), panel.At(micro, 0), chart_colours::axes, 1);
    const std::size_t n = strip.volts.size();
    // Periods closer than a few pixels cannot be told apart: a band
    // between the voltage's least and most instead.
    std::size_t reversals = 0;
    for (std::size_t i = 1; i < n; ++i) reversals += (strip.volts[i] > 0) != (strip.volts[i - 1] > 0);
    if (n > 1 && double(reversals) * panel.px(3) > area.width) {
        const auto [least, most] = std::minmax_element(strip.volts.begin(), strip.volts.end());
        const ChartPoint top = panel.At(0, *most / 1000), bottom = panel.At(micro, *least / 1000);
        canvas.fill({top.x, top.y, bottom.x - top.x, bottom.y - top.y}, chart_colours::band);
    } else if (n > 1) {
        std::vector<ChartPoint> points;
        for (std::size_t i = 0; i < n; ++i)
            points.push_back(panel.At(micro * double(i) / double(n - 1), strip.volts[i] / 1000));
        canvas.polyline(points, chart_colours::ideal, panel.px(1.5));
    }
    const std::size_t marks = std::min(strip.crossingSeconds.size(), strip.crossingVolts.size());
    const double radius = marks > 200 ? 1.5 : 2.5;
    for (std::size_t i = 0; i < marks; ++i)
        canvas.marker(panel.At(strip.crossingSeconds[i] * 1e6, strip.crossingVolts[i] / 1000), panel.px(radius),
                      MarkerShape::Disc, chart_colours::run, panel.px(1));
    panel.Axes(QT_TRANSLATE_NOOP("Chart", "Generator voltage U(t)"), QT_TRANSLATE_NOOP("Chart", "flight time (µs)"),
               QT_TRANSLATE_NOOP("Chart", "U (kV)"));
    panel.Legend(0, chart_colours::run, true, words.text(QT_TRANSLATE_NOOP("Chart", "crossing of the gap's middle")));
    return panel.Texts();
}

}  // namespace helixar
