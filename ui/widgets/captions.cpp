/*
 * Builds the window's texts from raw quantities: a translated pattern is looked up first, then the
 * number, formatted for the given locale, is put in for its placeholder. Lengths come in metres
 * and are told in centimetres or millimetres. The functions keep no state, so a change of language
 * shows only when the caller asks for the text again.
 */
#include "captions.h"

#include "readout.h"

#include <cmath>

namespace helixar {

QString SpeedCaption(float speed, const QLocale& locale) {
    return Captions::tr("V = %1E06 m / s").arg(PlainNumber(speed, locale));
}

QString FrameCaption(Particle particle) {
    switch (particle) {
    case Particle::WindowProton:
    case Particle::Proton: return Captions::tr("ACCELERATION OF A PROTON");
    case Particle::Deuteron: return Captions::tr("ACCELERATION OF A DEUTERON");
    case Particle::Alpha: return Captions::tr("ACCELERATION OF AN ALPHA PARTICLE");
    }
    // A value that no case names gets an empty caption.
    return {};
}

QString VoltageCaption(float U, const QLocale& locale) {
    return Captions::tr("U = %1 V").arg(PlainNumber(U, locale));
}

namespace {

// A gap narrower than a centimetre, or not of whole centimetres, as the lab
// flies them, is told in millimetres.
bool InMillimetres(float d) { return d < 0.01f || std::lround(d * 1000.0) % 10 != 0; }

}  // namespace

QString GapCaption(float d, const QLocale& locale) {
    // A gap of 0.04 rounds to 40 mm, a multiple of ten, and reads as 4 cm; 0.025 gives 25 and
    // stays in millimetres.
    if (InMillimetres(d)) return Captions::tr("d (DEES) = %1 mm").arg(locale.toString(std::lround(d * 1000.0)));
    return Captions::tr("d (DEES) = %1 cm").arg(WholeCentimetres(d, locale));
}

QString RadiusCaption(float R, const QLocale& locale) {
    return Captions::tr("Radius: %1 cm").arg(WholeCentimetres(R, locale));
}

QString SpokenVoltage(float U, const QLocale& locale) {
    // The plural form the whole number asks for, in languages that have several.
    return Captions::tr("U = %1 volts", nullptr, int(std::lround(U))).arg(PlainNumber(U, locale));
}

// Shares its choice of unit with GapCaption, so the drawn and the spoken gap agree.
QString SpokenGap(float d, const QLocale& locale) {
    if (InMillimetres(d))
        return Captions::tr("d, the gap between the dees, = %1 millimetres", nullptr,
                            int(std::lround(d * 1000.0)))
            .arg(locale.toString(std::lround(d * 1000.0)));
    return Captions::tr("d, the gap between the dees, = %1 centimetres", nullptr,
                        int(std::lround(d * 100.0)))
        .arg(WholeCentimetres(d, locale));
}

QString SpokenRadius(float R, const QLocale& locale) {
    return Captions::tr("Radius: %1 centimetres", nullptr, int(std::lround(R * 100.0)))
        .arg(WholeCentimetres(R, locale));
}

}  // namespace helixar
