/*
 * Rewrites a shown formula as words by one walk from left to right, cutting the text into pieces
 * that are either kept as shown or replaced by speech. Two things are remembered between
 * characters: the number just read, so that a unit after it gets the right plural, and whether a
 * product began with one half, so that its dots stay silent. Spoken joins the pieces into one
 * string, while Pieces keeps their places in the shown text. Keys is separate: it names key
 * combinations from their key codes and does not parse text.
 */
#include "spoken_formulas.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <utility>

namespace helixar {

namespace {

// Gives the value of a superscript digit, or -1 for anything else, the superscript minus included.
// One, two and three need cases of their own because Unicode keeps them apart from the block that
// holds the others; there, 0x2076 - 0x2070 gives 6.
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

constexpr char16_t kDegree = u'\u00B0';
constexpr char16_t kSuperscriptMinus = u'\u207B';

bool GroupSpace(QChar c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F'; }

// The locale's own grouping too: "11,898.1 keV" is eleven thousand and more.
bool GroupMark(QChar c) {
    // Read from the default locale at each call, so a change of language takes effect at once. A
    // separator longer than one UTF-16 unit is not matched.
    const QString group = QLocale().groupSeparator();
    return GroupSpace(c) || (group.size() == 1 && c == group[0]);
}

// One row per symbol. The texts are only marked for translation here and looked up in UnitAfter,
// so source and comment must reach that lookup unchanged. The comment also keeps apart two English
// texts that are the same but may differ in another language.
struct Unit {
    const char16_t* symbol;
    struct Text {
        const char* source;
        const char* comment;
    };
    const char* one;  // after the whole number 1
    Text many;        // after any other whole number, in the plural form it asks for
    Text fraction;    // after a number with decimals, by its whole part
};

// Longer symbols first, so that "m/s" is not read as metres.
constexpr Unit kUnits[] = {
    {u"C/kg", QT_TRANSLATE_NOOP("SpokenFormulas", "coulomb per kilogram"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "coulombs per kilogram", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "coulombs per kilogram", "after a decimal fraction")},
    {u"m/s", QT_TRANSLATE_NOOP("SpokenFormulas", "metre per second"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "metres per second", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "metres per second", "after a decimal fraction")},
    {u"\u00B5s", QT_TRANSLATE_NOOP("SpokenFormulas", "microsecond"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "microseconds", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "microseconds", "after a decimal fraction")},
    {u"\u03BCs", QT_TRANSLATE_NOOP("SpokenFormulas", "microsecond"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "microseconds", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "microseconds", "after a decimal fraction")},
    {u"ns", QT_TRANSLATE_NOOP("SpokenFormulas", "nanosecond"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "nanoseconds", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "nanoseconds", "after a decimal fraction")},
    {u"MeV", QT_TRANSLATE_NOOP("SpokenFormulas", "megaelectronvolt"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "megaelectronvolts", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "megaelectronvolts", "after a decimal fraction")},
    {u"keV", QT_TRANSLATE_NOOP("SpokenFormulas", "kiloelectronvolt"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "kiloelectronvolts", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "kiloelectronvolts", "after a decimal fraction")},
    {u"MHz", QT_TRANSLATE_NOOP("SpokenFormulas", "megahertz"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "megahertz", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "megahertz", "after a decimal fraction")},
    {u"cm", QT_TRANSLATE_NOOP("SpokenFormulas", "centimetre"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "centimetres", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "centimetres", "after a decimal fraction")},
    {u"mm", QT_TRANSLATE_NOOP("SpokenFormulas", "millimetre"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "millimetres", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "millimetres", "after a decimal fraction")},
    {u"kV", QT_TRANSLATE_NOOP("SpokenFormulas", "kilovolt"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "kilovolts", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "kilovolts", "after a decimal fraction")},
    {u"V", QT_TRANSLATE_NOOP("SpokenFormulas", "volt"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "volts", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "volts", "after a decimal fraction")},
    {u"T", QT_TRANSLATE_NOOP("SpokenFormulas", "tesla"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "tesla", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "tesla", "after a decimal fraction")},
    {u"s", QT_TRANSLATE_NOOP("SpokenFormulas", "second"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "seconds", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "seconds", "after a decimal fraction")},
    {u"m", QT_TRANSLATE_NOOP("SpokenFormulas", "metre"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "metres", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "metres", "after a decimal fraction")},
    {u"\u00B0", QT_TRANSLATE_NOOP("SpokenFormulas", "degree"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "degrees", "after a whole number"),
     QT_TRANSLATE_N_NOOP3("SpokenFormulas", "degrees", "after a decimal fraction")},
};

// Must stay equal to the context in the table's macros and to the class's own, or the unit names
// are looked up where no translation exists and stay English.
constexpr char kContext[] = "SpokenFormulas";

QString Translated(const char* text) { return QCoreApplication::translate(kContext, text); }

// The number a unit follows: its whole part, and whether decimals follow it.
struct Count {
    // Set to 1000000 for a whole part of more than 15 digits, which serves the plural choice
    // without overflowing.
    qlonglong whole = 0;
    bool fraction = false;
};

// Qt's plural rules look at the last digits, and at whether it is below two.
int PluralN(qlonglong whole) { return whole <= 1000000 ? int(whole) : int(whole % 1000000 + 1000000); }

// The unit's words after the number, in the form its language gives them there.
QString UnitAfter(const Unit& unit, const Count& count) {
    // Decimals are tested first, so "1.5 T" takes the fraction form with 1 as its number and not
    // the singular. Zero takes the plural form of whole numbers.
    if (count.fraction)
        return QCoreApplication::translate(kContext, unit.fraction.source, unit.fraction.comment,
                                           PluralN(count.whole));
    if (count.whole == 1) return Translated(unit.one);
    return QCoreApplication::translate(kContext, unit.many.source, unit.many.comment,
                                       PluralN(count.whole));
}

// The unit whose symbol stands whole at i, if any.
const Unit* UnitAt(const QString& text, int i) {
    for (const Unit& unit : kUnits) {
        const QString symbol = QString::fromUtf16(unit.symbol);
        if (QStringView(text).mid(i).startsWith(symbol)) {
            const int end = i + int(symbol.size());
            // A letter or number right after the symbol rejects it, so the V of "Volt" is no unit.
            // A slash does not reject it: "m" would match at the start of "m/s", which is why the
            // table's order matters.
            if (end == text.size() || !text[end].isLetterOrNumber()) return &unit;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<SpokenPiece> SpokenFormulas::Pieces(const QString& shown, const Words& words) {
    std::vector<SpokenPiece> pieces;
    const int n = int(shown.size());
    // Start of the stretch still to be kept as shown, or -1 when none is open. Branches that
    // change nothing only open it, so neighbouring plain characters end up in one piece.
    int plainFrom = -1;
    // Closes the open plain stretch just before upTo. Every replacement goes through this first,
    // which keeps the pieces in order and without gaps.
    const auto flush = [&](int upTo) {
        if (plainFrom >= 0 && upTo > plainFrom)
            pieces.push_back({plainFrom, upTo - plainFrom, shown.mid(plainFrom, upTo - plainFrom)});
        plainFrom = -1;
    };
    const auto say = [&](int from, int length, const QString& spoken) {
        flush(from);
        pieces.push_back({from, length, spoken});
    };
    // Adds a space only on a side where the text goes on without one: "v=3" gives "v equals 3", "v
    // = 3" keeps its own spaces, and a minus at the very start gets no space before it.
    const auto spaced = [&](int from, int length, const QString& word) {
        QString s = word;
        if (from > 0 && !shown[from - 1].isSpace()) s.prepend(u' ');
        if (from + length < n && !shown[from + length].isSpace()) s.append(u' ');
        say(from, length, s);
    };

    // Where a unit may follow a number: right after it or after one space.
    int unitFrom = -1;
    Count count;
    // Inside a product that began with one half: "½·m·v²" is "one half m v squared".
    bool half = false;

    // Words given with signs in them ("Ctrl++") are read whole, the longest first.
    std::vector<std::pair<QString, QString>> phrases;
    // Words of letters and digits alone are left to the lookup in the letter branch below. An
    // empty key has no sign in it and is left out too, so a phrase is at least one character long
    // and the walk moves on after it.
    for (auto w = words.cbegin(); w != words.cend(); ++w)
        if (std::any_of(w.key().cbegin(), w.key().cend(), [](QChar c) { return !c.isLetterOrNumber(); }))
            phrases.emplace_back(w.key(), w.value());
    std::sort(phrases.begin(), phrases.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    const auto phraseAt = [&](int i) -> const std::pair<QString, QString>* {
        // Both ends must be free of letters and digits: "Ctrl+S" is not found inside "Ctrl+Save".
        if (i > 0 && shown[i - 1].isLetterOrNumber()) return nullptr;
        for (const auto& phrase : phrases) {
            const int end = i + int(phrase.first.size());
            if (QStringView(shown).mid(i).startsWith(phrase.first) &&
                (end == n || !shown[end].isLetterOrNumber()))
                return &phrase;
        }
        return nullptr;
    };

    int i = 0;
    // The order of the tests matters: phrases, then a space after a number, units, words, numbers,
    // powers, and single signs last. Each turn must either replace its characters or leave a plain
    // stretch open, and must move i forward.
    while (i < n) {
        const QChar c = shown[i];
        if (const auto* phrase = phrases.empty() ? nullptr : phraseAt(i)) {
            say(i, int(phrase->first.size()), phrase->second);
            i += int(phrase->first.size());
            unitFrom = -1;
            continue;
        }
        // A space after a number moves the place for a unit along with it. In "5 V" the digit sets
        // unitFrom to 1, the space to 2, and V is found there. The space itself stays plain, and
        // it ends a product that began with one half.
        if (c.isSpace() && i == unitFrom) {
            if (plainFrom < 0) plainFrom = i;
            unitFrom = i + 1;
            half = false;
            ++i;
            continue;
        }
        const bool unitHere = i == unitFrom;
        // The place is good for one look only. Hence "2 m" is "2 metres", but in "2·m" the dot
        // uses it up and m is read as a letter: "2 times m".
        unitFrom = -1;

        if (unitHere && (c.isLetter() || c == kDegree)) {
            if (const Unit* unit = UnitAt(shown, i)) {
                const int length = int(QString::fromUtf16(unit->symbol).size());
                // "30°" is "30 degrees".
                const bool close = c == kDegree && i > 0 && !shown[i - 1].isSpace();
                say(i, length, (close ? QStringLiteral(" ") : QString()) + UnitAfter(*unit, count));
                i += length;
                continue;
            }
        }
        if (c.isLetter()) {
            // The whole run of letters and digits is taken at once, so that a word is looked up
            // entire and a digit inside it does not start a number.
            int j = i;
            while (j < n && (shown[j].isLetter() || shown[j].isDigit())) ++j;
            const QString word = shown.mid(i, j - i);
            if (words.contains(word) && (i == 0 || !shown[i - 1].isLetterOrNumber())) {
                say(i, j - i, words.value(word));
            } else if (c == u'\u03C0' && j == i + 1) {
                // "2π" is "2 pi".
                say(i, 1, (i > 0 && shown[i - 1].isDigit() ? QStringLiteral(" ") : QString()) + tr("pi"));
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
            count = {};
            // A group mark counts only before exactly three digits. "95 659 000" is taken in two
            // steps, j going from 2 to 6 to 10, while the space in "5 0001" ends the number.
            while (j + 3 < n + 0 && GroupMark(shown[j]) && shown[j + 1].isDigit() && shown[j + 2].isDigit() &&
                   shown[j + 3].isDigit() && (j + 4 == n || !shown[j + 4].isDigit())) {
                grouped = true;
                j += 4;
            }
            // A point or comma is a decimal mark only with a digit after it, so one that ends a
            // sentence or a clause stays outside the number. The group marks must be taken first,
            // or a grouping comma would pass for a decimal one.
            if (j + 1 < n && (shown[j] == u'.' || shown[j] == u',') && shown[j + 1].isDigit()) {
                count.fraction = true;
                ++j;
                while (j < n && shown[j].isDigit()) ++j;
            }
            QString number = shown.mid(i, j - i);
            if (grouped) {
                // One number, not three read apart.
                number.remove(u' ').remove(u'\u00A0').remove(u'\u202F');
                // Only the spaces are taken out; a grouping comma or point stays in the spoken
                // number. A number without groups needs no piece of its own and stays in the plain
                // stretch.
                say(i, j - i, number);
            } else if (plainFrom < 0) {
                plainFrom = i;
            }
            // The whole part is wanted for the plural alone. The cut is at the last mark because
            // earlier ones may be grouping: where commas group, "11,898.1" is cut to "11,898", and
            // without its comma gives 11898.
            QString whole = number;
            whole.truncate(count.fraction
                               ? int(whole.lastIndexOf(QRegularExpression(QStringLiteral("[.,]"))))
                               : whole.size());
            whole.remove(QRegularExpression(QStringLiteral("\\D")));
            // Fifteen digits fit a qlonglong with room to spare. A longer number would fail to
            // convert at some length and come back as 0, so it counts as a million instead.
            count.whole = whole.size() > 15 ? 1000000 : whole.toLongLong();
            unitFrom = j;
            i = j;
            continue;
        }

        if (c == kSuperscriptMinus || SuperscriptDigit(c) >= 0) {
            int j = i;
            // The sign is noted apart and the digits gathered into one exponent: "10⁻¹⁰" gives "
            // to the minus 10". Squared and cubed are kept for exponents without a minus.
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
            // The power is not worked out; a million stands in for it, so that the unit after it
            // takes the plural of a large number.
            count = {.whole = 1000000, .fraction = false};
            i = j;
            continue;
        }

        switch (c.unicode()) {
        case u'\u00B7':  // middle dot
            // In a product that began with one half the dot is only a pause between letters;
            // elsewhere it is spoken as "times".
            say(i, 1, half ? QStringLiteral(" ") : QLatin1Char(' ') + tr("times") + QLatin1Char(' '));
            break;
        case u'\u00D7':  // multiplication sign
            say(i, 1, QLatin1Char(' ') + tr("times") + QLatin1Char(' '));
            break;
        case u'\u00BD':  // one half
            // The dot is taken together with the half, so it is not spoken. "½·m·v²" then goes on
            // with m, a silent dot, v and " squared".
            if (i + 1 < n && shown[i + 1] == u'\u00B7') {
                say(i, 2, tr("one half") + QLatin1Char(' '));
                half = true;
                i += 2;
                continue;
            }
            say(i, 1, tr("one half"));
            break;
        // This is the true minus sign. A hyphen from the keyboard falls to the default branch and
        // stays as shown.
        case u'\u2212':  // minus sign
            spaced(i, 1, tr("minus"));
            break;
        case u'=': spaced(i, 1, tr("equals")); break;
        case u'+':
            // A sum's plus stands between spaces; a key's ("Ctrl+S") does not.
            if (i > 0 && i + 1 < n && shown[i - 1] == u' ' && shown[i + 1] == u' ')
                say(i, 1, tr("plus"));
            else if (plainFrom < 0)
                plainFrom = i;
            break;
        case u'\u221A': say(i, 1, tr("the square root of") + QLatin1Char(' ')); break;
        // φ₀, f₀: a subscript index, as a teacher reads it.
        case u'\u2080': say(i, 1, QLatin1Char(' ') + tr("nought")); break;
        case u'\u2081': say(i, 1, QLatin1Char(' ') + tr("one")); break;
        case u'\u2248': spaced(i, 1, tr("is about")); break;
        case u'/': {
            // "U/d", "q·U/2", "q·B/(2π·m)" and "m·v / (q·B)"; not a path's or a unit's slash.
            int after = i + 1;
            while (after < n && shown[after].isDigit()) ++after;
            // Tells whether the right side looks like a divisor: an opening bracket, a single
            // letter, or digits with no letter or number after them. "U/d" and "U/2" pass; "C/kg"
            // does not, since g follows k.
            const bool over = after < n && after == i + 1 && (shown[after].isLetter() || shown[after] == u'(')
                                  ? shown[after] == u'(' || after + 1 >= n || !shown[after + 1].isLetterOrNumber()
                                  : after > i + 1 && (after >= n || !shown[after].isLetterOrNumber());
            // The left side must be a letter standing alone, so a slash after a longer name, as in
            // a path, is left as it is.
            const bool letters = i > 0 && shown[i - 1].isLetter() && (i < 2 || !shown[i - 2].isLetterOrNumber()) &&
                                 i + 1 < n && over;
            // With a plain space on each side the slash is read as "over" whatever stands around
            // it.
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
            // The closing bracket must follow the symbol directly. "[T]" is then replaced as three
            // characters, while any other bracket stays plain and its content is read in the usual
            // way.
            if (unit && i + 1 + length < n && shown[i + 1 + length] == u']') {
                // "B in tesla": the plural a unit takes after a fraction.
                say(i, length + 2, tr("in %1").arg(UnitAfter(*unit, {.whole = 5, .fraction = true})));
                i += length + 2;
                continue;
            }
            if (plainFrom < 0) plainFrom = i;
            break;
        }
        default:
            if (plainFrom < 0) plainFrom = i;
        }
        // Any sign but the dot ends the product that began with one half, so in "½·m+q·B" the
        // second dot is spoken again. Words, numbers and powers do not come this far and leave the
        // product open.
        if (c != u'\u00B7') half = half && (c.isLetterOrNumber());
        ++i;
    }
    // Without this the plain text after the last replacement would be lost; a text with nothing to
    // replace is one single piece from here.
    flush(n);
    return pieces;
}

QString SpokenFormulas::Keys(const QKeySequence& keys) {
    // Keys by the names a screen reader's user knows them by, whatever
    // short form or sign shows them.
    const struct {
        Qt::Key key;
        const char* spoken;
    } named[] = {
        {Qt::Key_Plus, QT_TR_NOOP("plus sign")},    {Qt::Key_Minus, QT_TR_NOOP("minus sign")},
        {Qt::Key_Equal, QT_TR_NOOP("equals sign")}, {Qt::Key_Escape, QT_TR_NOOP("Escape")},
        {Qt::Key_PageUp, QT_TR_NOOP("Page Up")},    {Qt::Key_PageDown, QT_TR_NOOP("Page Down")},
        {Qt::Key_Left, QT_TR_NOOP("Left arrow")},   {Qt::Key_Right, QT_TR_NOOP("Right arrow")},
        {Qt::Key_Up, QT_TR_NOOP("Up arrow")},       {Qt::Key_Down, QT_TR_NOOP("Down arrow")},
        {Qt::Key_Home, QT_TR_NOOP("Home")},         {Qt::Key_End, QT_TR_NOOP("End")},
        {Qt::Key_Space, QT_TR_NOOP("Space")},       {Qt::Key_Enter, QT_TR_NOOP("Enter")},
        {Qt::Key_Menu, QT_TR_NOOP("Menu")},         {Qt::Key_Tab, QT_TR_NOOP("Tab")},
    };
    // One entry for each step of a shortcut pressed in several steps, joined by commas at the end.
    // An empty sequence gives an empty string.
    QStringList combinations;
    for (int i = 0; i < keys.count(); ++i) {
        const QKeyCombination combination = keys[i];
        QStringList parts;
        // The modifiers are named in a fixed order before the key, so Shift and Control with Tab
        // is "Control plus Shift plus Tab".
        const Qt::KeyboardModifiers m = combination.keyboardModifiers();
        if (m & Qt::ControlModifier) parts << tr("Control");
        if (m & Qt::AltModifier) parts << tr("Alt");
        if (m & Qt::ShiftModifier) parts << tr("Shift");
        if (m & Qt::MetaModifier) parts << tr("Meta");
        const auto* name = std::find_if(std::begin(named), std::end(named),
                                        [&](const auto& k) { return k.key == combination.key(); });
        // A key outside the table, such as a letter, goes by Qt's own name for it. It is asked for
        // without the modifiers, which have been named already.
        parts << (name != std::end(named)
                      ? tr(name->spoken)
                      : QKeySequence(combination.key()).toString(QKeySequence::NativeText));
        combinations << parts.join(tr(" plus "));
    }
    return combinations.join(QStringLiteral(", "));
}

QString SpokenFormulas::Spoken(const QString& shown, const Words& words) {
    QString spoken;
    // As the pieces leave no gaps, joining them gives the whole text with only the replaced parts
    // changed.
    for (const SpokenPiece& piece : Pieces(shown, words)) spoken += piece.spoken;
    return spoken;
}

}  // namespace helixar
