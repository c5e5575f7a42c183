#pragma once

#include "accelerator.h"
#include "chart_drawing.h"

#include <QColor>
#include <QLocale>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QIODevice;
class QPainter;

namespace helixar {

struct OrbitPoint {
    float x = 0;  // m
    float y = 0;  // m
};

// The orbit as the figure draws it: a line through points a visible bit
// apart; or, where the ideal cyclotron's turns would lie closer than the
// figure can part them, the cells of a fine grid the path has crossed, so
// that a run of 10^5 turns makes a figure of kilobytes, not gigabytes.
class OrbitTrace {
public:
    static constexpr double kMostPassagesAsLine = 200;
    static constexpr int kCellsPerSide = 800;

    // From the release at rest, the window's at (r0, 0) unless given.
    explicit OrbitTrace(const ParameterSet& p, std::optional<OrbitPoint> release = {});
    void Add(Region region, const ParticleState& s);
    void Finish();

    double Edge() const { return edge_; }  // m: the grid spans -Edge to Edge
    bool AsCells() const { return !cells_.empty(); }
    const std::vector<OrbitPoint>& Points() const { return points_; }
    const std::vector<std::uint8_t>& Cells() const { return cells_; }  // rows from the top

private:
    void Keep(const ParticleState& s) { points_.push_back({s.x, s.y}); }

    double edge_;
    double visible_;  // m
    Region previous_ = Region::Outside;
    ParticleState last_;
    std::vector<OrbitPoint> points_;
    std::vector<std::uint8_t> cells_;
};

// One run's points in the chart panels, with the apparatus in words for a
// legend beside them.
struct ChartSeries : ChartRun {
    QString label;
};

// A text a chart panel drew: its box, and the pixel size it took to fit it,
// from the panel's own size down.
struct PanelText {
    QString text;
    QRectF box;       // as laid out, in the text's own direction
    QRectF onDevice;  // where the text lies on the paint device
    int pixels = 0;
    bool bold = false;
};

// The charts of chart_drawing.h on a painter, texts through the
// translations and numbers in the locale given. Returns the texts drawn.
std::vector<PanelText> DrawEnergyPanel(QPainter& painter, QRectF frame, const ChartSeries& run,
                                       std::span<const ChartSeries> earlier = {}, double scale = 1,
                                       const QLocale& locale = QLocale::c());
std::vector<PanelText> DrawHalfTurnPanel(QPainter& painter, QRectF frame, const ChartSeries& run,
                                         std::span<const ChartSeries> earlier = {}, double scale = 1,
                                         const QLocale& locale = QLocale::c());
std::vector<PanelText> DrawPhasePanel(QPainter& painter, QRectF frame, const ChartSeries& run,
                                      std::span<const ChartSeries> earlier = {}, double scale = 1,
                                      const QLocale& locale = QLocale::c());
std::vector<PanelText> DrawVoltagePanel(QPainter& painter, QRectF frame, const VoltageStrip& strip,
                                        double scale = 1, const QLocale& locale = QLocale::c());

// The colour an earlier run is drawn in, by its mark.
QColor EarlierRunColour(std::size_t mark);
// Its marker's shape, as a character for a legend beside the panels.
QString EarlierRunMarker(std::size_t mark);

// What the figure shows: the orbit, the energy after each gap passage and
// the time of each complete half-turn.
struct FigureData {
    explicit FigureData(OrbitTrace trace) : orbit(std::move(trace)) {}
    QString title;
    OrbitTrace orbit;
    ChartSeries chart;
};

// The figure's size in pixels at 96 to the inch: 265 mm wide, for A4
// landscape.
QSize FigureSize();
// A real cyclotron's figure, with the phase as a fourth panel, two by two:
// 265 mm by 204 mm, still A4 landscape.
QSize FigureSize(const FigureData& data);

// The title and the three panels side by side, on any paint device of at
// least FigureSize().
void DrawFigure(QPainter& painter, const FigureData& data);

// Writes the figure as SVG to a device open for writing, with a line of
// description in its metadata; false when the drawing could not start.
bool WriteFigureSvg(QIODevice& device, const FigureData& data, const QString& description);

}  // namespace helixar
