#include "figure.h"

#include "apparatus.h"

#include <QCoreApplication>
#include <QFontMetricsF>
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
constexpr int kTitlePx = 16;

const QColor kOrbit(0, 0, 255);
const QColor kIdeal(200, 0, 0);
const QColor kApparatus(0, 0, 0);
const QColor kFaint(150, 150, 150);

QFont Font(int pixels, bool bold = false) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString Number(double v, const QLocale& locale) {
    // Ticks are multiples of a round step; six digits keep 0.1 from showing as 0.1000000001.
    if (std::fabs(v) < 1e-12) v = 0;
    QString text = locale.toString(v, 'g', 6);
    // Without grouping, as "%g" writes them.
    if (locale.groupSeparator().size() > 0) text.remove(locale.groupSeparator());
    return text;
}

// A tick step of 1, 2 or 5 times a power of ten, giving about five ticks.
double TickStep(double span) {
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

// One panel: a plot area with its data range, axes with ticks and labels.
// Its texts shrink until they fit their boxes, so that none is cut in a
// small panel or a long language.
class Panel {
public:
    Panel(QPainter& painter, QRectF frame, double xLo, double xHi, double yLo, double yHi,
          bool equalScale = false, double scale = 1, const QLocale& locale = QLocale::c())
        : painter_(painter), scale_(scale), locale_(locale), xLo_(xLo), xHi_(xHi), yLo_(yLo), yHi_(yHi) {
        area_ = AreaOf(frame, scale);
        if (equalScale) {
            const double side = std::min(area_.width(), area_.height());
            area_ = QRectF(area_.center().x() - side / 2, area_.top(), side, side);
        }
    }

    // The plot area inside a panel's frame, less the room of the axes' text.
    static QRectF AreaOf(QRectF frame, double scale = 1) {
        return frame.adjusted(66 * scale, 34 * scale, -14 * scale, -50 * scale);
    }

    QPointF At(double x, double y) const {
        return {area_.left() + (x - xLo_) / (xHi_ - xLo_) * area_.width(),
                area_.bottom() - (y - yLo_) / (yHi_ - yLo_) * area_.height()};
    }

    double px(double v) const { return v * scale_; }

    void Axes(const QString& title, const QString& xLabel, const QString& yLabel,
              bool integerX = false) {
        const double text = px(kTextPx);
        painter_.setPen(QPen(kApparatus, std::max(1.0, std::round(scale_))));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(area_);
        painter_.setPen(QPen(kApparatus, 1));
        const double tick = px(5);
        double step = TickStep(xHi_ - xLo_);
        if (integerX) step = std::max(1.0, std::round(step));
        for (double x = std::ceil(xLo_ / step) * step; x <= xHi_ + 1e-9 * step; x += step) {
            const QPointF p = At(x, yLo_);
            painter_.drawLine(p, p - QPointF(0, tick));
            Text(QRectF(p.x() - px(40), p.y() + px(3), px(80), text + px(4)),
                 Qt::AlignHCenter | Qt::AlignTop, Number(x, locale_), kTextPx);
        }
        step = yStep_ > 0 ? yStep_ : TickStep(yHi_ - yLo_);
        for (double y = std::ceil(yLo_ / step) * step; y <= yHi_ + 1e-9 * step; y += step) {
            const QPointF p = At(xLo_, y);
            painter_.drawLine(p, p + QPointF(tick, 0));
            Text(QRectF(p.x() - px(64), p.y() - text, px(60), 2 * text), Qt::AlignRight | Qt::AlignVCenter,
                 Number(y, locale_), kTextPx);
        }
        Text(QRectF(area_.left() - px(60), area_.bottom() + text + px(8), area_.width() + px(70),
                    text + px(6)),
             Qt::AlignHCenter | Qt::AlignTop, xLabel, kTextPx);
        painter_.save();
        painter_.translate(area_.left() - px(50), area_.center().y());
        painter_.rotate(-90);
        const double tall = area_.height();
        Text(QRectF(-tall / 2, -text - px(2), tall, text + px(4)), Qt::AlignHCenter | Qt::AlignBottom,
             yLabel, kTextPx);
        painter_.restore();
        Text(QRectF(area_.left() - px(60), area_.top() - px(kTitlePx) - px(12), area_.width() + px(70),
                    px(kTitlePx) + px(6)),
             Qt::AlignHCenter | Qt::AlignBottom, title, kTitlePx, true);
    }

    // A legend line at the top left of the plot area: a sample and its text.
    void Legend(int row, const QColor& colour, bool marker, const QString& text) {
        const QPointF at = area_.topLeft() + QPointF(px(10), px(14) + row * px(kTextPx + 6));
        painter_.setPen(QPen(colour, px(1.5)));
        if (marker) {
            painter_.setBrush(colour);
            painter_.drawEllipse(at + QPointF(px(10), 0), px(3), px(3));
            painter_.setBrush(Qt::NoBrush);
        } else {
            painter_.drawLine(at, at + QPointF(px(20), 0));
        }
        painter_.setPen(kApparatus);
        Text(QRectF(at.x() + px(26), at.y() - px(kTextPx), area_.right() - at.x() - px(30), px(2 * kTextPx)),
             Qt::AlignLeft | Qt::AlignVCenter, text, kTextPx);
    }

    // Points as discs, or as the shape of an earlier run's mark.
    void Markers(const std::vector<QPointF>& points, const QColor& colour, double radius = 2.5,
                 int shape = 0) {
        painter_.setPen(QPen(colour, px(1)));
        if (points.size() > 80) {  // too many to tell apart: a line through them
            painter_.drawPolyline(points.data(), int(points.size()));
            return;
        }
        painter_.setBrush(colour);
        const double r = px(radius);
        for (const QPointF& p : points) {
            switch (shape % 4) {
            case 0: painter_.drawEllipse(p, r, r); break;
            case 1: painter_.drawRect(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r)); break;
            case 2: {
                const QPointF corners[] = {p + QPointF(0, -1.3 * r), p + QPointF(1.2 * r, r),
                                           p + QPointF(-1.2 * r, r)};
                painter_.drawPolygon(corners, 3);
                break;
            }
            default: {
                const QPointF corners[] = {p + QPointF(0, -1.4 * r), p + QPointF(1.4 * r, 0),
                                           p + QPointF(0, 1.4 * r), p + QPointF(-1.4 * r, 0)};
                painter_.drawPolygon(corners, 4);
            }
            }
        }
        painter_.setBrush(Qt::NoBrush);
    }

    QRectF Area() const { return area_; }
    std::vector<PanelText> Texts() { return std::move(texts_); }
    // Ticks on the y axis a given step apart, instead of a round fifth.
    void SetYStep(double step) { yStep_ = step; }

private:
    // The text in its box at the largest size up to the panel's that fits.
    void Text(QRectF box, int flags, const QString& text, int pixels, bool bold = false) {
        int size = int(std::lround(pixels * scale_));
        const int least = int(std::lround(kLeastTextPx * scale_));
        QFont font = Font(size, bold);
        while (size > least && QFontMetricsF(font).horizontalAdvance(text) > box.width())
            font = Font(--size, bold);
        painter_.setFont(font);
        painter_.drawText(box, flags | Qt::TextDontClip, text);
        // Where the text itself lies, for those who check it is whole.
        const QRectF drawn = QFontMetricsF(font).boundingRect(box, flags, text);
        texts_.push_back({text, box, painter_.transform().mapRect(drawn), size, bold});
    }

    QPainter& painter_;
    double scale_;
    QLocale locale_;
    QRectF area_;
    double xLo_, xHi_, yLo_, yHi_;
    double yStep_ = 0;
    std::vector<PanelText> texts_;
};

