#include "enter_presses.h"

#include <QKeyEvent>
#include <QPushButton>

namespace helixar {

EnterPresses::EnterPresses(QWidget* window) : QObject(window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) button->installEventFilter(this);
}

bool EnterPresses::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on the keypad carries the keypad modifier and nothing else.
    const bool bare = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter || !bare) return false;
    auto* button = static_cast<QPushButton*>(watched);
    // Held down, the key presses once, as Space does.
    if (!key->isAutoRepeat() && button->isEnabled()) button->animateClick();
    return true;
}

}  // namespace helixar
