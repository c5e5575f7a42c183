#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QKeySequence>
#include <QString>

#include <vector>

namespace helixar {

// A stretch of a text as it is shown and as it is read aloud.
struct SpokenPiece {
    int from = 0;    // in the shown text
    int length = 0;  // in the shown text
    QString spoken;
};

// A text of formulas and units as a teacher reads it: "q·v·B" as "q times v
// times B", "½·m·v²" as "one half m v squared", "2×10⁻¹⁰ s" as "2 times 10
// to the minus 10 seconds", "95 659 000 C/kg" as one number of coulombs per
// kilogram, "B [T]" as "B in tesla". Words are replaced whole, as given
// (a caption by its spoken name), and words with signs in them ("Ctrl++",
// a key's shown name) where they stand whole. The pieces cover the text in
// order.
class SpokenFormulas {
    Q_DECLARE_TR_FUNCTIONS(SpokenFormulas)

public:
    using Words = QHash<QString, QString>;

    static std::vector<SpokenPiece> Pieces(const QString& shown, const Words& words = {});
    static QString Spoken(const QString& shown, const Words& words = {});
    // Keys as a teacher says them: "Control plus plus sign", "Shift plus Tab".
    static QString Keys(const QKeySequence& keys);
};

}  // namespace helixar
