#include "field_slider.h"

#include "accelerator.h"
#include "readout.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

namespace helixar {

FieldSlider::FieldSlider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

float FieldSlider::FieldAt(int position) { return ParametersAt(position).B; }

QString FieldSlider::SpokenField(float B) {
    return QCoreApplication::translate("FieldSlider", "%1 tesla").arg(BReadout(B));
}

bool FieldSlider::event(QEvent* event) {
    // Left and Right are the slider's own, before any window-wide key.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) &&
            key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QScrollBar::event(event);
}

void FieldSlider::keyPressEvent(QKeyEvent* event) {
    // Qt's horizontal scroll bar leaves Left and Right alone, and its Up and
    // Page Up lower the value, as on a page; a screen reader calls this a
    // spin button, whose Up raises it. The mouse keeps the scroll bar's ways.
    const bool mirrored = isRightToLeft();
    const auto stepBy = [this](int steps) {
        setValue(std::clamp(value() + steps * singleStep(), minimum(), maximum()));
    };
    switch (event->key()) {
    case Qt::Key_Left: triggerAction(mirrored ? SliderSingleStepAdd : SliderSingleStepSub); break;
    case Qt::Key_Right: triggerAction(mirrored ? SliderSingleStepSub : SliderSingleStepAdd); break;
    case Qt::Key_Up: triggerAction(SliderSingleStepAdd); break;
    case Qt::Key_Down: triggerAction(SliderSingleStepSub); break;
    // A spin box's page is ten steps.
    case Qt::Key_PageUp: stepBy(kPageSteps); break;
    case Qt::Key_PageDown: stepBy(-kPageSteps); break;
    case Qt::Key_Home: triggerAction(SliderToMinimum); break;
    case Qt::Key_End: triggerAction(SliderToMaximum); break;
    default: QScrollBar::keyPressEvent(event);
    }
}

}  // namespace helixar
