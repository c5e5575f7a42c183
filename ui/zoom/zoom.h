#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <initializer_list>
#include <limits>
#include <vector>

class QLabel;
class QWidget;

namespace helixar {

class PictureBox;

// The largest zoom at which a frame of the designed size, placed by the
// fitting rule for the outer size, lies wholly inside the client area.
// Sizes in logical pixels; the zoom is exact for the frame's height or width.
double FittingZoom(QSize designedFrame, QSize client, QSize outer);

// Zooms the whole design of a window: the frame, every control in it and
// their fonts, scaled from their designed place, size and point size, and
// the picture drawn again at the new resolution. The zoom asked for is held
// to what lets the whole frame lie in the window; in full screen it is as
// large as fits. What the user chose is kept for the next start.
class Zoom : public QObject {
    Q_OBJECT

public:
    // The steps of zooming in and out.
    static constexpr double kSteps[] = {0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3};

    // Call with the design built, before anything is placed or captioned.
    Zoom(QWidget& window, QWidget& frame, PictureBox& picture);

    // Labels that take the size of their caption: they keep their scaled
    // corner and size to the caption in the scaled font.
    void sizeToText(std::initializer_list<QLabel*> labels);

    // Call once start-up has fitted the window: takes up the remembered
    // zoom and full screen.
    void start();

    double factor() const { return factor_; }
    bool fullScreen() const;

    void zoomIn();
    void zoomOut();
    void actualSize();
    void setFullScreen(bool on);

    // A panel that is part of the window while it is shown (the lab): of
    // its designed size at zoom 1 beside the frame, or under it where that
    // gives the larger zoom, and placed with the frame by the fitting rule
    // as one; scaled with the zoom, never over the frame. Hidden, the window
    // is the design alone, placed as ever.
    void setPanel(QWidget* panel, QSize beside, QSize below);
    // Call when the panel is shown or hidden.
    void panelShown();
    // Where the panel stands, as the zoom placed it: beside the frame or below.
    bool panelBelow() const { return panelBelow_; }

signals:
    // The zoom in effect or the full screen changed.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Designed {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool ownFont;
        bool sizesToText = false;
    };

    // The largest zoom at which the frame, and a shown panel, lie on the screen now.
    double fitting() const;
    double fittingFor(QSize designed) const;
    bool panelOpen() const;
    // The frame and a shown panel together, at zoom 1.
    QSize designedUnit() const;
    // Applies the zoom asked for, as far as it fits, and places the frame.
    void refit();
    void apply(double factor);
    void placeFrame();
    void placePanel();
    void ask(double wanted);
    // Takes up a change into or out of full screen, whoever made it.
    void followWindowState();
    void remember() const;

    QWidget& window_;
    QWidget& frame_;
    PictureBox& picture_;
    std::vector<Designed> designed_;
    // What the user asked for, and before full screen.
    double wanted_ = 1;
    double windowed_ = 1;
    double factor_ = 1;
    bool inFullScreen_ = false;
    bool started_ = false;
    QPointer<QWidget> panel_;
    QSize panelBeside_, panelUnder_;
    bool panelBelow_ = false;
    bool panelPlaced_ = false;
    // The window's own size before the panel made it larger.
    QSize beforePanel_;
};

}  // namespace helixar
