/*
 * Swallows arrow key presses on the push buttons found under the window at construction; all other
 * events pass through, and a button added later is not covered.
 */
#include "button_arrows.h"

#include <QKeyEvent>
#include <QPushButton>

namespace helixar {

ButtonArrows::ButtonArrows(QWidget* window) : QObject(window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) button->installEventFilter(this);
}

bool ButtonArrows::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

}  // namespace helixar
