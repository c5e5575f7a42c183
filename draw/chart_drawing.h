#pragma once

#include "accelerator.h"
#include "chart_canvas.h"
#include "cyclotron.h"

#include <span>
#include <string>
#include <vector>

namespace helixar {

// One run's points in the charts.
struct ChartRun {
    ParameterSet p;
    int charge = 1;                  // elementary charges
    std::vector<double> energyKeV;   // after each gap passage
    std::vector<double> halfTurnNs;  // of each complete half-turn
    int mark = 0;                    // an earlier run's colour and marker shape
    // A real cyclotron's run: its generator's phase at each passage that
    // crossed the gap's middle line, in degrees from the accelerating peak,
    // and an energy axis fitted to its own energies, which a generator out
    // of step keeps far below the ideal line.
    bool withGenerator = false;
    std::vector<double> phaseDeg;
};

// The generator's voltage across a flight, with the particle's crossings.
struct VoltageStrip {
    double amplitudeV = 0;  // U: the axis spans −U to U
    // U(t) in V at even times from 0 to the flight's time so far, enough
    // of them to follow every period.
    double seconds = 0;
    std::vector<double> volts;
    // Each crossing of the gap's middle line: when, and the voltage then.
    std::vector<double> crossingSeconds;
    std::vector<double> crossingVolts;
};

// The strip of a real cyclotron's flight so far, seconds long.
VoltageStrip VoltageStripOf(const ParameterSet& p, const GeneratorSettings& g,
                            const std::vector<GapPassage>& passages, double seconds);

// How the charts' words and numbers are written, in the reader's language.
class ChartWords {
public:
    virtual ~ChartWords() = default;
    // One of the charts' English texts (marked with the context "Chart").
    virtual std::string text(const char* english) const { return english; }
    // An axis's number: up to six significant digits, without grouping.
    virtual std::string tick(double value) const;
    // A number with so many decimals.
    virtual std::string fixed(double value, int decimals) const;
};

// A text a chart drew: its box and the pixel size it took to fit it, from
// the chart's own size down.
struct ChartText {
    std::string text;
    ChartBox box;       // as laid out, in the text's own direction
    ChartBox onDevice;  // where the text itself lies
    int pixels = 0;
    bool bold = false;
};

// The pixel size of a chart's text at scale 1; a text that does not fit its
// box is drawn smaller, down to kLeastTextPx.
inline constexpr int kChartTextPx = 14;
inline constexpr int kChartTitlePx = 16;
inline constexpr int kLeastTextPx = 9;

namespace chart_colours {
inline constexpr Colour run = 0xff0000ff;
inline constexpr Colour ideal = 0xffc80000;
inline constexpr Colour axes = 0xff000000;
inline constexpr Colour band = 0xffc8c8f0;  // a voltage too fast to draw period by period
}  // namespace chart_colours

// The colour an earlier run is drawn in, by its mark, and its marker's
// shape, as a character for a legend beside the charts: a disc, a square,
// a triangle, a diamond.
Colour EarlierRunRgba(std::size_t mark);
MarkerShape EarlierRunShape(std::size_t mark);
std::string EarlierRunSymbol(std::size_t mark);

// The plot area inside a chart's frame, less the room of the axes' text.
ChartBox ChartArea(ChartBox frame, double scale = 1);

struct ChartRange {
    double xLo = 0, xHi = 1, yLo = 0, yHi = 1;
};

// One chart: a plot area with its data range, axes with ticks and labels.
// Its texts shrink until they fit their boxes, so that none is cut in a
// small chart or a long language.
class ChartPanel {
public:
    // equalScale: a square area, a unit as long on both axes.
    ChartPanel(ChartCanvas& canvas, ChartBox frame, ChartRange range, double scale, const ChartWords& words,
               bool equalScale = false);

    ChartPoint At(double x, double y) const;
    double px(double v) const { return v * scale_; }

    // The frame, ticks with their numbers, the axes' titles and the chart's
    // (English, to be translated by the words); x ticks whole when integerX.
    void Axes(const char* title, const char* xLabel, const char* yLabel, bool integerX = false);
    // A legend line at the top left of the plot area: a sample and its text.
    void Legend(int row, Colour colour, bool marker, const std::string& text);
    // Points as discs, or as the shape of an earlier run's mark; a line
    // through them when there are too many to tell apart.
    void Markers(const std::vector<ChartPoint>& points, Colour colour, double radius = 2.5,
                 MarkerShape shape = MarkerShape::Disc);

    ChartBox Area() const { return area_; }
    std::vector<ChartText> Texts() { return std::move(texts_); }
    // Ticks on the y axis a given step apart, instead of a round fifth.
    void SetYStep(double step) { yStep_ = step; }

private:
    // The text in its box at the largest size up to the chart's that fits.
    void Text(ChartBox box, const std::string& text, int pixels, Across across, Along along, bool bold = false,
              bool upright = false);

    ChartCanvas& canvas_;
    const ChartWords& words_;
    double scale_;
    ChartBox area_;
    ChartRange range_;
    double yStep_ = 0;
    std::vector<ChartText> texts_;
};

// The kinetic energy after each gap passage beside the ideal q·U·(n − ½),
// and the time of each half-turn beside the ideal π·m/(q·B), in the frame
// given. Earlier runs, faded in the colour and shape of their mark, share
// the axes; their legend is the caller's. Scale enlarges text, margins and
// markers alike, as a zoomed window does. Return the texts drawn.
std::vector<ChartText> DrawEnergyChart(ChartCanvas& canvas, ChartBox frame, const ChartRun& run,
                                       std::span<const ChartRun* const> earlier, double scale,
                                       const ChartWords& words);
std::vector<ChartText> DrawHalfTurnChart(ChartCanvas& canvas, ChartBox frame, const ChartRun& run,
                                         std::span<const ChartRun* const> earlier, double scale,
                                         const ChartWords& words);

// The generator's phase at each passage, from −180° to 180°, 0° the
// accelerating peak. Earlier runs of a real cyclotron share the axes, faded
// as in the energy chart; the window's model's have no phase to show.
std::vector<ChartText> DrawPhaseChart(ChartCanvas& canvas, ChartBox frame, const ChartRun& run,
                                      std::span<const ChartRun* const> earlier, double scale,
                                      const ChartWords& words);

// The generator's voltage against the flight time, a mark where the
// particle crossed the gap's middle: on a peak when it arrived in step.
std::vector<ChartText> DrawVoltageStrip(ChartCanvas& canvas, ChartBox frame, const VoltageStrip& strip,
                                        double scale, const ChartWords& words);

}  // namespace helixar
