/*
 * Turns one recorded run into an SVG of three panels: the path, the energy after each gap passage
 * and the half-turn times. While a run is flown, OrbitTrace takes its states one at a time and
 * thins them into either a line or a grid of cells; Finish has to follow the last Add before the
 * trace is drawn. WriteFigure then opens the file, paints the title and hands each drawing
 * function its third of the width. Each of those builds a Panel, which maps data to pixels, and
 * all share one QPainter, whose pen, brush and font carry over from call to call.
 */
#include "figure.h"

#include "apparatus.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <numbers>

namespace helixar::orbit {

namespace {

// 96 px to the inch: the figure is 265 mm by 111 mm, and its smallest text
// is 3.7 mm high, still over 7 pt when the figure is shrunk to an A4
// portrait page's width.
constexpr int kWidth = 1000;
constexpr int kHeight = 420;
constexpr int kTextPx = 14;
constexpr int kTitlePx = 16;

// Blue marks simulated data in all three panels, red the ideal lines of the two right-hand ones.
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

// Adding steps up through zero can leave a remainder such as -3e-17, which %g would print in full,
// so values that small become a plain 0.
QString Number(double v) {
    // Ticks are multiples of a round step; %g keeps 0.1 from showing as 0.1000000001.
    if (std::fabs(v) < 1e-12) v = 0;
    return QString::asprintf("%g", v);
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
class Panel {
public:
    Panel(QPainter& painter, QRectF frame, double xLo, double xHi, double yLo, double yHi,
          bool equalScale = false)
        : painter_(painter), xLo_(xLo), xHi_(xHi), yLo_(yLo), yHi_(yHi) {
        // The margins hold what Axes draws outside the plot: numbers and label on the left and
        // below, the title on top. A frame of 333 by 390 px leaves about 253 by 306 px.
        area_ = frame.adjusted(66, 34, -14, -50);
        // With equal ranges on both axes, a square area makes a centimetre equally long each way,
        // so circles stay round.
        if (equalScale) {
            const double side = std::min(area_.width(), area_.height());
            area_ = QRectF(area_.center().x() - side / 2, area_.top(), side, side);
        }
    }

    // The painter's y grows downwards, so y is measured up from the bottom edge. Both ranges must
    // have a width above zero, and a value beyond its range lands outside the area, as nothing is
    // clamped here.
    QPointF At(double x, double y) const {
        return {area_.left() + (x - xLo_) / (xHi_ - xLo_) * area_.width(),
                area_.bottom() - (y - yLo_) / (yHi_ - yLo_) * area_.height()};
    }

    void Axes(const QString& title, const QString& xLabel, const QString& yLabel,
              bool integerX = false) {
        painter_.setPen(QPen(kApparatus, 1));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(area_);
        painter_.setFont(Font(kTextPx));
        const double tick = 5;
        double step = TickStep(xHi_ - xLo_);
        // Counts have no fractions: two passages span 2.5, for which TickStep gives 0.5, and this
        // raises it to 1.
        if (integerX) step = std::max(1.0, std::round(step));
        // The first tick is the lowest multiple of the step in range: from -53 with step 50,
        // ceil(-1.06) is -1, so it stands at -50. The small slack at the end keeps a last tick
        // that the repeated additions have pushed just past the edge.
        for (double x = std::ceil(xLo_ / step) * step; x <= xHi_ + 1e-9 * step; x += step) {
            const QPointF p = At(x, yLo_);
            painter_.drawLine(p, p - QPointF(0, tick));
            painter_.drawText(QRectF(p.x() - 40, p.y() + 3, 80, kTextPx + 4),
                              Qt::AlignHCenter | Qt::AlignTop, Number(x));
        }
        step = TickStep(yHi_ - yLo_);
        for (double y = std::ceil(yLo_ / step) * step; y <= yHi_ + 1e-9 * step; y += step) {
            const QPointF p = At(xLo_, y);
            painter_.drawLine(p, p + QPointF(tick, 0));
            painter_.drawText(QRectF(p.x() - 64, p.y() - kTextPx, 60, 2 * kTextPx),
                              Qt::AlignRight | Qt::AlignVCenter, Number(y));
        }
        painter_.drawText(QRectF(area_.left(), area_.bottom() + kTextPx + 8, area_.width(), kTextPx + 6),
                          Qt::AlignHCenter | Qt::AlignTop, xLabel);
        // Turning by -90 degrees makes the text read upwards, so its box is as wide as the area is
        // high. The restore keeps the title below from being turned too.
        painter_.save();
        painter_.translate(area_.left() - 50, area_.center().y());
        painter_.rotate(-90);
        painter_.drawText(QRectF(-area_.height() / 2, -kTextPx - 4, area_.height(), kTextPx + 6),
                          Qt::AlignHCenter | Qt::AlignBottom, yLabel);
        painter_.restore();
        painter_.setFont(Font(kTitlePx, true));
        painter_.drawText(
            QRectF(area_.left() - 60, area_.top() - kTitlePx - 12, area_.width() + 70, kTitlePx + 6),
            Qt::AlignHCenter | Qt::AlignBottom, title);
    }

    // A legend line at the top left of the plot area: a sample and its text.
    void Legend(int row, const QColor& colour, bool marker, const QString& text) {
        // This point is the middle of the row's height, on which both sample and text are centred;
        // rows lie 20 px apart.
        const QPointF at = area_.topLeft() + QPointF(10, 14 + row * (kTextPx + 6));
        painter_.setPen(QPen(colour, 1.5));
        if (marker) {
            painter_.setBrush(colour);
            painter_.drawEllipse(at + QPointF(10, 0), 3, 3);
            painter_.setBrush(Qt::NoBrush);
        } else {
            painter_.drawLine(at, at + QPointF(20, 0));
        }
        painter_.setPen(kApparatus);
        painter_.setFont(Font(kTextPx));
        painter_.drawText(QRectF(at.x() + 26, at.y() - kTextPx, area_.width(), 2 * kTextPx),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    // Takes points already in painter coordinates, as At returns them, not data values.
    void Markers(const std::vector<QPointF>& points, const QColor& colour) {
        painter_.setPen(QPen(colour, 1));
        if (points.size() > 80) {  // too many to tell apart: a line through them
            painter_.drawPolyline(points.data(), int(points.size()));
            return;
        }
        painter_.setBrush(colour);
        for (const QPointF& p : points) painter_.drawEllipse(p, 2.5, 2.5);
        painter_.setBrush(Qt::NoBrush);
    }

    QRectF Area() const { return area_; }

private:
    QPainter& painter_;
    QRectF area_;
    double xLo_, xHi_, yLo_, yHi_;
};

void DrawOrbit(QPainter& painter, QRectF frame, const FigureData& data) {
    const ParameterSet& p = data.p;
    const double edge = 100 * data.orbit.Edge();  // cm
    Panel panel(painter, frame, -edge, edge, -edge, edge, true);
    // Only the drawing is clipped to the plot area. Clipping has to be off again before Axes,
    // whose numbers and labels lie outside it.
    painter.setClipRect(panel.Area());

    const double R = 100.0 * p.R, half = 50.0 * p.d;
    const auto cm = [&](double x, double y) { return panel.At(x, y); };
    // The offset in pixels from a circle's centre to the top left of its bounding box; adding it
    // to either dee's centre gives that dee's box, and subtracting it the opposite corner.
    const QPointF corner = cm(-R, R) - cm(0, 0);
    // The dees: half-discs of radius R above and below the gap.
    painter.setPen(QPen(kApparatus, 1.5));
    for (const int side : {1, -1}) {
        const QPointF centre = cm(0, side * half);
        const QRectF circle(centre + corner, centre - corner);
        QPainterPath dee;
        dee.moveTo(cm(R, side * half));
        // Qt counts angles anticlockwise from three o'clock, where the path already stands, so
        // +180 runs over the top for the upper dee and -180 under the bottom for the lower.
        // Closing the path draws the straight side along the gap.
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
        // A new QImage has undefined pixels. Transparent ones let the dees and the dashed circle
        // show between the crossed cells.
        cells.fill(Qt::transparent);
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column)
                if (data.orbit.Cells()[std::size_t(row) * side + std::size_t(column)])
                    cells.setPixelColor(column, row, kOrbit);
        // Row 0 is the top in both the grid and the image, so no flip is needed. The 800 cells
        // share about 253 px, so a cell is finer than a pixel.
        painter.drawImage(QRectF(cm(-edge, edge), cm(edge, -edge)), cells);
    } else {
        std::vector<QPointF> path;
        path.reserve(data.orbit.Points().size());
        for (const OrbitPoint& o : data.orbit.Points()) path.push_back(cm(100.0 * o.x, 100.0 * o.y));
        painter.setPen(QPen(kOrbit, 1));
        painter.drawPolyline(path.data(), int(path.size()));
    }
    painter.setClipping(false);
    panel.Axes("Orbit in the apparatus", "x (cm)", "y (cm)");
}

void DrawEnergy(QPainter& painter, QRectF frame, const FigureData& data) {
    // A charge of 2 across 10000 V gains 20 keV at each passage.
    const double perPassage = double(data.p.U) * data.charge / 1000;  // keV
    const std::size_t n = data.energyKeV.size();
    // The scale must hold both the ideal's end and the highest simulated value. Without passages
    // the ideal term is negative and the 0 wins, and the panel below then falls back on one
    // passage's gain as its height.
    const double last =
        std::max(perPassage * (double(n) - 0.5),
                 n ? *std::max_element(data.energyKeV.begin(), data.energyKeV.end()) : 0);
    // The extra 18 % leaves room for the legend: four passages of 10 keV end at 35 keV on the
    // ideal line, so the axis reaches 41.3 keV unless the simulation went higher.
    Panel panel(painter, frame, 0, double(n) + 0.5, 0, std::max(last * 1.18, perPassage));
    std::vector<QPointF> points;
    for (std::size_t i = 0; i < n; ++i) points.push_back(panel.At(double(i + 1), data.energyKeV[i]));
    panel.Markers(points, kOrbit);
    // The ideal over the markers, so that it shows through where they crowd.
    painter.setPen(QPen(kIdeal, 1.5));
    painter.drawLine(panel.At(0.5, 0), panel.At(double(n), perPassage * (double(n) - 0.5)));
    panel.Axes("Energy after each gap passage", "gap passage n", "kinetic energy (keV)", true);
    panel.Legend(0, kOrbit, true, "simulated");
    panel.Legend(1, kIdeal, false, QString::fromUtf8("ideal q\u00b7U\u00b7(n \u2212 \u00bd)"));
}

void DrawHalfTurns(QPainter& painter, QRectF frame, const FigureData& data) {
    // The speed cancels out of the ideal half-turn, which is why it is drawn as a level line. For
    // a proton, with q/m about 9.58e7 C/kg, in 1 T it is about 32.8 ns. Neither q/m nor B may be
    // zero.
    const double ideal = std::numbers::pi / (double(data.p.qm) * data.p.B) * 1e9;  // ns
    const std::size_t n = data.halfTurnNs.size();
    // With no complete half-turn the axis still runs to 1.5, so the ideal line and a tick at 1 can
    // be drawn.
    const double right = double(std::max<std::size_t>(n, 1)) + 0.5;
    Panel panel(painter, frame, 0, right, 0, ideal * 1.3);
    std::vector<QPointF> points;
    for (std::size_t i = 0; i < n; ++i) points.push_back(panel.At(double(i + 1), data.halfTurnNs[i]));
    panel.Markers(points, kOrbit);
    painter.setPen(QPen(kIdeal, 1.5));
    painter.drawLine(panel.At(0, ideal), panel.At(right, ideal));
    panel.Axes("Time of each half-turn", "half-turn", "time (ns)", true);
    panel.Legend(0, kOrbit, true, n ? QString("simulated") : QString("no complete half-turn"));
    panel.Legend(1, kIdeal, false,
                 QString::fromUtf8("ideal \u03c0\u00b7m/(q\u00b7B) = %1 ns").arg(ideal, 0, 'f', 1));
}

}  // namespace

// The choice between line and cells is made once, from the ideal passage count, and AsCells reads
// it back from whether cells_ is filled. In line mode the starting point is kept at once, so Add
// can rely on points_ having a last element.
OrbitTrace::OrbitTrace(const ParameterSet& p)
    : edge_(std::sqrt(EscapeCircleSquared(p))), visible_(p.R / 500.0) {
    if (IdealPassages(p) > kMostPassagesAsLine)
        cells_.assign(std::size_t(kCellsPerSide) * kCellsPerSide, 0);
    else
        Keep(ReleasedProton(p));
}

void OrbitTrace::Add(Region region, const ParticleState& s) {
    if (AsCells()) {
        // A step is shorter than a cell, so marking each step's cell leaves no gaps.
        const double cell = 2 * edge_ / kCellsPerSide;
        // Rounding down, not towards zero, matters just left of the grid: -0.3 becomes -1 and is
        // dropped, where a bare cast would mark column 0. A point exactly on the right edge gives
        // column 800 and is dropped as well.
        const int column = int(std::floor((s.x + edge_) / cell));
        const int row = int(std::floor((edge_ - s.y) / cell));
        if (column >= 0 && column < kCellsPerSide && row >= 0 && row < kCellsPerSide)
            cells_[std::size_t(row) * kCellsPerSide + std::size_t(column)] = 1;
    } else {
        // A point wherever the path has moved a visible bit, or turned into
        // another region, so that the line keeps its corners at the gap.
        const double dx = double(s.x) - points_.back().x;
        const double dy = double(s.y) - points_.back().y;
        // The distance is taken from the last kept point, not the last step, so many tiny steps
        // still add up to a new point. With R = 0.5 m that happens after 1 mm.
        if (region != previous_ || dx * dx + dy * dy > visible_ * visible_) Keep(s);
        last_ = s;
    }
    previous_ = region;
}

// Adds the final state, which Add may have skipped as too close to the last point, so that the
// line reaches the true end. It needs an earlier Add, since only that sets last_.
void OrbitTrace::Finish() {
    if (!AsCells()) Keep(last_);
}

std::string WriteFigure(const std::string& path, const FigureData& data, int& argc, char** argv) {
    // Text needs Qt's font database, and so an application object; no window
    // is ever shown, and Qt's own start-up chatter is not the tool's to print.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) std::fprintf(stderr, "helixar-orbit: %s\n", qPrintable(message));
    });
    // Qt keeps a reference to argc, so it has to be the caller's variable and outlive this object.
    QGuiApplication app(argc, argv);