// Each text is marked with its context, so that the window's translations
// gather it; helixar-orbit, with none installed, draws the English.
QString Tr(const char* text) { return QCoreApplication::translate("Chart", text); }

void DrawOrbit(QPainter& painter, QRectF frame, const FigureData& data) {
    const ParameterSet& p = data.chart.p;
    const double edge = 100 * data.orbit.Edge();  // cm
    Panel panel(painter, frame, -edge, edge, -edge, edge, true);
    painter.setClipRect(panel.Area());

    const double R = 100.0 * p.R, half = 50.0 * p.d;
    const auto cm = [&](double x, double y) { return panel.At(x, y); };
    const QPointF corner = cm(-R, R) - cm(0, 0);
    // The dees: half-discs of radius R above and below the gap.
    painter.setPen(QPen(kApparatus, 1.5));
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
    const QPointF escape = cm(-edge, edge) - cm(0, 0);
    painter.drawEllipse(QRectF(cm(0, 0) + escape, cm(0, 0) - escape));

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
    panel.Axes(Tr(QT_TRANSLATE_NOOP("Chart", "Orbit in the apparatus")),
               Tr(QT_TRANSLATE_NOOP("Chart", "x (cm)")), Tr(QT_TRANSLATE_NOOP("Chart", "y (cm)")));
}

// The range and markers of earlier runs, faded, under the run's own.
void EarlierMarkers(Panel& panel, std::span<const ChartSeries> earlier,
                    const std::vector<double> ChartSeries::*values) {
    for (const ChartSeries& run : earlier) {
        const std::vector<double>& v = run.*values;
        std::vector<QPointF> points;
        for (std::size_t i = 0; i < v.size(); ++i) points.push_back(panel.At(double(i + 1), v[i]));
        panel.Markers(points, EarlierRunColour(std::size_t(run.mark)), 2, run.mark);
    }
}

}  // namespace

