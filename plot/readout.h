#pragma once

#include <QLocale>
#include <QString>

namespace helixar {

// B with two decimals and the locale's separator: "0.10" .. "0.20".
QString BReadout(float B, const QLocale& locale = QLocale());

// The speed readout's caption for a speed in 1e6 m/s already rounded to
// hundredths: "V = 2.68E06 m / s".
QString SpeedCaption(float speed, const QLocale& locale = QLocale());

}  // namespace helixar
