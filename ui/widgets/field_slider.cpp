#include "field_slider.h"

#include "accelerator.h"
#include "readout.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace helixar {

FieldSlider::FieldSlider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

float FieldSlider::FieldAt(int position) { return ParametersAt(position).B; }

QString FieldSlider::SpokenField(float B) {
    return QCoreApplication::translate("FieldSlider", "%1 tesla").arg(BReadout(B));
}

void FieldSlider::keyPressEvent(QKeyEvent* event) {
    // Qt's horizontal scroll bar leaves Left and Right alone.
    const bool mirrored = isRightToLeft();
    switch (event->key()) {
    case Qt::Key_Left: triggerAction(mirrored ? SliderSingleStepAdd : SliderSingleStepSub); break;
    case Qt::Key_Right: triggerAction(mirrored ? SliderSingleStepSub : SliderSingleStepAdd); break;
    default: QScrollBar::keyPressEvent(event);
    }
}

}  // namespace helixar
