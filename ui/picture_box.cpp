#include "picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace helixar {

namespace {
constexpr int kBorder = 2;
}

PictureBox::PictureBox(QRect geometry, QWidget* parent)
    : QFrame(parent),
      surface_(geometry.size() - QSize(2 * kBorder, 2 * kBorder), parent->screen()->devicePixelRatio()) {
    setGeometry(geometry);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    // Every pixel is painted from the image or the border, and a resize
    // exposes nothing new.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
}

void PictureBox::setZoom(qreal zoom) {
    setLineWidth(std::max(1, qRound(kBorder * zoom)));
    surface_.rescale(contentsRect().size(), screen()->devicePixelRatio(), zoom);
    update();
}

void PictureBox::showChanges() {
    const QRegion changed = surface_.takeChanges();
    if (changed.isEmpty()) return;
    const qreal ratio = surface_.ratio();
    QRegion logical;
    // Rounding outward keeps partly covered pixels: at a ratio of 1.25, image pixels 3 to 6 span
    // 2.4 to 5.6 and give a rectangle from 2 to 6.
    for (const QRect& r : changed)
        logical += QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio).toAlignedRect();
    update(logical.translated(contentsRect().topLeft()));
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect inside = contentsRect();
    if (!inside.contains(event->rect())) drawFrame(&painter);
    // The image has the screen's resolution: it lands pixel for pixel.
    painter.setClipRegion(event->region() & inside);
    painter.drawImage(inside.topLeft(), surface_.image());
}

}  // namespace helixar
