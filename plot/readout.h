#pragma once

#include <QLocale>
#include <QString>

namespace helixar {

// B with two decimals and the locale's separator: "0.10" .. "0.20".
QString BReadout(float B, const QLocale& locale = QLocale());

// The number of the speed readout for a speed in 1e6 m/s already rounded to
// hundredths: "2.68" of "V = 2.68E06 m / s"; the window phrases the rest.
QString SpeedReadout(float speed, const QLocale& locale = QLocale());

}  // namespace helixar
