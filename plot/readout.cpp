#include "readout.h"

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

QString SpeedReadout(float speed, const QLocale& locale) {
    // A float's plain text: up to seven significant digits, no trailing zeros.
    return Ungrouped(locale).toString(double(speed), 'g', 7);
}

}  // namespace helixar
