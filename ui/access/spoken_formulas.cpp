#include "spoken_formulas.h"

#include <iterator>

namespace helixar {

namespace {

int SuperscriptDigit(QChar c) {
    switch (c.unicode()) {
    case 0x2070: return 0;
    case 0x00B9: return 1;
    case 0x00B2: return 2;
    case 0x00B3: return 3;
    default: break;
    }
    if (c.unicode() >= 0x2074 && c.unicode() <= 0x2079) return c.unicode() - 0x2070;
    return -1;
}

constexpr char16_t kSuperscriptMinus = u'\u207B';

bool GroupSpace(QChar c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F'; }

struct Unit {
    const char16_t* symbol;
    const char* one;
    const char* many;
};

// Longer symbols first, so that "m/s" is not read as metres.
constexpr Unit kUnits[] = {
    {u"C/kg", QT_TRANSLATE_NOOP("SpokenFormulas", "coulomb per kilogram"),
     QT_TRANSLATE_NOOP("SpokenFormulas", "coulombs per kilogram")},
    {u"m/s", QT_TRANSLATE_NOOP("SpokenFormulas", "metre per second"),
     QT_TRANSLATE_NOOP("SpokenFormulas", "metres per second")},
    {u"\u00B5s", QT_TRANSLATE_NOOP("SpokenFormulas", "microsecond"),
     QT_TRANSLATE_NOOP("SpokenFormulas", "microseconds")},
    {u"\u03BCs", QT_TRANSLATE_NOOP("SpokenFormulas", "microsecond"),
     QT_TRANSLATE_NOOP("SpokenFormulas", "microseconds")},
    {u"ns", QT_TRANSLATE_NOOP("SpokenFormulas", "nanosecond"),
     QT_TRANSLATE_NOOP("SpokenFormulas", "nanoseconds")},
    {u"MeV", QT_TRANSLATE_NOOP("SpokenFormulas", "megaelectronvolt"),
     QT_TRANSLATE_NOOP("SpokenFormulas", "megaelectronvolts")},
    {u"keV", QT_TRANSLATE_NOOP("SpokenFormulas", "kiloelectronvolt"),
     QT_TRANSLATE_NOOP("SpokenFormulas", "kiloelectronvolts")},
    {u"MHz", QT_TRANSLATE_NOOP("SpokenFormulas", "megahertz"),
     QT_TRANSLATE_NOOP("SpokenFormulas", "megahertz")},
    {u"mm", QT_TRANSLATE_NOOP("SpokenFormulas", "millimetre"),
     QT_TRANSLATE_NOOP("SpokenFormulas", "millimetres")},
    {u"cm", QT_TRANSLATE_NOOP("SpokenFormulas", "centimetre"),
     QT_TRANSLATE_NOOP("SpokenFormulas", "centimetres")},
    {u"kV", QT_TRANSLATE_NOOP("SpokenFormulas", "kilovolt"),
     QT_TRANSLATE_NOOP("SpokenFormulas", "kilovolts")},
    {u"V", QT_TRANSLATE_NOOP("SpokenFormulas", "volt"), QT_TRANSLATE_NOOP("SpokenFormulas", "volts")},
    {u"T", QT_TRANSLATE_NOOP("SpokenFormulas", "tesla"), QT_TRANSLATE_NOOP("SpokenFormulas", "tesla")},
    {u"s", QT_TRANSLATE_NOOP("SpokenFormulas", "second"),
     QT_TRANSLATE_NOOP("SpokenFormulas", "seconds")},
    {u"m", QT_TRANSLATE_NOOP("SpokenFormulas", "metre"), QT_TRANSLATE_NOOP("SpokenFormulas", "metres")},
};

QString Translated(const char* text) { return QCoreApplication::translate("SpokenFormulas", text); }

// The unit whose symbol stands whole at i, if any.
const Unit* UnitAt(const QString& text, int i) {
    for (const Unit& unit : kUnits) {
        const QString symbol = QString::fromUtf16(unit.symbol);
        if (QStringView(text).mid(i).startsWith(symbol)) {
            const int end = i + int(symbol.size());
            if (end == text.size() || !text[end].isLetterOrNumber()) return &unit;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<SpokenPiece> SpokenFormulas::Pieces(const QString& shown, const Words& words) {
    std::vector<SpokenPiece> pieces;
    const int n = int(shown.size());
    int plainFrom = -1;
    const auto flush = [&](int upTo) {
        if (plainFrom >= 0 && upTo > plainFrom)
            pieces.push_back({plainFrom, upTo - plainFrom, shown.mid(plainFrom, upTo - plainFrom)});
        plainFrom = -1;
    };
    const auto say = [&](int from, int length, const QString& spoken) {
        flush(from);
        pieces.push_back({from, length, spoken});
    };
    const auto spaced = [&](int from, int length, const QString& word) {
        QString s = word;
        if (from > 0 && !shown[from - 1].isSpace()) s.prepend(u' ');
        if (from + length < n && !shown[from + length].isSpace()) s.append(u' ');
        say(from, length, s);
    };

    // Where a unit may follow a number: right after it or after one space.
    int unitFrom = -1;
    bool one = false;
    // Inside a product that began with one half: "½·m·v²" is "one half m v squared".
    bool half = false;

    int i = 0;
    while (i < n) {
        const QChar c = shown[i];
        if (c.isSpace() && i == unitFrom) {
            if (plainFrom < 0) plainFrom = i;
            unitFrom = i + 1;
            half = false;
            ++i;
            continue;
        }
        const bool unitHere = i == unitFrom;
        unitFrom = -1;

        if (c.isLetter()) {
            if (unitHere) {
                if (const Unit* unit = UnitAt(shown, i)) {
                    const int length = int(QString::fromUtf16(unit->symbol).size());
                    say(i, length, Translated(one ? unit->one : unit->many));
                    i += length;
                    continue;
                }
            }
            int j = i;
            while (j < n && (shown[j].isLetter() || shown[j].isDigit())) ++j;
            const QString word = shown.mid(i, j - i);
            if (words.contains(word) && (i == 0 || !shown[i - 1].isLetterOrNumber())) {
                say(i, j - i, words.value(word));
            } else if (c == u'\u03C0' && j == i + 1) {
                say(i, 1, tr("pi"));
            } else if (plainFrom < 0) {
                plainFrom = i;
            }
            i = j;
            continue;
        }

        if (c.isDigit() && (i == 0 || !shown[i - 1].isLetter())) {
            int j = i;
            while (j < n && shown[j].isDigit()) ++j;
            bool grouped = false;
            while (j + 3 < n + 0 && GroupSpace(shown[j]) && shown[j + 1].isDigit() && shown[j + 2].isDigit() &&
                   shown[j + 3].isDigit() && (j + 4 == n || !shown[j + 4].isDigit())) {
                grouped = true;
                j += 4;
            }
            if (j + 1 < n && (shown[j] == u'.' || shown[j] == u',') && shown[j + 1].isDigit()) {
                ++j;
                while (j < n && shown[j].isDigit()) ++j;
            }
            QString number = shown.mid(i, j - i);
            if (grouped) {
                // One number, not three read apart.
                number.remove(u' ').remove(u'\u00A0').remove(u'\u202F');
                say(i, j - i, number);
            } else if (plainFrom < 0) {
                plainFrom = i;
            }
            one = number == QLatin1String("1");
            unitFrom = j;
            i = j;
            continue;
        }

        if (c == kSuperscriptMinus || SuperscriptDigit(c) >= 0) {
            int j = i;
            const bool minus = c == kSuperscriptMinus;
            if (minus) ++j;
            QString digits;
            while (j < n && SuperscriptDigit(shown[j]) >= 0) digits += QString::number(SuperscriptDigit(shown[j++]));
            QString spoken;
            if (!minus && digits == QLatin1String("2"))
                spoken = tr("squared");
            else if (!minus && digits == QLatin1String("3"))
                spoken = tr("cubed");
            else
                spoken = tr("to the %1").arg(minus ? tr("minus %1").arg(digits) : digits);
            say(i, j - i, QLatin1Char(' ') + spoken);
            // "10⁶ m/s": the power is a number with a unit.
            unitFrom = j;
            one = false;
            i = j;
            continue;
        }

        switch (c.unicode()) {
        case u'\u00B7':  // middle dot
            say(i, 1, half ? QStringLiteral(" ") : QLatin1Char(' ') + tr("times") + QLatin1Char(' '));
            break;
        case u'\u00D7':  // multiplication sign
            say(i, 1, QLatin1Char(' ') + tr("times") + QLatin1Char(' '));
            break;
        case u'\u00BD':  // one half
            if (i + 1 < n && shown[i + 1] == u'\u00B7') {
                say(i, 2, tr("one half") + QLatin1Char(' '));
                half = true;
                i += 2;
                continue;
            }
            say(i, 1, tr("one half"));
            break;
        case u'\u2212':  // minus sign
            spaced(i, 1, tr("minus"));
            break;
        case u'=': spaced(i, 1, tr("equals")); break;
        case u'\u221A': say(i, 1, tr("the square root of") + QLatin1Char(' ')); break;
        // φ₀, f₀: a subscript index, as a teacher reads it.
        case u'\u2080': say(i, 1, QLatin1Char(' ') + tr("nought")); break;
        case u'\u2081': say(i, 1, QLatin1Char(' ') + tr("one")); break;
        case u'\u2248': spaced(i, 1, tr("is about")); break;
        case u'/': {
            // "U/d" and "m·v / (q·B)"; not a path's or a unit's slash.
            const bool letters = i > 0 && i + 1 < n && shown[i - 1].isLetter() && shown[i + 1].isLetter() &&
                                 (i < 2 || !shown[i - 2].isLetterOrNumber()) &&
                                 (i + 2 >= n || !shown[i + 2].isLetterOrNumber());
            const bool spacedSlash = i > 0 && i + 1 < n && shown[i - 1] == u' ' && shown[i + 1] == u' ';
            if (letters || spacedSlash)
                spaced(i, 1, tr("over"));
            else if (plainFrom < 0)
                plainFrom = i;
            break;
        }
        case u'[': {
            // "B [T]": the quantity's unit.
            const Unit* unit = UnitAt(shown, i + 1);
            const int length = unit ? int(QString::fromUtf16(unit->symbol).size()) : 0;
            if (unit && i + 1 + length < n && shown[i + 1 + length] == u']') {
                say(i, length + 2, tr("in %1").arg(Translated(unit->many)));
                i += length + 2;
                continue;
            }
            if (plainFrom < 0) plainFrom = i;
            break;
        }
        default:
            if (plainFrom < 0) plainFrom = i;
        }
        if (c != u'\u00B7') half = half && (c.isLetterOrNumber());
        ++i;
    }
    flush(n);
    return pieces;
}

QString SpokenFormulas::Spoken(const QString& shown, const Words& words) {
    QString spoken;
    for (const SpokenPiece& piece : Pieces(shown, words)) spoken += piece.spoken;
    return spoken;
}

}  // namespace helixar
