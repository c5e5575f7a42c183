/*
 * Records a flight's orbit in compact form and lays out the figure: the orbit in the apparatus,
 * the energy, the half-turn times and, for a run with a generator, the phase. An OrbitTrace takes
 * the steps one by one and is finished after the last, before DrawFigure reads it from the
 * figure's data. The orbit is drawn here on the painter itself, with a chart panel mapping
 * centimetres to the page; the other panels wrap the painter in a canvas and pass it to the shared
 * chart functions. The SVG writer runs the same DrawFigure, so both outputs share one layout.
 */
#include "figure.h"

#include "apparatus.h"
#include "chart_painter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace helixar {

namespace {

// 96 px to the inch: the figure is 265 mm by 111 mm, and its smallest text
// is 3.7 mm high, still over 7 pt when the figure is shrunk to an A4
// portrait page's width.
constexpr int kWidth = 1000;
constexpr int kHeight = 420;
constexpr int kTwoRowsHeight = 770;  // 204 mm
constexpr int kTextPx = kChartTextPx;

const QColor kOrbit(0, 0, 255);
const QColor kApparatus(0, 0, 0);
const QColor kFaint(150, 150, 150);

ChartBox BoxOf(QRectF r) { return {r.left(), r.top(), r.width(), r.height()}; }

std::vector<PanelText> PanelTexts(std::vector<ChartText> texts) {
    std::vector<PanelText> panel;
    panel.reserve(texts.size());
    for (ChartText& t : texts)
        panel.push_back({FromUtf8(t.text), RectOf(t.box), RectOf(t.onDevice), t.pixels, t.bold});
    return panel;
}

// A span of ChartSeries cannot serve as a span of the smaller base ChartRun, hence a list of
// pointers. They point into the caller's runs, which must outlive the list.
std::vector<const ChartRun*> Runs(std::span<const ChartSeries> earlier) {
    std::vector<const ChartRun*> runs;
    for (const ChartSeries& c : earlier) runs.push_back(&c);
    return runs;
}

// The orbit's texts are the charts' own, marked with their context, so
// that the window's translations gather them; helixar-orbit, with none
// installed, draws the English.
void DrawOrbit(QPainter& painter, QRectF frame, const FigureData& data) {
    const ParameterSet& p = data.chart.p;
    const double edge = 100 * data.orbit.Edge();  // cm
    PainterChartCanvas canvas(painter);
    const TranslatedChartWords words(QLocale::c());
    ChartPanel panel(canvas, BoxOf(frame), {-edge, edge, -edge, edge}, 1, words, true);
    // Keeps the orbit and the apparatus inside the plotting area; the clip is lifted again before
    // the axes, so that what they draw beyond it is not cut.
    painter.setClipRect(RectOf(panel.Area()));

    const double R = 100.0 * p.R, half = 50.0 * p.d;
    const auto cm = [&](double x, double y) { return PointOf(panel.At(x, y)); };
    // The step on the page from a circle's centre to its bounding square's upper left corner;
    // added and subtracted, it gives two opposite corners.
    const QPointF corner = cm(-R, R) - cm(0, 0);
    // The dees: half-discs of radius R above and below the gap.
    painter.setPen(QPen(kApparatus, 1.5));
    // Both arcs start at the right-hand end of the straight edge. Qt counts positive angles
    // anticlockwise, so side 1 sweeps 180 degrees over the top and side -1 the same under the
    // bottom; closing the path draws the edge along the gap.
    for (const int side : {1, -1}) {
        const QPointF centre = cm(0, side * half);
        const QRectF circle(centre + corner, centre - corner);
        QPainterPath dee;
        dee.moveTo(cm(R, side * half));
        dee.arcTo(circle, 0, side * 180);
        dee.closeSubpath();
        painter.drawPath(dee);
    }
    painter.setPen(QPen(kFaint, 1, Qt::DashLine));
    // The panel spans -edge to edge, so the escape circle just touches its sides.
    const QPointF escape = cm(-edge, edge) - cm(0, 0);
    painter.drawEllipse(QRectF(cm(0, 0) + escape, cm(0, 0) - escape));

    // One image pixel for each cell, stretched over the panel. Cells not crossed stay transparent,
    // so the dees and the escape circle show through. Row 0 is the top in both the grid and the
    // image, so no flip is needed.
    if (data.orbit.AsCells()) {
        const int side = OrbitTrace::kCellsPerSide;
        QImage cells(side, side, QImage::Format_ARGB32);
        cells.fill(Qt::transparent);
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column)
                if (data.orbit.Cells()[std::size_t(row) * side + std::size_t(column)])
                    cells.setPixelColor(column, row, kOrbit);
        painter.drawImage(QRectF(cm(-edge, edge), cm(edge, -edge)), cells);
    } else {
        std::vector<QPointF> path;
        path.reserve(data.orbit.Points().size());
        for (const OrbitPoint& o : data.orbit.Points()) path.push_back(cm(100.0 * o.x, 100.0 * o.y));
        painter.setPen(QPen(kOrbit, 1));
        painter.drawPolyline(path.data(), int(path.size()));
    }
    painter.setClipping(false);
    panel.Axes(QT_TRANSLATE_NOOP("Chart", "Orbit in the apparatus"), QT_TRANSLATE_NOOP("Chart", "x (cm)"),
               QT_TRANSLATE_NOOP("Chart", "y (cm)"));
}

}  // namespace

