/*
 * Builds one section of the help as an HTML string and gives the spoken names of Greek letters
 * used in its formulas. Both functions are static and keep no state. HelpWindow::Text puts the
 * section at the end of the help, and HelpWindow's constructor merges the letters into the word
 * table that HelpText reads by.
 */
#include "generator_help.h"

namespace helixar {

QString GeneratorHelp::Section() {
    QString html = QStringLiteral("<h3>%1</h3>").arg(tr("The generator, the phase and the cures"));
    // The text goes in unescaped, so a translation with < or & in it would be taken as markup.
    const auto paragraph = [&html](const QString& text) { html += QStringLiteral("<p>%1</p>").arg(text); };
    paragraph(tr(
        "The lab chooses the generator that drives the gap. \"Follows the particle\" is the window's own: "
        "the field in the gap always points the way that speeds the particle up, like an ideal switch. "
        "\"Sinusoidal\" gives U(t) = U·cos(2π·f·t + φ₀), t the flight time since the release; \"Direct\" "
        "keeps U constant. With either, or with relativity, a field profile or a frequency programme, a "
        "real cyclotron flies: the field B fills the dees and the gap, the particle moves under both "
        "fields in the gap, and the run ends when it leaves or at a time limit."));
    // With δ = 0.01 the phase moves 1.8° a crossing, so from 0° it takes about 50 crossings to
    // reach 90°, where the gain ends.
    paragraph(tr(
        "The phase of a crossing is the generator's phase as the particle crosses the middle of the gap, "
        "from the accelerating peak: at 0° it gains the whole q·U, at 90° nothing, beyond that it loses. "
        "It stays in step when f is the revolution frequency f = q·B / (2π·m), which the Tune button "
        "sets. Out of tune by δ = f / f₀ − 1, the phase moves by about 180°·δ at every crossing: the "
        "energy rises to a highest value and falls back. Under a direct voltage, what one crossing gives "
        "the next takes back, so the energy never passes q·U / 2."));
    // With sin φ₁ = 0, 5 kV and a rest energy of 938 MeV the root gives 1.73 MeV; the 1.6 MeV
    // quoted goes with a φ₁ of about 8°.
    paragraph(tr(
        "With relativity the momentum γ·m·v obeys the force, with γ = 1 / √(1 − v² / c²), and the "
        "kinetic energy is (γ − 1)·m·c². The half-turn grows to γ·π·m / (q·B), so at a fixed frequency "
        "the particle falls behind the generator. Its highest energy is about "
        "√(2·q·U·m·c²·(1 − sin φ₁) / π), φ₁ the phase after the first crossing: near 1.6 MeV for a proton "
        "at 1 T and 5 kV."));
    // The γ in the half-turn γ·π·m / (q·B) cancels against the one in B·γ(r).
    paragraph(tr(
        "Real machines cure it in two ways. An isochronous cyclotron lets the field grow with the "
        "radius, B(r) = B·γ(r), so that the half-turn stays π·m / (q·B) at every energy. A "
        "synchrocyclotron lowers its frequency as the particle gains energy, f = q·B / (2π·γ·m). Either "
        "way the proton leaves the dees with the energy of the momentum q·B·R."));
    paragraph(tr(
        "The presets set the particle, the voltage, the apparatus and the generator for one lesson each "
        "and say in one line what to watch. The lab says which apparatus flies, and the window's "
        "captions show its field, gap and radius; a dee radius above 30 cm is drawn smaller, to fit the "
        "picture."));
    return html;
}

SpokenFormulas::Words GeneratorHelp::Words() {
    return {{QStringLiteral("\u03C6"), tr("phi")},
            {QStringLiteral("\u03B3"), tr("gamma")},
            {QStringLiteral("\u03B4"), tr("delta")}};
}

}  // namespace helixar
