#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cmath>

// The window's design is measured in twips, 1/1440 inch. Qt scales logical
// pixels for the screen's resolution, so one logical pixel is 15 twips.
namespace helixar::twips {

inline constexpr double kPerPixel = 15;

inline int ToPixels(double twips) { return int(std::lround(twips / kPerPixel)); }
inline double FromPixels(int pixels) { return pixels * kPerPixel; }

inline QRect Rect(int left, int top, int width, int height) {
    return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

// A top-level window's outer size and its screen, in twips.
class Window {
public:
    explicit Window(QWidget& window) : window_(window) {}

    double screenHeight() const { return FromPixels(screen().height()); }
    double screenWidth() const { return FromPixels(screen().width()); }
    double outerHeight() const { return FromPixels(window_.frameGeometry().height()); }
    double outerWidth() const { return FromPixels(window_.frameGeometry().width()); }
    void setOuterHeight(double height) {
        window_.resize(window_.width(), ToPixels(height) - decoration().height());
    }
    void setOuterWidth(double width) {
        window_.resize(ToPixels(width) - decoration().width(), window_.height());
    }

private:
    QRect screen() const { return window_.screen()->geometry(); }
    // Title bar and borders; unknown, so none, until the window is first shown.
    QSize decoration() const { return window_.frameGeometry().size() - window_.size(); }

    QWidget& window_;
};

// A child control's position inside its container, and its size, in twips.
class Control {
public:
    explicit Control(QWidget& control) : control_(control) {}

    double height() const { return FromPixels(control_.height()); }
    double width() const { return FromPixels(control_.width()); }
    void setTop(double top) { control_.move(control_.x(), ToPixels(top)); }
    void setLeft(double left) { control_.move(ToPixels(left), control_.y()); }

private:
    QWidget& control_;
};

}  // namespace helixar::twips
