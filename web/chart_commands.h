#pragma once

#include "chart_drawing.h"

#include <string>
#include <vector>

namespace helixar {

// The charts as commands for the page's canvas to replay: numbers in one
// array, each command its kind and then its values; texts in UTF-8 in
// another, a text command giving its offset and length there. Texts are
// measured, translated and their numbers written by the page, in its
// language and with its canvas's fonts.
class ChartCommands : public ChartCanvas {
public:
    enum Kind { Line = 1, Polyline, Frame, Fill, Marker, Text };

    void clear();
    const std::vector<double>& numbers() const { return numbers_; }
    const std::string& texts() const { return texts_; }

    // Line: x1 y1 x2 y2 colour width.
    void line(ChartPoint from, ChartPoint to, Colour colour, double width) override;
    // Polyline: count colour width, then count x y pairs.
    void polyline(std::span<const ChartPoint> points, Colour colour, double width) override;
    // Frame: left top width height colour width. Fill: left top width height colour.
    void frame(ChartBox box, Colour colour, double width) override;
    void fill(ChartBox box, Colour colour) override;
    // Marker: x y radius shape colour width.
    void marker(ChartPoint at, double radius, MarkerShape shape, Colour colour, double width) override;
    // Text: left top width height offset length pixels bold across along upright colour.
    void text(ChartBox box, std::string_view text, const TextStyle& style, Colour colour) override;
    double textWidth(std::string_view text, int pixels, bool bold) override;

private:
    std::vector<double> numbers_;
    std::string texts_;
};

// The charts' words as the page writes them: its translations, its
// language's numbers.
class PageChartWords : public ChartWords {
public:
    std::string text(const char* english) const override;
    std::string tick(double value) const override;
    std::string fixed(double value, int decimals) const override;
};

}  // namespace helixar