QColor EarlierRunColour(std::size_t mark) { return QColor::fromRgba(EarlierRunRgba(mark)); }

QString EarlierRunMarker(std::size_t mark) { return FromUtf8(EarlierRunSymbol(mark)); }

// The canvas lasts only for the call, but the texts returned hold their own strings and boxes. The
// panels below work the same way.
std::vector<PanelText> DrawEnergyPanel(QPainter& painter, QRectF frame, const ChartSeries& run,
                                       std::span<const ChartSeries> earlier, double scale,
                                       const QLocale& locale) {
    PainterChartCanvas canvas(painter);
    return PanelTexts(
        DrawEnergyChart(canvas, BoxOf(frame), run, Runs(earlier), scale, TranslatedChartWords(locale)));
}

std::vector<PanelText> DrawHalfTurnPanel(QPainter& painter, QRectF frame, const ChartSeries& run,
                                         std::span<const ChartSeries> earlier, double scale,
                                         const QLocale& locale) {
    PainterChartCanvas canvas(painter);
    return PanelTexts(
        DrawHalfTurnChart(canvas, BoxOf(frame), run, Runs(earlier), scale, TranslatedChartWords(locale)));
}

std::vector<PanelText> DrawPhasePanel(QPainter& painter, QRectF frame, const ChartSeries& run,
                                      std::span<const ChartSeries> earlier, double scale, const QLocale& locale) {
    PainterChartCanvas canvas(painter);
    return PanelTexts(
        DrawPhaseChart(canvas, BoxOf(frame), run, Runs(earlier), scale, TranslatedChartWords(locale)));
}

std::vector<PanelText> DrawVoltagePanel(QPainter& painter, QRectF frame, const VoltageStrip& strip, double scale,
                                        const QLocale& locale) {
    PainterChartCanvas canvas(painter);
    return PanelTexts(DrawVoltageStrip(canvas, BoxOf(frame), strip, scale, TranslatedChartWords(locale)));
}

// The form is chosen once, from the ideal number of passages, and AsCells reads it from whether
// the grid exists. A line starts with its release point, because Add measures from the last point
// kept. A visible bit is R/500, so 1 mm for R = 0.5 m.
OrbitTrace::OrbitTrace(const ParameterSet& p, std::optional<OrbitPoint> release)
    : edge_(std::sqrt(EscapeCircleSquared(p))), visible_(p.R / 500.0) {
    if (IdealPassages(p) > kMostPassagesAsLine)
        cells_.assign(std::size_t(kCellsPerSide) * kCellsPerSide, 0);
    else if (release)
        points_.push_back(*release);
    else
        Keep(ReleasedProton(p));
}

