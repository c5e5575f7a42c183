#include "zoom.h"

#include "open_form.h"
#include "picture_box.h"
#include "twips.h"

#include <QEvent>
#include <QFocusFrame>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace helixar {

namespace {

// Zooms closer than this are the same.
constexpr double kSame = 1e-9;

QSettings Remembered() { return QSettings(QStringLiteral("helixar"), QStringLiteral("helixar")); }
const QString kZoomKey = QStringLiteral("window/zoom");
const QString kFullScreenKey = QStringLiteral("window/fullScreen");

QRect Scaled(const QRect& r, double factor) {
    const auto scale = [factor](int v) { return int(std::lround(v * factor)); };
    return {scale(r.x()), scale(r.y()), scale(r.width()), scale(r.height())};
}

// The window as it is, for the fitting rule's placing of the frame: its outer
// size stays what it is.
class AsItIs {
public:
    explicit AsItIs(QWidget& window) : window_(window) {}
    double screenHeight() const { return window_.outerHeight(); }
    double screenWidth() const { return window_.outerWidth(); }
    double outerHeight() const { return window_.outerHeight(); }
    double outerWidth() const { return window_.outerWidth(); }
    void setOuterHeight(double) {}
    void setOuterWidth(double) {}

private:
    twips::Window window_;
};

}  // namespace

double FittingZoom(QSize frame, QSize client, QSize outer) {
    // The fitting rule puts the frame at half the spare outer width and a
    // third of the spare outer height, counted from the client area's corner.
    const auto fits = [&](double factor) {
        const int w = int(std::lround(frame.width() * factor));
        const int h = int(std::lround(frame.height() * factor));
        const long left = std::lround((outer.width() - w) / 2.0);
        const long top = std::lround((outer.height() - h) / 3.0);
        return left >= 0 && top >= 0 && left + w <= client.width() && top + h <= client.height();
    };
    const double roomW = std::min<double>(outer.width(), 2.0 * client.width() - outer.width());
    const double roomH = std::min<double>(outer.height(), (3.0 * client.height() - outer.height()) / 2);
    // No room at all: nothing to fit to.
    if (roomW < 1 || roomH < 1 || frame.isEmpty()) return 1;
    // Exact for the side that binds, one pixel less at a time until the
    // rounding of the other side and of the place fits too; the rounding of
    // the place may leave room for a pixel or two beyond the bound.
    const bool byWidth = roomW / frame.width() < roomH / frame.height();
    const int side = byWidth ? frame.width() : frame.height();
    const int most = byWidth ? outer.width() : outer.height();
    for (int pixels = std::min(most, int(std::floor(byWidth ? roomW : roomH)) + 2); pixels > 0; --pixels) {
        const double factor = double(pixels) / side;
        if (fits(factor)) return factor;
    }
    return 1;
}

Zoom::Zoom(QWidget& window, QWidget& frame, PictureBox& picture)
    : QObject(&window), window_(window), frame_(frame), picture_(picture) {
    QList<QWidget*> widgets = frame.findChildren<QWidget*>();
    widgets.prepend(&frame);
    for (QWidget* w : widgets) {
        if (w->isWindow() || qobject_cast<QFocusFrame*>(w) || w->objectName().isEmpty()) continue;
        designed_.push_back({w, w->geometry(), w->font(), w->testAttribute(Qt::WA_SetFont)});
    }
    window_.installEventFilter(this);
}

void Zoom::sizeToText(std::initializer_list<QLabel*> labels) {
    for (Designed& d : designed_)
        if (std::find(labels.begin(), labels.end(), d.widget.data()) != labels.end()) d.sizesToText = true;
}

void Zoom::start() {
    const QSettings settings = Remembered();
    // Only what the window itself could have written is taken up; anything
    // else gives the designed size, windowed.
    bool number = false;
    const double remembered = settings.value(kZoomKey, 1.0).toString().toDouble(&number);
    wanted_ = number && remembered >= std::begin(kSteps)[0] && remembered <= std::end(kSteps)[-1] ? remembered
                                                                                                  : 1.0;
    const QVariant full = settings.value(kFullScreenKey, false);
    if (full.typeId() == QMetaType::Bool ? full.toBool() : full.toString() == QLatin1String("true"))
        window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
    followWindowState();
    started_ = true;
    refit();
}

