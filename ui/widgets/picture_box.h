#pragma once

#include "plot_surface.h"

#include <QFrame>
#include <QStringList>

class QTimer;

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
    // Lines shown in the upper left corner, above the dees, over the picture
    // on the screen only: never part of the image, so never saved.
    void setLegend(const QStringList& lines);
    QStringList legend() const { return legend_; }
    // Lines in the upper right corner saying what is drawn otherwise than
    // to scale, on the screen only as the legend is.
    void setScaleLegend(const QStringList& lines);
    QStringList scaleLegend() const { return scaleLegend_; }
    // A line shown along the bottom edge, below the dees, for a while.
    void showNote(const QString& note);
    QString note() const { return note_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont overlayFont() const;
    QRect legendRect() const;
    QRect scaleLegendRect() const;
    QRect noteRect() const;

    PlotSurface surface_;
    QStringList legend_;
    QStringList scaleLegend_;
    QString note_;
    QTimer* noteShown_;
};

}  // namespace helixar
