#include "help_text.h"
#include "generator_help.h"
#include "spoken_formulas.h"
#include "window_driver.h"

#include <QAccessible>
#include <QTest>
#include <QTextBlock>

using namespace helixar;
using helixar::testing::Window;

namespace {

// The line a screen reader reads at the caret.
QString LineAtCaret(QAccessibleTextInterface* text) {
    int start = 0, end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
}

}  // namespace

class HelpSpeechTest : public QObject {
    Q_OBJECT

private slots:
    // As a teacher reads them aloud; what is no formula stays as it is.
    void formulasAsSpoken_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        const struct {
            const char* shown;
            const char* spoken;
        } cases[] = {
            {"q·v·B", "q times v times B"},
            {"½·m·v² = q·U·(n − ½)", "one half m v squared equals q times U times (n minus one half)"},
            {"r = m·v / (q·B)", "r equals m times v over (q times B)"},
            {"T = π·m / (q·B)", "T equals pi times m over (q times B)"},
            {"the electric field U/d acts", "the electric field U over d acts"},
            {"time steps of 2×10⁻¹⁰ s.", "time steps of 2 times 10 to the minus 10 seconds."},
            {"at 2.68×10⁶ m/s, at", "at 2.68 times 10 to the 6 metres per second, at"},
            {"q/m is 95 659 000 C/kg, the", "q over m is 95659000 coulombs per kilogram, the"},
            {"B [T]", "B in tesla"},
            {"B from 0.10 to 0.20 T.", "B from 0.10 to 0.20 tesla."},
            {"U = 5000 V, a gap of d = 4 cm", "U equals 5000 volts, a gap of d equals 4 centimetres"},
            {"1 µs of flight a second", "1 microsecond of flight a second"},
            {"0.05 µs of flight a second", "0.05 microseconds of flight a second"},
            {"0,10 T bis 0,20 T", "0,10 tesla bis 0,20 tesla"},
            {"about v = q·B·R / m", "about v equals q times B times R over m"},
            {"RUN stays off until RESET.", "Run stays off until Reset."},
            {"γ = 1 / √(1 − v² / c²)", "γ equals 1 over the square root of (1 minus v squared over c squared)"},
            {"near 1.6 MeV", "near 1.6 megaelectronvolts"},
            // The locale's grouping: eleven thousand and more, not "1 kiloelectronvolt".
            {"11,898.1 keV", "11,898.1 kiloelectronvolts"},
            {"√((q·B(R)·R·c)² + (m·c²)²) − m·c²",
             "the square root of ((q times B(R) times R times c) squared plus (m times c squared) squared) minus m "
             "times c squared"},
            {"δ = f / f₀ − 1", "δ equals f over f nought minus 1"},
            {"keeps it at q·B/(2π·m).", "keeps it at q times B over (2 pi times m)."},
            {"it never passes q·U/2, and", "it never passes q times U over 2, and"},
            // Neither formulas nor units.
            {"after 8 passages, 0.14% below", "after 8 passages, 0.14% below"},
            {"now /home/user/Pictures", "now /home/user/Pictures"},
            {"Ctrl+Shift+S, F1, Tab", "Ctrl+Shift+S, F1, Tab"},
            {"RUNNING and 5 Tesla coils", "RUNNING and 5 Tesla coils"},
        };
        for (const auto& c : cases) QTest::addRow("%s", c.shown) << QString(c.shown) << QString(c.spoken);
    }
    void formulasAsSpoken() {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        const SpokenFormulas::Words words{{"RUN", "Run"}, {"RESET", "Reset"}};
        QCOMPARE(SpokenFormulas::Spoken(shown, words), spoken);
        // The pieces cover the text shown, in order, so that a caret maps.
        int next = 0;
        for (const SpokenPiece& p : SpokenFormulas::Pieces(shown, words)) {
            QCOMPARE(p.from, next);
            next += p.length;
        }
        QCOMPARE(next, int(shown.size()));
    }

    // Keys by their names, as a teacher says them.
    void keysAsSpoken_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("Ctrl++") << QKeySequence(Qt::CTRL | Qt::Key_Plus) << "Control plus plus sign";
        QTest::addRow("Ctrl+-") << QKeySequence(Qt::CTRL | Qt::Key_Minus) << "Control plus minus sign";
        QTest::addRow("Ctrl+Shift+S")
            << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "Control plus Shift plus S";
        QTest::addRow("PgUp") << QKeySequence(Qt::Key_PageUp) << "Page Up";
        QTest::addRow("Esc") << QKeySequence(Qt::Key_Escape) << "Escape";
        QTest::addRow("F11") << QKeySequence(Qt::Key_F11) << "F11";
    }
    void keysAsSpoken() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenFormulas::Keys(keys), spoken);
    }

    // The generator's section is read in words: no Greek letter, root or
    // subscript of its formulas is left for a speech engine to spell.
    void generatorSectionReadsItsLetters() {
        QTextDocument document;
        document.setHtml(GeneratorHelp::Section());
        const QString spoken = SpokenFormulas::Spoken(document.toPlainText(), GeneratorHelp::Words());
        for (const QChar c : {u'\u03C6', u'\u03B3', u'\u03B4', u'\u221A', u'\u2080', u'\u2081'})
            QVERIFY2(!spoken.contains(c), qPrintable(spoken));
        for (const char* heard : {"phi nought", "gamma", "the square root of", "megaelectronvolts"})
            QVERIFY2(spoken.contains(QLatin1String(heard)), heard);
    }

    // The help is a read-only text with a caret: Down reads the next line,
    // a table's row is one line, headings say so, formulas are words, and
    // nothing of the layout's own signs is read.
    void helpIsWalkedLineByLine() {
        Window w;
        w.form.findChild<QAction*>("help")->trigger();
        auto* help = w.form.findChild<HelpText*>("helpText");
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help->window()));
        QCOMPARE(QApplication::focusWidget(), help);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(help);
        QCOMPARE(int(a->role()), int(QAccessible::EditableText));
        QVERIFY(a->state().readOnly && a->state().multiLine && a->state().focusable);
        QAccessibleTextInterface* text = a->textInterface();
        QVERIFY(text);
        const QString all = text->text(0, text->characterCount());
        for (const QString sign :
             {"\uFDD0", "\uFDD1", "\uFFFC", "·", "×", "⁻", "²", "½", "µ", "[T]", "Ctrl", "PgUp"})
            QVERIFY2(!all.contains(sign), qPrintable(sign));
        for (const QString said :
             {"Helixar, heading", "The physics, heading", "q times v times B", "one half m v squared",
              "2 times 10 to the minus 10 seconds", "95659000 coulombs per kilogram",
              "Run: Releases the proton", "B in tesla: The slider",
              "2: 1 microsecond of flight a second",
              // The lab's edge energy of a relativistic run, B at the edge in the isochronous field.
              "B times gamma(R) in the isochronous one",
              "the square root of ((q times B(R) times R times c) squared plus (m times c squared) squared) minus m times c "
              "squared",
              // The slider's keys, and keys by their names.
              "Up arrow, Down arrow: Raise or lower the field by 0.01 tesla", "Page Up, Page Down: Raise or lower",
              "Home, End: Set the field to 0.10 tesla or 0.20 tesla",
              "Control plus plus sign, Control plus equals sign: Zoom in",
              "Control plus Shift plus S: Save"})
            QVERIFY2(all.simplified().contains(said), qPrintable(said));  // a line may break in it
        // The help as shown keeps its signs.
        QVERIFY(help->toPlainText().contains("q·v·B"));

        help->moveCursor(QTextCursor::Start);
        QCOMPARE(LineAtCaret(text), QString("Helixar, heading"));
        QStringList heard{LineAtCaret(text)};
        while (!heard.contains("The physics, heading") && heard.size() < 100) {
            QTest::keyClick(help, Qt::Key_Down);
            heard << LineAtCaret(text);
        }
        for (int i = 1; i < heard.size(); ++i) {
            QVERIFY2(!heard[i].isEmpty(), qPrintable(heard.join(" | ")));
            QVERIFY2(heard[i] != heard[i - 1] || heard[i].contains(':'), qPrintable(heard.join(" | ")));
            // Each line read is one line of the text, whole.
            QVERIFY(all.split('\n').contains(heard[i]) ||
                    all.split('\n').contains(heard[i] + ' '));
        }
        QVERIFY2(heard.contains("The physics, heading"), qPrintable(heard.join(" | ")));

        // The caret set through the reader lands where it was read.
        const int physics = int(all.indexOf("The physics"));
        text->setCursorPosition(physics);
        QCOMPARE(LineAtCaret(text), QString("The physics, heading"));
        QVERIFY(help->textCursor().block().text() == "The physics");
    }
};

QTEST_MAIN(HelpSpeechTest)
#include "help_speech_test.moc"