void Zoom::followWindowState() {
    const bool full = fullScreen();
    if (full == inFullScreen_) return;
    inFullScreen_ = full;
    // Full screen takes as much as fits; the zoom of the window comes back after.
    if (full) {
        windowed_ = wanted_;
        wanted_ = std::numeric_limits<double>::infinity();
    } else {
        wanted_ = windowed_;
    }
    if (started_) remember();
    emit changed();
}

bool Zoom::fullScreen() const { return window_.isFullScreen(); }

// Between the frame and the panel, at zoom 1.
constexpr int kPanelGap = 8;

bool Zoom::panelOpen() const { return panel_ && !panel_->isHidden(); }

QSize Zoom::designedUnit() const {
    const QSize frame = designed_.front().geometry.size();
    if (!panelOpen()) return frame;
    if (panelBelow_)
        return {std::max(frame.width(), panelUnder_.width()), frame.height() + kPanelGap + panelUnder_.height()};
    return {frame.width() + kPanelGap + panelBeside_.width(), std::max(frame.height(), panelBeside_.height())};
}

double Zoom::fitting() const {
    // The frame, the gap and the panel are each rounded to whole pixels:
    // room for that beside the whole.
    const QSize slack = panelOpen() ? QSize(3, 3) : QSize(0, 0);
    return fittingFor(designedUnit() + slack);
}

double Zoom::fittingFor(QSize frame) const {
    if (fullScreen() || window_.isMaximized()) {
        const twips::Window outer(window_);
        return FittingZoom(frame, window_.size(),
                           QSize(twips::ToPixels(outer.outerWidth()), twips::ToPixels(outer.outerHeight())));
    }
    // A window of its own size may stand anywhere: the frame has to fit the screen.
    const QSize screen = window_.screen()->availableGeometry().size();
    const QSize decoration = window_.frameGeometry().size() - window_.size();
    return FittingZoom(frame, screen - decoration, screen);
}

void Zoom::refit() {
    if (!started_) return;
    if (panelOpen()) {
        // Under the frame only where the screen is tall enough for that to
        // give the larger zoom.
        const QSize frame = designed_.front().geometry.size();
        const QSize beside(frame.width() + kPanelGap + panelBeside_.width(),
                           std::max(frame.height(), panelBeside_.height()));
        const QSize below(std::max(frame.width(), panelUnder_.width()),
                          frame.height() + kPanelGap + panelUnder_.height());
        panelBelow_ = fittingFor(below) > fittingFor(beside) + kSame;
    }
    const double factor = std::min(wanted_, fitting());
    const bool rescaled = std::abs(factor - factor_) > kSame;
    if (rescaled) apply(factor);
    placePanel();
    // A window that keeps its own size keeps its layout, as long as the zoom
    // stays and the panel neither comes nor goes.
    const bool panelMoved = panelPlaced_ != panelOpen();
    if (rescaled || panelMoved || fullScreen() || window_.isMaximized()) placeFrame();
    panelPlaced_ = panelOpen();
    if (rescaled) emit changed();
}

void Zoom::setPanel(QWidget* panel, QSize beside, QSize below) {
    panel_ = panel;
    panelBeside_ = beside;
    panelUnder_ = below;
}

void Zoom::panelShown() {
    // A window of its own size grows to take the panel in, within the
    // screen, and goes back to its size when the panel goes.
    if (!fullScreen() && !window_.isMaximized() && started_) {
        if (panelOpen() && !beforePanel_.isValid()) {
            beforePanel_ = window_.size();
            const QSize unit = Scaled(QRect(QPoint(), designedUnit()), std::min(wanted_, fitting())).size();
            const QSize room = window_.screen()->availableGeometry().size() -
                               (window_.frameGeometry().size() - window_.size());
            window_.resize(std::clamp(unit.width() + 2 * kPanelGap, window_.width(), room.width()),
                           std::clamp(unit.height() + 2 * kPanelGap, window_.height(), room.height()));
        } else if (!panelOpen() && beforePanel_.isValid()) {
            window_.resize(beforePanel_);
            beforePanel_ = QSize();
        }
    }
    refit();
}