    // The name goes to the system byte for byte: as a QString it would have to
    // be text in the locale's encoding, and what is not becomes U+FFFD.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // The reason is read at once, before another call can change errno.
    if (fd < 0) return std::strerror(errno);
    QFile file;
    // Once open succeeds the QFile owns the descriptor and closes it on every return below; if it
    // fails, the descriptor is still ours to close.
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString().toStdString();
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(QSize(kWidth, kHeight));
    // The view box matches the size, so one painter unit is one pixel at 96 to the inch.
    svg.setViewBox(QRect(0, 0, kWidth, kHeight));
    svg.setResolution(96);
    svg.setTitle(QString::fromStdString(data.title));
    svg.setDescription("helixar-orbit: orbit, energy after each gap passage, time of each half-turn");

    QPainter painter;
    if (!painter.begin(&svg)) return "cannot start the drawing";
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    painter.setFont(Font(kTextPx));
    painter.setPen(kApparatus);
    painter.drawText(QRectF(0, 4, kWidth, kTextPx + 6), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(data.title));
    const double panelWidth = kWidth / 3.0;
    // The top 30 px stay free for the title, and each panel gets a frame 390 px high.
    const QRectF below(0, 30, panelWidth, kHeight - 30);
    DrawOrbit(painter, below, data);
    DrawEnergy(painter, below.translated(panelWidth, 0), data);
    DrawHalfTurns(painter, below.translated(2 * panelWidth, 0), data);
    // The generator writes the document to the file when painting ends, so this must come before
    // the flush and the error checks.
    painter.end();

    if (!file.flush() || file.error() != QFileDevice::NoError) return file.errorString().toStdString();
    file.close();
    if (file.error() != QFileDevice::NoError) return file.errorString().toStdString();
    return "";
}

}  // namespace helixar::orbit
