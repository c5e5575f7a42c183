#include "readout.h"

#include <QCoreApplication>

#include <cmath>

namespace helixar {

namespace {

QLocale Ungrouped(QLocale locale) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// Whole centimetres, as the picture draws them: a half goes to the even
// neighbour.
QString WholeCm(float metres, const QLocale& locale) {
    return Ungrouped(locale).toString(std::nearbyint(100.0 * metres), 'f', 0);
}

QString Tr(const char* text) { return QCoreApplication::translate("Form1", text); }

}  // namespace

QString BReadout(float B, const QLocale& locale) {
    return Ungrouped(locale).toString(double(B), 'f', 2);
}

QString SpeedCaption(float speed, const QLocale& locale) {
    // A float's plain text: up to seven significant digits, no trailing zeros.
    return QStringLiteral("V = ") + Ungrouped(locale).toString(double(speed), 'g', 7) +
           QStringLiteral("E06 m / s");
}

QString FrameCaption(Particle particle) {
    switch (particle) {
    case Particle::WindowProton:
    case Particle::Proton: return Tr("ACCELERATION OF A PROTON");
    case Particle::Deuteron: return Tr("ACCELERATION OF A DEUTERON");
    case Particle::Alpha: return Tr("ACCELERATION OF AN ALPHA PARTICLE");
    }
    return {};
}

QString VoltageCaption(float U, const QLocale& locale) {
    return Tr("U = %1 V").arg(Ungrouped(locale).toString(double(U), 'g', 7));
}

QString GapCaption(float d, const QLocale& locale) {
    return Tr("d (DEES) = %1 cm").arg(WholeCm(d, locale));
}

QString RadiusCaption(float R, const QLocale& locale) {
    return Tr("Radius: %1 cm").arg(WholeCm(R, locale));
}

QString SpokenVoltage(float U, const QLocale& locale) {
    return Tr("U = %1 volts").arg(Ungrouped(locale).toString(double(U), 'g', 7));
}

QString SpokenGap(float d, const QLocale& locale) {
    return Tr("d, the gap between the dees, = %1 centimetres").arg(WholeCm(d, locale));
}

QString SpokenRadius(float R, const QLocale& locale) {
    return Tr("Radius: %1 centimetres").arg(WholeCm(R, locale));
}

}  // namespace helixar
