#pragma once

#include "plot_surface.h"

#include <QFrame>

namespace helixar {

// Shows a PlotSurface inside a sunken border. Painting copies only the
// exposed part of the persistent image; showChanges() asks for a repaint of
// just what was drawn since the last call.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    PictureBox(QRect geometry, QWidget* parent);

    PlotSurface& surface() { return surface_; }
    const PlotSurface& surface() const { return surface_; }

    void showChanges();

    // Scales the border with the window's zoom and draws the picture again
    // for the new size: the one place where the picture is rebuilt.
    void setZoom(qreal zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlotSurface surface_;
};

}  // namespace helixar
