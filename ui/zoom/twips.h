#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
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

// A top-level window's outer rectangle in pixels, title bar and borders
// included. The window system's own reading: a widget's is only renewed when
// the window moves or is resized, not when the window manager changes the
// borders it draws (as it does on maximising and restoring).
inline QRect Outer(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameGeometry() : window.frameGeometry();
}

// A top-level window's outer size and its screen, in twips. The screen is
// the part of it that windows may take: without a window manager, all of it.
class Window {
public:
    explicit Window(QWidget& window) : window_(window) {}

    double screenHeight() const { return FromPixels(screen().height()); }
    double screenWidth() const { return FromPixels(screen().width()); }
    // No more than the screen: a compositor may count an invisible shadow
    // around the window as part of its frame.
    double outerHeight() const {
        return FromPixels(std::min(Outer(window_).height(), screen().height()));
    }
    double outerWidth() const { return FromPixels(std::min(Outer(window_).width(), screen().width())); }
    // A maximised window has the size its window manager gives it.
    void setOuterHeight(double height) {
        if (!window_.isMaximized()) window_.resize(window_.width(), ToPixels(height) - decoration().height());
    }
    void setOuterWidth(double width) {
        if (!window_.isMaximized()) window_.resize(ToPixels(width) - decoration().width(), window_.height());
    }

private:
    QRect screen() const { return window_.screen()->availableGeometry(); }
    // Title bar and borders; unknown, so none, until the window is first shown.
    QSize decoration() const { return Outer(window_).size() - window_.size(); }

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