QColor EarlierRunColour(std::size_t mark) {
    static const QColor kFaded[] = {{110, 170, 255}, {255, 165, 80}, {100, 190, 110}, {200, 130, 220}};
    return kFaded[mark % std::size(kFaded)];
}

QString EarlierRunMarker(std::size_t mark) {
    static const char16_t kShapes[] = {u'\u25cf', u'\u25a0', u'\u25b2', u'\u25c6'};
    return QString(QChar(kShapes[mark % std::size(kShapes)]));
}

std::vector<PanelText> DrawEnergyPanel(QPainter& painter, QRectF frame, const ChartSeries& run,
                                       std::span<const ChartSeries> earlier, double scale,
                                       const QLocale& locale) {
    const auto perPassage = [](const ChartSeries& c) { return double(c.p.U) * c.charge / 1000; };  // keV
    const std::size_t n = run.energyKeV.size();
    std::size_t most = n;
    double last = std::max(perPassage(run) * (double(n) - 0.5),
                           n ? *std::max_element(run.energyKeV.begin(), run.energyKeV.end()) : 0);
    double lowest = perPassage(run);
    if (run.withGenerator && n > 0)
        last = std::max(perPassage(run) / 2, *std::max_element(run.energyKeV.begin(), run.energyKeV.end()));
    for (const ChartSeries& c : earlier) {
        most = std::max(most, c.energyKeV.size());
        if (!c.energyKeV.empty())
            last = std::max(last, *std::max_element(c.energyKeV.begin(), c.energyKeV.end()));
        lowest = std::max(lowest, perPassage(c));
    }
    Panel panel(painter, frame, 0, double(most) + 0.5, 0, std::max(last * 1.18, lowest), false, scale, locale);
    EarlierMarkers(panel, earlier, &ChartSeries::energyKeV);
    // The simulated points over the ideal line, so that they show where it
    // runs through them.
    painter.setPen(QPen(kIdeal, panel.px(1.5)));
    if (n > 0) {
        // Out of step, the energy stays far below the ideal line, which ends
        // at the panel's top.
        const double top = std::max(last * 1.18, lowest);
        const double end = run.withGenerator ? std::min(double(n), top / perPassage(run) + 0.5) : double(n);
        painter.drawLine(panel.At(0.5, 0), panel.At(end, perPassage(run) * (end - 0.5)));
    }
    std::vector<QPointF> points;
    for (std::size_t i = 0; i < n; ++i) points.push_back(panel.At(double(i + 1), run.energyKeV[i]));
    panel.Markers(points, kOrbit);
    panel.Axes(Tr(QT_TRANSLATE_NOOP("Chart", "Energy after each gap passage")),
               Tr(QT_TRANSLATE_NOOP("Chart", "gap passage n")),
               Tr(QT_TRANSLATE_NOOP("Chart", "kinetic energy (keV)")), true);
    panel.Legend(0, kOrbit, true, Tr(QT_TRANSLATE_NOOP("Chart", "simulated")));
    panel.Legend(1, kIdeal, false,
                 Tr(QT_TRANSLATE_NOOP("Chart", "ideal q\u00b7U\u00b7(n \u2212 \u00bd)")));
    return panel.Texts();
}

std::vector<PanelText> DrawHalfTurnPanel(QPainter& painter, QRectF frame, const ChartSeries& run,
                                         std::span<const ChartSeries> earlier, double scale,
                                         const QLocale& locale) {
    const double ideal = IdealHalfTurn(run.p) * 1e9;  // ns
    const std::size_t n = run.halfTurnNs.size();
    std::size_t most = std::max<std::size_t>(n, 1);
    double top = ideal;
    for (const ChartSeries& c : earlier) {
        most = std::max(most, c.halfTurnNs.size());
        top = std::max(top, IdealHalfTurn(c.p) * 1e9);
    }
    const double right = double(most) + 0.5;
    // Room above the ideal line for the legend's two rows, in a small panel too.
    const double areaHeight = Panel::AreaOf(frame, scale).height();
    const double legend = scale * (20.0 + 2 * (kTextPx + 6));
    const double headroom = areaHeight > 2 * legend ? 1 / (1 - legend / areaHeight) : 1.3;
    Panel panel(painter, frame, 0, right, 0, top * std::max(1.3, headroom), false, scale, locale);
    EarlierMarkers(panel, earlier, &ChartSeries::halfTurnNs);
    painter.setPen(QPen(kIdeal, panel.px(1.5)));
    painter.drawLine(panel.At(0, ideal), panel.At(right, ideal));
    std::vector<QPointF> points;
    for (std::size_t i = 0; i < n; ++i) points.push_back(panel.At(double(i + 1), run.halfTurnNs[i]));
    panel.Markers(points, kOrbit);
    panel.Axes(Tr(QT_TRANSLATE_NOOP("Chart", "Time of each half-turn")),
               Tr(QT_TRANSLATE_NOOP("Chart", "half-turn")), Tr(QT_TRANSLATE_NOOP("Chart", "time (ns)")),
               true);
    panel.Legend(0, kOrbit, true,
                 n ? Tr(QT_TRANSLATE_NOOP("Chart", "simulated"))
                   : Tr(QT_TRANSLATE_NOOP("Chart", "no complete half-turn")));
    panel.Legend(
        1, kIdeal, false,
        Tr(QT_TRANSLATE_NOOP("Chart", "ideal π·m/(q·B) = %1 ns")).arg(locale.toString(ideal, 'f', 1)));
    return panel.Texts();
}

