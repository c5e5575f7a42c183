/*
 * Turns numbers into display text through a copy of the caller's locale that differs only in
 * leaving out group separators.
 */
#include "readout.h"

#include <cmath>

namespace helixar {

namespace {

QLocale Ungrouped(QLocale locale) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

QString BReadout(float B, const QLocale& locale) {
    return Ungrouped(locale).toString(double(B), 'f', 2);
}

QString PlainNumber(float value, const QLocale& locale) {
    return Ungrouped(locale).toString(double(value), 'g', 7);
}

QString WholeCentimetres(float metres, const QLocale& locale) {
    // With the default rounding mode 0.125 m becomes 12.5, then "12".
    return Ungrouped(locale).toString(std::nearbyint(100.0 * metres), 'f', 0);
}

}  // namespace helixar
