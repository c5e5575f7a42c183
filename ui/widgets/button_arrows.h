#pragma once

#include <QObject>

class QWidget;

namespace helixar {

// The arrow keys leave the focus on the button that has it: Tab and
// Shift+Tab walk the controls in the designed order, and no arrow walks it
// onto QUIT, where a Space would end the program.
class ButtonArrows : public QObject {
    Q_OBJECT

public:
    explicit ButtonArrows(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace helixar
