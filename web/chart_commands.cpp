/*
 * Records drawing calls as a flat run of numbers and a run of text bytes, which JavaScript can
 * walk without knowing a C++ type. A command carries no length, so a reader steps on by its kind,
 * and for a polyline by its count too. Measuring and wording go straight to the page and leave the
 * record alone.
 */
#include "chart_commands.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cmath>

namespace {

// The page's own: a text's width on its canvas, a chart text in its
// language, a number as its language writes it (decimals < 0: up to six
// significant digits, ungrouped). Without a page, as in the tests under
// node, the English and an average width.
EM_JS(double, hx_js_chart_text_width, (const char* text, int length, int pixels, int bold), {
    const s = UTF8ToString(text, length);
    return Module.chartTextWidth ? Module.chartTextWidth(s, pixels, bold !== 0) : s.length * pixels * 0.6;
});

EM_JS(int, hx_js_chart_text, (const char* english, char* out, int size), {
    const s = UTF8ToString(english);
    return stringToUTF8(Module.chartText ? Module.chartText(s) : s, out, size);
});

EM_JS(int, hx_js_chart_number, (double value, int decimals, char* out, int size), {
    const s = Module.chartNumber ? Module.chartNumber(value, decimals) : String(value);
    return stringToUTF8(s, out, size);
});

// The writer returns the bytes written without the closing zero, as stringToUTF8 does, so the 512
// hold at most 511 of text and a longer one is cut short.
template <typename Write>
std::string Written(Write write) {
    std::array<char, 512> text{};
    const int length = write(text.data(), int(text.size()));
    return std::string(text.data(), std::size_t(length > 0 ? length : 0));
}

}  // namespace

namespace helixar {

// Both go together: the offsets in the numbers count from the start of the texts.
void ChartCommands::clear() {
    numbers_.clear();
    texts_.clear();
}

void ChartCommands::line(ChartPoint from, ChartPoint to, Colour colour, double width) {
    numbers_.insert(numbers_.end(), {double(Line), from.x, from.y, to.x, to.y, double(colour), width});
}

// Three points give 4 + 3 * 2 = 10 numbers; no points still give the first 4, with a count of 0.
void ChartCommands::polyline(std::span<const ChartPoint> points, Colour colour, double width) {
    numbers_.insert(numbers_.end(), {double(Polyline), double(points.size()), double(colour), width});
    for (const ChartPoint& p : points) numbers_.insert(numbers_.end(), {p.x, p.y});
}

void ChartCommands::frame(ChartBox box, Colour colour, double width) {
    numbers_.insert(numbers_.end(), {double(Frame), box.left, box.top, box.width, box.height, double(colour), width});
}

void ChartCommands::fill(ChartBox box, Colour colour) {
    numbers_.insert(numbers_.end(), {double(Fill), box.left, box.top, box.width, box.height, double(colour)});
}

void ChartCommands::marker(ChartPoint at, double radius, MarkerShape shape, Colour colour, double width) {
    numbers_.insert(numbers_.end(), {double(Marker), at.x, at.y, radius, double(shape), double(colour), width});
}

// The offset is the size of the texts before this one is appended, so the numbers must go in
// first. Offset and length count bytes, and no zero parts the texts: after "keV" alone, "ns" gets
// offset 3 and length 2.
void ChartCommands::text(ChartBox box, std::string_view text, const TextStyle& style, Colour colour) {
    numbers_.insert(numbers_.end(), {double(Text), box.left, box.top, box.width, box.height, double(texts_.size()),
                                     double(text.size()), double(style.pixels), style.bold ? 1.0 : 0.0,
                                     double(style.across), double(style.along), style.upright ? 1.0 : 0.0,
                                     double(colour)});
    texts_.append(text);
}

// The length is passed because a view need not end in a zero. Without a page, "keV" at 10 pixels
// is 3 * 10 * 0.6 = 18 wide, bold or not.
double ChartCommands::textWidth(std::string_view text, int pixels, bool bold) {
    return hx_js_chart_text_width(text.data(), int(text.size()), pixels, bold);
}

// The English must end in a zero, as no length goes with it.
std::string PageChartWords::text(const char* english) const {
    return Written([&](char* out, int size) { return hx_js_chart_text(english, out, size); });
}

std::string PageChartWords::tick(double value) const {
    return Written([&](char* out, int size) { return hx_js_chart_number(value, -1, out, size); });
}

std::string PageChartWords::fixed(double value, int decimals) const {
    return Written([&](char* out, int size) { return hx_js_chart_number(value, decimals, out, size); });
}

}  // namespace helixar
