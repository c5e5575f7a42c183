#pragma once

#include "chart_drawing.h"

#include <QFont>
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace helixar {

// The charts drawn with a QPainter, in DejaVu Sans as the figure's text.
class PainterChartCanvas : public ChartCanvas {
public:
    explicit PainterChartCanvas(QPainter& painter) : painter_(painter) {}

    void line(ChartPoint from, ChartPoint to, Colour colour, double width) override;
    void polyline(std::span<const ChartPoint> points, Colour colour, double width) override;
    void frame(ChartBox box, Colour colour, double width) override;
    void fill(ChartBox box, Colour colour) override;
    void marker(ChartPoint at, double radius, MarkerShape shape, Colour colour, double width) override;
    void text(ChartBox box, std::string_view text, const TextStyle& style, Colour colour) override;
    double textWidth(std::string_view text, int pixels, bool bold) override;

private:
    QPainter& painter_;
};

// The charts' words through the application's translations (context
// "Chart"), numbers in the locale given.
class TranslatedChartWords : public ChartWords {
public:
    explicit TranslatedChartWords(const QLocale& locale) : locale_(locale) {}
    std::string text(const char* english) const override;
    std::string tick(double value) const override;
    std::string fixed(double value, int decimals) const override;

private:
    QLocale locale_;
};

inline QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The charts' font, the figure's too, and their geometry in Qt's terms.
QFont ChartFont(int pixels, bool bold = false);
inline QRectF RectOf(ChartBox b) { return {b.left, b.top, b.width, b.height}; }
inline QPointF PointOf(ChartPoint p) { return {p.x, p.y}; }

}  // namespace helixar
