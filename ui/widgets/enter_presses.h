#pragma once

#include <QObject>

class QWidget;

namespace helixar {

// Enter and Return press the focused button of one window, as Space does.
// No button becomes the window's default: a key that reaches no button
// does nothing.
class EnterPresses : public QObject {
    Q_OBJECT

public:
    explicit EnterPresses(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace helixar
