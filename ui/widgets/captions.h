#pragma once

#include "particles.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace helixar {

// The window's captions around the numbers they state, in the current
// language.
class Captions {
    Q_DECLARE_TR_FUNCTIONS(Captions)

public:
    Captions() = delete;
};

// The speed readout's caption for a speed in 1e6 m/s already rounded to
// hundredths: "V = 2.68E06 m / s".
QString SpeedCaption(float speed, const QLocale& locale = QLocale());

// The window's fixed captions, from the parameters they state:
// "ACCELERATION OF A PROTON", "U = 5000 V", "d (DEES) = 4 cm", "Radius: 30 cm".
QString FrameCaption(Particle particle);
QString VoltageCaption(float U, const QLocale& locale = QLocale());
QString GapCaption(float d, const QLocale& locale = QLocale());
QString RadiusCaption(float R, const QLocale& locale = QLocale());

// The same as a screen reader says them, units in words: "U = 5000 volts",
// "d, the gap between the dees, = 4 centimetres", "Radius: 30 centimetres".
QString SpokenVoltage(float U, const QLocale& locale = QLocale());
QString SpokenGap(float d, const QLocale& locale = QLocale());
QString SpokenRadius(float R, const QLocale& locale = QLocale());

}  // namespace helixar
