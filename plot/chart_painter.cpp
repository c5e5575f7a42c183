/*
 * Carries out chart drawing calls on a QPainter and supplies the charts' words and numbers through
 * Qt's translations and a locale. Each drawing call sets the pen, brush or font it depends on, so
 * the order of calls matters only for what covers what. Text is measured with the same font that
 * it is drawn with, so a layout based on the measured width fits the drawn text.
 */
#include "chart_painter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <vector>

namespace helixar {

// Sized in pixels, the unit of the chart boxes, so text and layout keep their proportion whatever
// the device's resolution.
QFont ChartFont(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

namespace {

// fromRgba keeps the alpha byte, which QColor's constructor from a QRgb ignores.
QColor ColourOf(Colour c) { return QColor::fromRgba(c); }

int FlagsOf(const TextStyle& style) {
    const int across = style.across == Across::Start    ? Qt::AlignLeft
                       : style.across == Across::Centre ? Qt::AlignHCenter
                                                        : Qt::AlignRight;
    const int along = style.along == Along::Top ? Qt::AlignTop : style.along == Along::Middle ? Qt::AlignVCenter
                                                                                            : Qt::AlignBottom;
    // Without clipping, a text larger than its box is drawn whole instead of being cut at the
    // edge.
    return across | along | Qt::TextDontClip;
}

}  // namespace

void PainterChartCanvas::line(ChartPoint from, ChartPoint to, Colour colour, double width) {
    painter_.setPen(QPen(ColourOf(colour), width));
    painter_.drawLine(PointOf(from), PointOf(to));
}

void PainterChartCanvas::polyline(std::span<const ChartPoint> points, Colour colour, double width) {
    std::vector<QPointF> path;
    path.reserve(points.size());
    for (const ChartPoint& p : points) path.push_back(PointOf(p));
    painter_.setPen(QPen(ColourOf(colour), width));
    painter_.drawPolyline(path.data(), int(path.size()));
}

void PainterChartCanvas::frame(ChartBox box, Colour colour, double width) {
    painter_.setPen(QPen(ColourOf(colour), width));
    // drawRect fills with the current brush, which would cover what the box already holds.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(RectOf(box));
}

void PainterChartCanvas::fill(ChartBox box, Colour colour) { painter_.fillRect(RectOf(box), ColourOf(colour)); }

void PainterChartCanvas::marker(ChartPoint at, double r, MarkerShape shape, Colour colour, double width) {
    painter_.setPen(QPen(ColourOf(colour), width));
    painter_.setBrush(ColourOf(colour));
    const QPointF p = PointOf(at);
    switch (shape) {
    case MarkerShape::Disc: painter_.drawEllipse(p, r, r); break;
    case MarkerShape::Square: painter_.drawRect(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r)); break;
    case MarkerShape::Triangle: {
        // With y running down and r = 5, the tip lies 6.5 above the centre and the base 5 below
        // it, 12 wide.
        const QPointF corners[] = {p + QPointF(0, -1.3 * r), p + QPointF(1.2 * r, r), p + QPointF(-1.2 * r, r)};
        painter_.drawPolygon(corners, 3);
        break;
    }
    case MarkerShape::Diamond: {
        const QPointF corners[] = {p + QPointF(0, -1.4 * r), p + QPointF(1.4 * r, 0), p + QPointF(0, 1.4 * r),
                                   p + QPointF(-1.4 * r, 0)};
        painter_.drawPolygon(corners, 4);
    }
    }
    // A brush left set would fill the next outline drawn with the same painter, which the caller
    // shares.
    painter_.setBrush(Qt::NoBrush);
}

void PainterChartCanvas::text(ChartBox box, std::string_view text, const TextStyle& style, Colour colour) {
    painter_.setFont(ChartFont(style.pixels, style.bold));
    painter_.setPen(ColourOf(colour));
    if (!style.upright) {
        painter_.drawText(RectOf(box), FlagsOf(style), FromUtf8(text));
        return;
    }
    // Turned a quarter anticlockwise about the box's centre, the text reads upwards. In the turned
    // frame width and height change places: a box 20 wide and 200 high becomes a rectangle from
    // (-100, -10), 200 by 20. The restore keeps the turn from reaching later calls.
    painter_.save();
    const ChartPoint centre = box.centre();
    painter_.translate(centre.x, centre.y);
    painter_.rotate(-90);
    painter_.drawText(QRectF(-box.height / 2, -box.width / 2, box.height, box.width), FlagsOf(style), FromUtf8(text));
    painter_.restore();
}

double PainterChartCanvas::textWidth(std::string_view text, int pixels, bool bold) {
    return QFontMetricsF(ChartFont(pixels, bold)).horizontalAdvance(FromUtf8(text));
}

// The English text is itself the key, and it comes back unchanged where no translation is found.
std::string TranslatedChartWords::text(const char* english) const {
    return QCoreApplication::translate("Chart", english).toStdString();
}

// Up to six significant digits: 1234.5 in a German locale is first "1.234,5", then "1234,5".
std::string TranslatedChartWords::tick(double value) const {
    QString text = locale_.toString(value, 'g', 6);
    // Without grouping, as "%g" writes them.
    if (locale_.groupSeparator().size() > 0) text.remove(locale_.groupSeparator());
    return text.toStdString();
}

std::string TranslatedChartWords::fixed(double value, int decimals) const {
    return locale_.toString(value, 'f', decimals).toStdString();
}

}  // namespace helixar