void Zoom::placePanel() {
    if (!panelOpen()) return;
    QSize size = Scaled(QRect(QPoint(), panelBelow_ ? panelUnder_ : panelBeside_), factor_).size();
    // Beside the frame in a window that fills the screen, the panel takes
    // the height the zoom leaves free, so that its pages need not scroll.
    if (!panelBelow_ && (fullScreen() || window_.isMaximized()))
        size.setHeight(std::max(size.height(), window_.height() - 2 * int(std::lround(kPanelGap * factor_))));
    panel_->resize(size);
}

void Zoom::apply(double factor) {
    factor_ = factor;
    for (const Designed& d : designed_) {
        QWidget* w = d.widget;
        if (!w) continue;
        if (d.ownFont) {
            QFont font = d.font;
            font.setPointSizeF(d.font.pointSizeF() * factor);
            w->setFont(font);
        }
        QRect geometry = Scaled(d.geometry, factor);
        if (auto* label = qobject_cast<QLabel*>(w); d.sizesToText && label && !label->text().isEmpty())
            geometry.setSize(label->sizeHint());
        // The frame's place is the fitting rule's.
        if (w == &frame_)
            w->resize(geometry.size());
        else
            w->setGeometry(geometry);
    }
    picture_.setZoom(factor);
}

namespace {

// The frame and the panel placed as one by the fitting rule.
class FrameAndPanel {
public:
    FrameAndPanel(QWidget& frame, QWidget& panel, bool below, int gap)
        : frame_(frame), panel_(panel), below_(below), gap_(gap) {}
    double height() const {
        return twips::FromPixels(below_ ? frame_.height() + gap_ + panel_.height()
                                        : std::max(frame_.height(), panel_.height()));
    }
    double width() const {
        return twips::FromPixels(below_ ? std::max(frame_.width(), panel_.width())
                                        : frame_.width() + gap_ + panel_.width());
    }
    void setTop(double top) {
        const int y = twips::ToPixels(top);
        frame_.move(frame_.x(), y);
        panel_.move(panel_.x(), below_ ? y + frame_.height() + gap_ : y);
    }
    void setLeft(double left) {
        const int x = twips::ToPixels(left);
        frame_.move(x, frame_.y());
        panel_.move(below_ ? x : x + frame_.width() + gap_, panel_.y());
    }

private:
    QWidget& frame_;
    QWidget& panel_;
    bool below_;
    int gap_;
};

}  // namespace

void Zoom::placeFrame() {
    AsItIs window(window_);
    if (panelOpen()) {
        FrameAndPanel unit(frame_, *panel_, panelBelow_, int(std::lround(kPanelGap * factor_)));
        OpenForm().opf(unit, window);
        return;
    }
    twips::Control frame(frame_);
    OpenForm().opf(frame, window);
}

void Zoom::ask(double wanted) {
    wanted_ = wanted;
    remember();
    refit();
}

void Zoom::zoomIn() {
    const double fit = fitting();
    if (fit <= factor_ + kSame) return;
    // The next step, or as far as fits.
    double next = fit;
    for (const double step : kSteps) {
        if (step > factor_ + kSame) {
            next = std::min(step, fit);
            break;
        }
    }
    ask(next);
}

void Zoom::zoomOut() {
    for (auto step = std::rbegin(kSteps); step != std::rend(kSteps); ++step) {
        if (*step < factor_ - kSame) {
            ask(*step);
            return;
        }
    }
}

void Zoom::actualSize() { ask(1); }

void Zoom::setFullScreen(bool on) {
    window_.setWindowState(on ? window_.windowState() | Qt::WindowFullScreen
                              : window_.windowState() & ~Qt::WindowFullScreen);
    followWindowState();
    refit();
}

void Zoom::remember() const {
    QSettings settings = Remembered();
    settings.setValue(kZoomKey, fullScreen() ? windowed_ : wanted_);
    settings.setValue(kFullScreenKey, fullScreen());
}

bool Zoom::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // Full screen may also come and go by the window manager's keys.
        followWindowState();
        refit();
        break;
    case QEvent::Resize:
    case QEvent::Show: refit(); break;
    default: break;
    }
    return false;
}

}  // namespace helixar
