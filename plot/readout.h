#pragma once

#include <QLocale>
#include <QString>

namespace helixar {

// The numbers of the window's readouts and captions, with the locale's
// separator and no grouping; the window phrases the texts around them.

// B with two decimals: "0.10" .. "0.20".
QString BReadout(float B, const QLocale& locale = QLocale());

// A float's plain text: up to seven significant digits, no trailing zeros.
QString PlainNumber(float value, const QLocale& locale = QLocale());

// Whole centimetres, as the picture draws them: a half goes to the even
// neighbour.
QString WholeCentimetres(float metres, const QLocale& locale = QLocale());

}  // namespace helixar