void OrbitTrace::Add(Region region, const ParticleState& s) {
    if (AsCells()) {
        // A step is shorter than a cell, so marking each step's cell leaves no gaps.
        const double cell = 2 * edge_ / kCellsPerSide;
        // Rows count down from the top edge. With an edge of 0.8 m a cell is 2 mm, so x = y =
        // 0.101 m falls in column 450 and row 349.
        const int column = int(std::floor((s.x + edge_) / cell));
        const int row = int(std::floor((edge_ - s.y) / cell));
        // The last step can end beyond the escape circle, off the grid; such a position is
        // skipped.
        if (column >= 0 && column < kCellsPerSide && row >= 0 && row < kCellsPerSide)
            cells_[std::size_t(row) * kCellsPerSide + std::size_t(column)] = 1;
    } else {
        // A point wherever the path has moved a visible bit, or turned into
        // another region, so that the line keeps its corners at the gap.
        const double dx = double(s.x) - points_.back().x;
        const double dy = double(s.y) - points_.back().y;
        if (region != previous_ || dx * dx + dy * dy > visible_ * visible_) Keep(s);
        last_ = s;
    }
    previous_ = region;
}

// Call once, after the last Add, which is what sets last_. It closes the line where the flight
// ended, since the final steps may have been too short to be kept; a final step already kept is
// simply repeated.
void OrbitTrace::Finish() {
    if (!AsCells()) Keep(last_);
}

QSize FigureSize() { return {kWidth, kHeight}; }

// Must choose by the same flag as DrawFigure, or the drawing would not match its page.
QSize FigureSize(const FigureData& data) {
    if (!data.chart.withGenerator) return FigureSize();
    return {kWidth, kTwoRowsHeight};
}

void DrawFigure(QPainter& painter, const FigureData& data) {
    if (data.chart.withGenerator) {
        painter.fillRect(QRect(0, 0, kWidth, kTwoRowsHeight), Qt::white);
        painter.setFont(ChartFont(kTextPx));
        painter.setPen(kApparatus);
        painter.drawText(QRectF(0, 4, kWidth, kTextPx + 6), Qt::AlignHCenter | Qt::AlignTop, data.title);
        // The title takes the top 30 px; the two rows share the remaining 740, so each panel is
        // 500 by 370.
        const double rowHeight = (kTwoRowsHeight - 30) / 2.0;
        const QRectF cell(0, 30, kWidth / 2.0, rowHeight);
        DrawOrbit(painter, cell, data);
        DrawEnergyPanel(painter, cell.translated(kWidth / 2.0, 0), data.chart);
        DrawHalfTurnPanel(painter, cell.translated(0, rowHeight), data.chart);
        DrawPhasePanel(painter, cell.translated(kWidth / 2.0, rowHeight), data.chart);
        return;
    }
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    painter.setFont(ChartFont(kTextPx));
    painter.setPen(kApparatus);
    painter.drawText(QRectF(0, 4, kWidth, kTextPx + 6), Qt::AlignHCenter | Qt::AlignTop, data.title);
    const double panelWidth = kWidth / 3.0;
    const QRectF below(0, 30, panelWidth, kHeight - 30);
    DrawOrbit(painter, below, data);
    DrawEnergyPanel(painter, below.translated(panelWidth, 0), data.chart);
    DrawHalfTurnPanel(painter, below.translated(2 * panelWidth, 0), data.chart);
}

bool WriteFigureSvg(QIODevice& device, const FigureData& data, const QString& description) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    const QSize size = FigureSize(data);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    // At 96 to the inch a unit of the view box is one figure pixel, and the width of 1000 comes to
    // 265 mm.
    svg.setResolution(96);
    svg.setTitle(data.title);
    svg.setDescription(description);
    // Declared after the generator so that it is destroyed first: a painter must not outlive its
    // device. Size, view box and texts are set before it begins, since the generator writes them
    // as it starts.
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    DrawFigure(painter, data);
    return painter.end();
}

}  // namespace helixar