std::vector<PanelText> DrawPhasePanel(QPainter& painter, QRectF frame, const ChartSeries& run, double scale) {
    const std::size_t n = run.phaseDeg.size();
    const double right = double(std::max<std::size_t>(n, 1)) + 0.5;
    Panel panel(painter, frame, 0, right, -180, 180, false, scale);
    panel.SetYStep(90);
    painter.setPen(QPen(kIdeal, panel.px(1.5)));
    painter.drawLine(panel.At(0, 0), panel.At(right, 0));
    // A line through many passages breaks where the phase wraps round
    // from 180° to −180°.
    std::vector<QPointF> points;
    const bool asLine = n > 80;
    painter.setPen(QPen(kOrbit, panel.px(1)));
    for (std::size_t i = 0; i < n; ++i) {
        if (asLine && i > 0 && std::fabs(run.phaseDeg[i] - run.phaseDeg[i - 1]) > 180) {
            painter.drawPolyline(points.data(), int(points.size()));
            points.clear();
        }
        points.push_back(panel.At(double(i + 1), run.phaseDeg[i]));
    }
    if (asLine)
        painter.drawPolyline(points.data(), int(points.size()));
    else
        panel.Markers(points, kOrbit);
    panel.Axes(Tr(QT_TRANSLATE_NOOP("Chart", "Generator phase at each passage")),
               Tr(QT_TRANSLATE_NOOP("Chart", "gap passage n")),
               Tr(QT_TRANSLATE_NOOP("Chart", "phase (degrees)")), true);
    panel.Legend(0, kOrbit, true,
                 n ? Tr(QT_TRANSLATE_NOOP("Chart", "simulated"))
                   : Tr(QT_TRANSLATE_NOOP("Chart", "no crossing of the gap's middle")));
    panel.Legend(1, kIdeal, false, Tr(QT_TRANSLATE_NOOP("Chart", "accelerating peak, 0\u00b0")));
    return panel.Texts();
}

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
        const int column = int(std::floor((s.x + edge_) / cell));
        const int row = int(std::floor((edge_ - s.y) / cell));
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

void OrbitTrace::Finish() {
    if (!AsCells()) Keep(last_);
}

QSize FigureSize() { return {kWidth, kHeight}; }

QSize FigureSize(const FigureData& data) {
    if (!data.chart.withGenerator) return FigureSize();
    return {kWidth, kTwoRowsHeight};
}

void DrawFigure(QPainter& painter, const FigureData& data) {
    if (data.chart.withGenerator) {
        painter.fillRect(QRect(0, 0, kWidth, kTwoRowsHeight), Qt::white);
        painter.setFont(Font(kTextPx));
        painter.setPen(kApparatus);
        painter.drawText(QRectF(0, 4, kWidth, kTextPx + 6), Qt::AlignHCenter | Qt::AlignTop, data.title);
        const double rowHeight = (kTwoRowsHeight - 30) / 2.0;
        const QRectF cell(0, 30, kWidth / 2.0, rowHeight);
        DrawOrbit(painter, cell, data);
        DrawEnergyPanel(painter, cell.translated(kWidth / 2.0, 0), data.chart);
        DrawHalfTurnPanel(painter, cell.translated(0, rowHeight), data.chart);
        DrawPhasePanel(painter, cell.translated(kWidth / 2.0, rowHeight), data.chart);
        return;
    }
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    painter.setFont(Font(kTextPx));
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
    svg.setResolution(96);
    svg.setTitle(data.title);
    svg.setDescription(description);
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    DrawFigure(painter, data);
    return painter.end();
}

}  // namespace helixar
