/*
 * Paints the plot's image inside a sunken frame and lays up to three translucent text boxes over
 * it: two legends in the top corners and a passing note at the bottom. What is drawn on the
 * surface reaches the screen in two steps: showChanges turns the collected changes into an update
 * region, and paintEvent then copies the exposed part. The boxes are measured afresh from the
 * stored texts, both to request a repaint and to paint.
 */
#include "picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace helixar {

namespace {
constexpr int kBorder = 2;
// Above and below the dees lies a strip 7 cm tall of the 78 the picture
// spans; the overlays keep within it.
constexpr double kStripShare = 7.0 / 78;
constexpr auto kNoteShown = std::chrono::seconds(6);
}

// The surface is sized before the frame has its line width, so both borders are subtracted by
// hand. The parent must not be null: its screen gives the pixel ratio.
PictureBox::PictureBox(QRect geometry, QWidget* parent)
    : QFrame(parent),
      surface_(geometry.size() - QSize(2 * kBorder, 2 * kBorder), parent->screen()->devicePixelRatio()),
      noteShown_(new QTimer(this)) {
    setGeometry(geometry);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    // Every pixel is painted from the image or the border, and a resize
    // exposes nothing new.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    noteShown_->setSingleShot(true);
    connect(noteShown_, &QTimer::timeout, this, [this] {
        // The area is taken first: once the note is cleared, noteRect is empty and nothing would
        // be repainted.
        update(noteRect());
        note_.clear();
    });
}

// Contents 516 pixels high have a strip of about 46, which gives a font of 14 pixels; it never
// goes below 8.
QFont PictureBox::overlayFont() const {
    QFont font = this->font();
    font.setWeight(QFont::Normal);
    // Two lines to the strip, whatever the picture's size.
    font.setPixelSize(std::max(8, qRound(contentsRect().height() * kStripShare / 3.4)));
    return font;
}

QRect PictureBox::legendRect() const {
    if (legend_.isEmpty()) return {};
    const QFontMetrics metrics(overlayFont(), this);
    int width = 0;
    for (const QString& line : legend_) width = std::max(width, metrics.horizontalAdvance(line));
    const int margin = metrics.height() / 4;
    const QRect text(contentsRect().topLeft() + QPoint(2 * margin, 2 * margin),
                     QSize(width, metrics.height() * int(legend_.size())));
    return text.adjusted(-margin, -margin, margin, margin);
}

QRect PictureBox::scaleLegendRect() const {
    if (scaleLegend_.isEmpty()) return {};
    const QFontMetrics metrics(overlayFont(), this);
    int width = 0;
    for (const QString& line : scaleLegend_) width = std::max(width, metrics.horizontalAdvance(line));
    const int margin = metrics.height() / 4;
    const QRect inside = contentsRect();
    // QRect counts its right edge as inside, hence the added 1: with right 517, margin 4 and width
    // 100, the text runs from 410 to 509.
    const QRect text(QPoint(inside.right() - 2 * margin - width + 1, inside.top() + 2 * margin),
                     QSize(width, metrics.height() * int(scaleLegend_.size())));
    return text.adjusted(-margin, -margin, margin, margin);
}

QRect PictureBox::noteRect() const {
    if (note_.isEmpty()) return {};
    const QFontMetrics metrics(overlayFont(), this);
    const int margin = metrics.height() / 4;
    const QRect inside = contentsRect();
    const int width = std::min(metrics.horizontalAdvance(note_), inside.width() - 6 * margin);
    const QRect text(inside.left() + 2 * margin, inside.bottom() - 2 * margin - metrics.height() + 1,
                     width, metrics.height());
    return text.adjusted(-margin, -margin, margin, margin);
}

void PictureBox::setLegend(const QStringList& lines) {
    if (lines == legend_) return;
    // The old box is repainted as well as the new one, or a shorter legend would leave the rest of
    // the longer one behind.
    update(legendRect());
    legend_ = lines;
    update(legendRect());
}

void PictureBox::setScaleLegend(const QStringList& lines) {
    if (lines == scaleLegend_) return;
    update(scaleLegendRect());
    scaleLegend_ = lines;
    update(scaleLegendRect());
}

void PictureBox::showNote(const QString& note) {
    update(noteRect());
    note_ = note;
    update(noteRect());
    // Starting a running timer restarts it, so a new note gets its full time.
    noteShown_->start(kNoteShown);
}

void PictureBox::setZoom(qreal zoom) {
    setLineWidth(std::max(1, qRound(kBorder * zoom)));
    // The contents depend on the line width just set and on the widget's current size, so the box
    // must have its new geometry before this call.
    surface_.rescale(contentsRect().size(), screen()->devicePixelRatio(), zoom);
    update();
}

void PictureBox::showChanges() {
    const QRegion changed = surface_.takeChanges();
    if (changed.isEmpty()) return;
    const qreal ratio = surface_.ratio();
    // Dividing by the ratio can give fractions, which are rounded outwards: at 1.5, a change from
    // 10 to 14 becomes 6.67 to 9.33 and repaints 6 to 10.
    QRegion logical;
    for (const QRect& r : changed)
        logical += QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio).toAlignedRect();
    update(logical.translated(contentsRect().topLeft()));
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect inside = contentsRect();
    // The frame comes before the clip, which would cut it off.
    if (!inside.contains(event->rect())) drawFrame(&painter);
    // The image has the screen's resolution: it lands pixel for pixel.
    painter.setClipRegion(event->region() & inside);
    painter.drawImage(inside.topLeft(), surface_.image());

    // The legend's box is as wide as its lines; a note too long is cut in
    // the middle.
    const auto overlay = [&](const QRect& box, const QStringList& lines, bool elide) {
        if (box.isEmpty() || !event->rect().intersects(box)) return;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 220));
        painter.drawRect(box);
        painter.setPen(Qt::black);
        const QFontMetrics metrics(overlayFont(), this);
        const int margin = metrics.height() / 4;
        const QRect text = box.adjusted(margin, margin, -margin, -margin);
        for (qsizetype i = 0; i < lines.size(); ++i)
            painter.drawText(text.left(), text.top() + metrics.ascent() + int(i) * metrics.height(),
                             elide ? metrics.elidedText(lines[i], Qt::ElideMiddle, text.width()) : lines[i]);
    };
    painter.setFont(overlayFont());
    overlay(legendRect(), legend_, false);
    overlay(scaleLegendRect(), scaleLegend_, false);
    overlay(noteRect(), {note_}, true);
}

}  // namespace helixar
