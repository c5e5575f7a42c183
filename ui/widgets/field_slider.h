#pragma once

#include <QScrollBar>

namespace helixar {

// The field slider: the arrow keys step it by one position, as a click on
// its arrows does; Up, Page Up and End raise the field, as a spin button's
// keys do. Screen readers hear it as the field it sets, in tesla.
class FieldSlider : public QScrollBar {
    Q_OBJECT

public:
    explicit FieldSlider(QWidget* parent);

    // The field B at a position, and as it is spoken: "0.11 tesla".
    static float FieldAt(int position);
    static QString SpokenField(float B);

    // Positions Page Up and Page Down move.
    static constexpr int kPageSteps = 10;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace helixar
