#include "picture_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace helixar {

namespace {
constexpr int kBorder = 2;
}

PictureBox::PictureBox(QRect geometry, QWidget* parent)
    : QFrame(parent), surface_(geometry.size() - QSize(2 * kBorder, 2 * kBorder)) {
    setGeometry(geometry);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    // Every pixel is painted from the image or the border, and a resize
    // exposes nothing new.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
}

void PictureBox::showChanges() {
    const QRegion changed = surface_.takeChanges();
    if (!changed.isEmpty()) update(changed.translated(contentsRect().topLeft()));
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect inside = contentsRect();
    if (!inside.contains(event->rect())) drawFrame(&painter);
    const QImage& image = surface_.image();
    for (const QRect& exposed : event->region()) {
        const QRect area = exposed & inside;
        if (!area.isEmpty()) painter.drawImage(area, image, area.translated(-inside.topLeft()));
    }
}

}  // namespace helixar
