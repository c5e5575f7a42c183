/*
 * Tests how the program picks, loads, shows and remembers its language, from the locale variables
 * of the desktop to the words in its windows, charts and saved pictures. Data-driven tests run
 * once for each row, mostly a language, and compare what a window shows with an English snapshot,
 * with the translation catalogue or with measured text widths. The language is shared by the whole
 * process, so each row ends by going back to English. Two windows that take whole runs to prepare
 * are built on first use and kept for later rows. The first of them also yields the English
 * snapshot, so it has to be asked for before the language is switched.
 */
#include "language.h"
#include "apparatus_controls.h"
#include "lab_speech.h"
#include "lab_window.h"
#include "save_as.h"
#include "spoken_formulas.h"
#include "window_driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QXmlStreamReader>

#include <map>
#include <memory>
#include <set>

using namespace helixar;
using helixar::testing::Window;

namespace {

// Desktop handles these names alone: a variable passed to it under another name is neither set nor
// restored.
const char* const kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the locale variables for one case and puts the old ones back after it.
class Desktop {
public:
    // A listed variable missing from the map is unset, not left alone, so the locale of the
    // machine running the test can't change the outcome.
    explicit Desktop(const std::map<QByteArray, QByteArray>& variables) {
        for (const char* name : kLocaleVariables) {
            // qgetenv gives an empty array both for an unset variable and for one set to nothing,
            // so the two are saved alike.
            saved_[name] = qgetenv(name);
            const auto it = variables.find(name);
            if (it == variables.end())
                qunsetenv(name);
            else
                qputenv(name, it->second);
        }
    }
    // An empty saved value means unset here, so a variable that was set to an empty string before
    // comes back as unset.
    ~Desktop() {
        for (const auto& [name, value] : saved_)
            if (value.isEmpty())
                qunsetenv(name.constData());
            else
                qputenv(name.constData(), value);
    }

private:
    std::map<QByteArray, QByteArray> saved_;
};

// "LANGUAGE=de LANG=en_US.UTF-8" to the variables.
std::map<QByteArray, QByteArray> Variables(const QString& text) {
    // Empty parts are skipped, so an empty text gives an empty map, which is the case of a desktop
    // with no locale at all. The value is whatever follows the first equals sign, so a later one
    // would stay in it.
    std::map<QByteArray, QByteArray> variables;
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        variables[pair.section(QLatin1Char('='), 0, 0).toLatin1()] =
            pair.section(QLatin1Char('='), 1).toUtf8();
    // For "LANGUAGE=de LC_ALL=C" the map holds LANGUAGE with de and LC_ALL with C; a name given
    // twice keeps its last value.
    return variables;
}

// Everything of the window a user reads or hears, and where it stands.
QMap<QString, QString> Texts(Window& w) {
    // Keys are the object name and a suffix, such as "btnRun caption". QMap sorts them, so two
    // snapshots compare equal whatever order the widgets were created in.
    QMap<QString, QString> texts;
    texts[QStringLiteral("Form1 title")] = w.form.windowTitle();
    for (QWidget* c : w.form.findChildren<QWidget*>()) {
        const QString name = c->objectName();
        // Without a name there is no key that tells one widget from another, so such widgets are
        // left out.
        if (name.isEmpty()) continue;
        QString caption;
        // None of these classes derives from another in the list, so at most one cast succeeds. A
        // widget of another kind gets an empty caption but still has its name, description and
        // geometry recorded.
        if (auto* b = qobject_cast<QAbstractButton*>(c)) caption = b->text();
        if (auto* l = qobject_cast<QLabel*>(c)) caption = l->text();
        if (auto* g = qobject_cast<QGroupBox*>(c)) caption = g->title();
        if (auto* m = qobject_cast<QMenu*>(c)) caption = m->title();
        if (auto* t = qobject_cast<QTextBrowser*>(c)) caption = t->toPlainText();
        if (auto* m = qobject_cast<QMessageBox*>(c)) caption = m->text();
        texts[name + QStringLiteral(" caption")] = caption;
        // The search through the form's children is recursive and also finds windows parented to
        // it; the title is recorded for those alone.
        if (c->isWindow()) texts[name + QStringLiteral(" title")] = c->windowTitle();
        texts[name + QStringLiteral(" name")] = c->accessibleName();
        texts[name + QStringLiteral(" description")] = c->accessibleDescription();
        // Places are kept as text beside the words, so that one comparison of two maps also shows
        // a control that moved or changed size.
        const QRect g = c->geometry();
        texts[name + QStringLiteral(" geometry")] =
            QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    }
    // Actions are no widgets, so the loop above doesn't meet them; menu entries have to be
    // gathered on their own.
    for (QAction* a : w.form.findChildren<QAction*>())
        if (!a->objectName().isEmpty()) texts[a->objectName() + QStringLiteral(" item")] = a->text();
    return texts;
}

// Words a language shares with English.
const std::map<QString, QStringList> kSharedWords = {
    {"de",
     {"Radius", "Pause", "Proton", "Deuteron", "ideal", "minus", "in", "Generator", "phi", "plus"}},
    {"fr",
     {"Pause", "DEES", "Proton", "Menu", "volts?", "kilovolts?", "pi", "phi", "gamma", "delta", "plus"}},
    {"es", {"ideal", "pi", "Sinusoidal", "gamma", "delta"}},
    {"it", {"Menu", "in", "volt", "kilovolt", "megahertz", "gamma", "delta"}},
    {"pt_BR", {"ideal", "Menu", "volt", "pi", "delta"}},
    {"pl", {"STOP", "Proton", "Deuteron", "Menu", "pi", "minus", "Generator", "gamma", "delta", "plus"}},
};

// A text of symbols, units, numbers, the program's name and words the
// language shares with English alone, or a language's own name: the same in
// that language as in English.
bool SpokenAlike(QString english, const QString& language) {
    // A language's own name counts only when it is the whole text, not as a word within a longer
    // one.
    for (const Language& l : Languages())
        if (english == QString::fromUtf8(l.name)) return true;
    // Takes out placeholders, the listed whole words and whatever is not a letter. "%1 keV" loses
    // "%1", the space and "keV" and ends up empty, while "RUN" stays. With Unicode properties on,
    // accented and Greek letters count as word characters, so a word boundary is not found in the
    // middle of a word.
    static const QRegularExpression symbols(
        QStringLiteral("%\\d|\\b(HELIXAR|Helixar|CODATA|keV|MeV|MHz|kV|ns|µs|cm|mm|m|s|V|T|B|U|R|c|d|f|"
                       "n|q|x|y|2π|π|φ₀|φ|"
                       "α|volts|tesla|Tab|Shift|F10|Escape|Alt|Control|Meta|Page|Up|Down|Home|End|Enter|Menu)"
                       "\\b|E06|[^\\p{L}]"),
        QRegularExpression::UseUnicodePropertiesOption);
    // The shared words are joined into one pattern, so an entry may be a small expression:
    // "volts?" takes both volt and volts. A language without an entry gets a pattern for the NUL
    // character, which leaves ordinary text as it is.
    const QRegularExpression shared(
        QStringLiteral("\\b(%1)\\b")
            .arg(kSharedWords.count(language) ? kSharedWords.at(language).join('|')
                                              : QStringLiteral("\\0")),
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::CaseInsensitiveOption);
    // The shared words go first because they need their word boundaries. Were the spaces removed
    // before them, "Proton minus" would become "Protonminus" and match neither word. An empty text
    // counts as alike.
    return english.remove(shared).remove(symbols).isEmpty();
}

// The codes that serve as test rows. They come from the program's own list, so a language added
// there is tested without a change here.
QStringList Spoken() {
    QStringList codes;
    for (const Language& l : Languages())
        if (QLatin1String(l.code) != QLatin1String("en")) codes << QLatin1String(l.code);
    return codes;
}

}  // namespace

// Qt Test calls initTestCase once, then init and cleanup around each row of each test. A slot
// ending in _data supplies the rows for the test it is named after.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The choice is remembered in a folder of the test's own.
        QVERIFY(settingsDir.isValid());
        // Has to come before the first window and the first QSettings, so that the language stored
        // and removed by these tests is kept apart from the user's own settings.
        qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
        // The controls' designed places, in the design's own language.
        Window w;
        // Read later in captionsFit as the width a fixed label was given, whatever width it has
        // after a switch.
        for (QWidget* c : w.form.findChildren<QWidget*>())
            if (!c->objectName().isEmpty()) designed[c->objectName()] = c->geometry();
    }
    // Each row works in a fresh, empty folder, so files written to the current directory by one
    // row are not met by the next.
    void init() {
        workDir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(workDir->path()));
        // A remembered choice wins over the desktop's language, so one left by an earlier row
        // would decide what StartLanguage picks in the next.
        QSettings(QStringLiteral("helixar"), QStringLiteral("helixar"))
            .remove(QStringLiteral("language"));
    }
    // Runs after a failed row as well. finished() relies on it, because it takes whatever language
    // is on at its first call for English.
    void cleanup() { ChooseLanguage(QStringLiteral("en")); }

    // The rows fix the order of precedence: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, with
    // LANGUAGE counting only when the locale behind it is something other than C.
    void desktopLanguage_data() {
        QTest::addColumn<QString>("variables");
        QTest::addColumn<QString>("language");
        QTest::addRow("nothing set") << ""
                                     << "en";
        QTest::addRow("LANG") << "LANG=es_ES.UTF-8"
                              << "es";
        QTest::addRow("LC_MESSAGES over LANG") << "LC_MESSAGES=fr_FR.UTF-8 LANG=es_ES.UTF-8"
                                               << "fr";
        QTest::addRow("LC_ALL over LC_MESSAGES") << "LC_ALL=it_IT.UTF-8 LC_MESSAGES=fr_FR.UTF-8"
                                                 << "it";
        QTest::addRow("LANGUAGE over LC_ALL") << "LANGUAGE=de LC_ALL=en_US.UTF-8"
                                              << "de";
        // LANGUAGE is a list in order of preference. Swedish and Dutch are not spoken here, so the
        // third entry is expected, ahead of the German behind it.
        QTest::addRow("LANGUAGE's first spoken one") << "LANGUAGE=sv:nl:pl:de LANG=sv_SE.UTF-8"
                                                     << "pl";
        // English needs no translation but counts as a spoken language, so the search stops there
        // and doesn't go on to German.
        QTest::addRow("LANGUAGE's English first") << "LANGUAGE=en_GB:de LANG=de_DE.UTF-8"
                                                  << "en";
        // When the list yields nothing, the search falls back to the locale itself and not
        // straight to English.
        QTest::addRow("none of LANGUAGE spoken") << "LANGUAGE=sv LANG=de_DE.UTF-8"
                                                 << "de";
        QTest::addRow("C ignores LANGUAGE") << "LANGUAGE=de LC_ALL=C LANG=de_DE.UTF-8"
                                            << "en";
        QTest::addRow("C.UTF-8 ignores LANGUAGE") << "LANGUAGE=de LANG=C.UTF-8"
                                                  << "en";
        QTest::addRow("POSIX") << "LC_MESSAGES=POSIX LANG=de_DE.UTF-8"
                               << "en";
        // With no locale variable set the locale is C, so the German in LANGUAGE is ignored.
        QTest::addRow("no locale ignores LANGUAGE") << "LANGUAGE=de"
                                                    << "en";
        QTest::addRow("territory and modifier") << "LANG=de_AT.ISO-8859-15@euro"
                                                << "de";
        QTest::addRow("Brazil") << "LANG=pt_BR.UTF-8"
                                << "pt_BR";
        QTest::addRow("Portugal reads Brazil's") << "LANG=pt_PT.UTF-8"
                                                 << "pt_BR";
        QTest::addRow("Polish") << "LANG=pl_PL.UTF-8"
                                << "pl";
        QTest::addRow("simplified Chinese") << "LANG=zh_CN.UTF-8"
                                            << "zh_CN";
        // Singapore writes Chinese in simplified characters, so it shares the translation of
        // zh_CN; the row below shows that the language code alone is not enough for that.
        QTest::addRow("Singapore") << "LANGUAGE=zh_SG LANG=en_SG.UTF-8"
                                   << "zh_CN";
        QTest::addRow("traditional Chinese") << "LANG=zh_TW.UTF-8"
                                             << "en";
        QTest::addRow("unspoken language") << "LANG=sv_SE.UTF-8"
                                           << "en";
    }
    void desktopLanguage() {
        QFETCH(QString, variables);
        QFETCH(QString, language);
        const auto set = Variables(variables);
        // DesktopLanguage asks for variables through this function, so the rows are tried without
        // touching the real environment. An unset variable is answered with an empty value.
        const auto variable = [&](const char* name) {
            const auto it = set.find(name);
            return it == set.end() ? QByteArray() : it->second;
        };
        QCOMPARE(DesktopLanguage(variable), language);
    }

    // Started on such a desktop, the window speaks its language.
    void startsInTheDesktopsLanguage_data() {
        QTest::addColumn<QString>("variables");
        QTest::addColumn<QString>("language");
        QTest::addRow("LANGUAGE=de") << "LANGUAGE=de LANG=en_US.UTF-8"
                                     << "de";
        QTest::addRow("LC_MESSAGES=fr_FR.UTF-8") << "LC_MESSAGES=fr_FR.UTF-8"
                                                 << "fr";
        QTest::addRow("LANG=es_ES.UTF-8") << "LANG=es_ES.UTF-8"
                                          << "es";
    }
    void startsInTheDesktopsLanguage() {
        QFETCH(QString, variables);
        QFETCH(QString, language);
        // Has to be in place before StartLanguage, which picks the language from it. The old
        // variables return at the end of the row, while the language stays until cleanup.
        const Desktop desktop(Variables(variables));
        StartLanguage();
        QCOMPARE(CurrentLanguage(), language);
        Window w;
        const QString run = QCoreApplication::translate("helixar::Form1", "RUN");
        // translate gives the source text back when it finds no translation. Without this check an
        // untranslated button would equal an untranslated expectation and the next line would pass
        // in English.
        QVERIFY(run != QLatin1String("RUN"));
        QCOMPARE(w.btnRun->text(), run);
        QVERIFY(w.form.findChild<QAction*>(QStringLiteral("language_") + language)->isChecked());
    }

    // The C locale is the window as designed, byte for byte, and so is English
    // after another language.
    void cLocaleIsTheDesign() {
        // A local window that hides the member of the same name; it is opened before any switch
        // and supplies the texts and places to compare with.
        Window designed;
        const QMap<QString, QString> design = Texts(designed);
        // German is named twice on purpose: if LC_ALL=C did not overrule both, the window would
        // come up in German and differ from the design.
        const Desktop desktop(Variables(QStringLiteral("LANGUAGE=de LC_ALL=C LANG=de_DE.UTF-8")));
        StartLanguage();
        Window w;
        QCOMPARE(Texts(w), design);
        ChooseLanguage(QStringLiteral("de"));
        // Shows that the switch really changed the window, so that the last comparison tests a
        // return to English and not a switch without effect.
        QVERIFY(Texts(w) != design);
        ChooseLanguage(QStringLiteral("en"));
        QCOMPARE(Texts(w), design);
    }

    // Every text the window's own parts show is in the language, Qt's own
    // texts too, with no English left but the design's symbols and names.
    void everyTextTranslated_data() {
        // The same rows also serve translationsComplete and labTextsFit, which call this method
        // for them.
        QTest::addColumn<QString>("language");
        for (const QString& code : Spoken()) QTest::addRow("%s", qPrintable(code)) << code;
    }
    void everyTextTranslated() {
        QFETCH(QString, language);
        // Comes before the switch, because the first call fills english_ from what the window
        // shows at that moment.
        Window& w = finished();
        // The open lab follows the switch at once.
        ChooseLanguage(language);
        const QMap<QString, QString> spoken = Texts(w);
        // The loop looks up each English key in the new texts. A missing key would read as an
        // empty text, which differs from the English, so the key sets are compared first.
        QCOMPARE(spoken.keys(), english_.keys());
        for (auto it = english_.cbegin(); it != english_.cend(); ++it) {
            if (it.key().endsWith(QLatin1String(" geometry"))) continue;
            if (it.value().isEmpty() || SpokenAlike(it.value(), language)) continue;
            QVERIFY2(spoken[it.key()] != it.value(), qPrintable(it.key() + ": " + it.value()));
        }
        // These texts belong to Qt's own catalogue, so they show that it is loaded along with the
        // program's.
        for (const char* qt : {"Scroll here", "Left edge"})
            QVERIFY2(QCoreApplication::translate("QScrollBar", qt) != QLatin1String(qt), qt);
    }

    // Every text of every window is translated in the Linguist files, its
    // placeholders kept, whether or not a test shows it.
    void translationsComplete_data() { everyTextTranslated_data(); }
    // Reads the Linguist source file as a stream of XML and checks each message once its
    // translation element is reached.
    void translationsComplete() {
        QFETCH(QString, language);
        QFile file(QStringLiteral(HELIXAR_TRANSLATIONS "/helixar_%1.ts").arg(language));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader ts(&file);
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        // Sorted, so a translation may put "%2" before "%1", but kept with repeats, so using one
        // twice or dropping one is noticed. The pattern wants a digit, so Qt's count marker %n is
        // not compared.
        const auto placeholders = [](const QString& text) {
            QStringList found;
            for (const auto& m : placeholder.globalMatch(text)) found << m.captured();
            found.sort();
            return found;
        };
        // Qt's plural forms of each language: Polish has three (1, 2-4, 5 and
        // more), Chinese one.
        const int forms = language == QLatin1String("pl")      ? 3
                          : language == QLatin1String("zh_CN") ? 1
                                                               : 2;
        // Holds the latest source text; in a Linguist message it stands before its translation, so
        // the two belong together when the translation is checked.
        QString source;
        int messages = 0, counted = 0;
        while (!ts.atEnd()) {
            if (ts.readNext() != QXmlStreamReader::StartElement) continue;
            // readElementText leaves the reader on the closing source tag, so the name test below
            // sends the loop on to the next element.
            if (ts.name() == QLatin1String("source")) source = ts.readElementText();
            if (ts.name() != QLatin1String("translation")) continue;
            // Linguist marks an unfinished or outdated translation with a type attribute; a
            // finished one has none, so any type counts as not finished.
            const bool finished = ts.attributes().value(QLatin1String("type")).isEmpty();
            QStringList translations;
            bool numerus = false;
            QString text;
            while (!ts.atEnd()) {
                const QXmlStreamReader::TokenType token = ts.readNext();
                // Gathers the text of a plain message. For a counted one it picks up just the
                // white space between the forms, as readElementText below consumes their own text.
                if (token == QXmlStreamReader::Characters) text += ts.text();
                if (token == QXmlStreamReader::StartElement &&
                    ts.name() == QLatin1String("numerusform")) {
                    numerus = true;
                    translations << ts.readElementText();
                }
                if (token == QXmlStreamReader::EndElement && ts.name() == QLatin1String("translation"))
                    break;
            }
            // A plain message becomes a list of one, so the checks below are the same for both
            // kinds.
            if (!numerus) translations = {text};
            ++messages;
            if (numerus) {
                ++counted;
                // A Polish counted message with two forms fails here, as it would have no words
                // for one of its three groups of numbers.
                QVERIFY2(translations.size() == forms, qPrintable(source));
            }
            for (const QString& translation : translations) {
                QVERIFY2(finished && !translation.isEmpty(), qPrintable(source));
                QCOMPARE(placeholders(translation), placeholders(source));
                // A translation equal to its source is accepted just where the source consists of
                // symbols, names and shared words.
                if (!SpokenAlike(source, language)) QVERIFY2(translation != source, qPrintable(source));
            }
        }
        // Counted nouns take the plural form of their number.
        QVERIFY(counted > 0);
        // Broken XML also ends the loop, since atEnd becomes true on an error, so this tells a
        // file read to its end from one given up halfway.
        QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
        QVERIFY(messages > 0);
    }

    // A number and its noun agree: the plural form each language gives the
    // number, and after decimals the form that language reads there.
    void countedNounsAgree_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        // The numbers are picked at the edges of the plural rules. Polish 22 and 1002 take the
        // form of 2 to 4, but 12 takes that of 5 and more, and 0,10 has the singular genitive
        // "tesli". French keeps the singular below 2, so 1,5 is singular and 2,5 plural. Chinese
        // has a single form.
        const struct {
            const char* language;
            const char* shown;  // or VOLTS n, GAP m, RADIUS m: the lab's entry taken
            const char* spoken;
        } cases[] = {
            {"pl", "1 cm", "1 centymetr"},
            {"pl", "d = 4 cm", "d równa się 4 centymetry"},
            {"pl", "R = 30 cm", "R równa się 30 centymetrów"},
            {"pl", "12 V, 22 V, 25 V", "12 woltów, 22 wolty, 25 woltów"},
            {"pl", "0,10 T", "0,10 tesli"},
            {"pl", "2,68×10⁶ m/s", "2,68 razy 10 do potęgi 6 metrów na sekundę"},
            {"pl", "5000 V", "5000 woltów"},
            {"pl", "VOLTS 2000", "Napięcie między duantami: 2000 woltów"},
            {"pl", "VOLTS 2500", "Napięcie między duantami: 2500 woltów"},
            {"pl", "VOLTS 1002", "Napięcie między duantami: 1002 wolty"},
            {"pl", "GAP 0.002", "Szczelina d: 2 milimetry"},
            {"pl", "RADIUS 0.22", "Promień duantów R: 22 centymetry"},
            {"pl", "RADIUS 0.5", "Promień duantów R: 50 centymetrów"},
            {"fr", "0,5 cm et 1,5 cm", "0,5 centimètre et 1,5 centimètre"},
            {"fr", "2,5 cm", "2,5 centimètres"},
            {"fr", "0 V", "0 volt"},
            {"pt_BR", "1,5 cm e 2 cm", "1,5 centímetro e 2 centímetros"},
            {"de", "1 cm, 4 cm", "1 Zentimeter, 4 Zentimeter"},
            {"zh_CN", "4 cm", "4 厘米"},
        };
        for (const auto& c : cases)
            QTest::addRow("%s %s", c.language, c.shown)
                << c.language << QString(c.shown) << QString(c.spoken);
    }
    void countedNounsAgree() {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        ChooseLanguage(language);
        // "VOLTS 2000" splits into the entry VOLTS and the value 2000. "d = 4 cm" yields "d",
        // which is no entry, so the whole text goes to SpokenFormulas.
        const QString entry = shown.section(QLatin1Char(' '), 0, 0);
        const QString value = shown.section(QLatin1Char(' '), 1);
        QString heard;
        if (entry == QLatin1String("VOLTS"))
            heard = LabSpeech::VoltageTaken(value.toInt());
        else if (entry == QLatin1String("GAP"))
            heard = ApparatusControls::Taken(ApparatusEntry::Gap, value.toFloat());
        else if (entry == QLatin1String("RADIUS"))
            heard = ApparatusControls::Taken(ApparatusEntry::Radius, value.toFloat());
        else
            heard = SpokenFormulas::Spoken(shown);
        // Locales may group digits with a no-break space or a narrow one. The expected texts are
        // written without either, so "5 000" grouped that way compares as 5000.
        QCOMPARE(heard.remove(QChar(0xA0)).remove(QChar(0x202F)), spoken);
    }

    // Every caption fits its control at the design's fonts, in every language.
    void captionsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("control");
        // One row for each pair of language and control, so a failure names both and doesn't hide
        // the controls after it.
        for (const QString& code : Spoken())
            for (const char* control : {"btnReset", "btnQuit", "btnRun", "btnStop", "btnSave", "Frame1",
                                        "frB", "Label1", "Label2", "Label3", "lblB", "lblVelocity"})
                QTest::addRow("%s %s", qPrintable(code), control) << code << control;
    }
    void captionsFit() {
        QFETCH(QString, language);
        QFETCH(QString, control);
        Window& w = finished();
        ChooseLanguage(language);
        QWidget* c = w.form.findChild<QWidget*>(control);
        QVERIFY(c);
        const QFontMetrics metrics(c->font());
        if (auto* b = qobject_cast<QPushButton*>(c)) {
            // The style needs the button's state, size and font to tell where the text may stand;
            // initFrom copies them from the widget.
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            // Clear of the frame by the style's margin on either side, as
            // the button's own size hint keeps it.
            const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b);
            const QRect room = b->style()
                                   ->subElementRect(QStyle::SE_PushButtonContents, &option, b)
                                   .adjusted(margin, 0, -margin, 0);
            QVERIFY2(metrics.horizontalAdvance(b->text()) <= room.width(),
                     qPrintable(QStringLiteral("%1: %2 px in %3")
                                    .arg(b->text())
                                    .arg(metrics.horizontalAdvance(b->text()))
                                    .arg(room.width())));
            // The margin was taken off the width alone, so the height is that of the style's whole
            // contents rectangle.
            QVERIFY(metrics.height() <= room.height());
        } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
            // The title stands on the frame's line, inside its corners.
            QVERIFY2(
                metrics.horizontalAdvance(g->title()) <= g->width() - 2 * metrics.averageCharWidth(),
                qPrintable(g->title()));
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            // An empty text would pass the width check below without showing anything.
            QVERIFY(!l->text().isEmpty());
            // A fixed label keeps its designed width; a readout sizes itself.
            const bool fixed = control.startsWith(QLatin1String("Label"));
            // For a fixed label the width recorded at the start counts, so one that had grown to
            // hold a longer text would still fail.
            const int room = fixed ? designed.value(control).width() : l->contentsRect().width();
            QVERIFY2(metrics.horizontalAdvance(l->text()) <= room,
                     qPrintable(QStringLiteral("%1: %2 px in %3")
                                    .arg(l->text())
                                    .arg(metrics.horizontalAdvance(l->text()))
                                    .arg(room)));
            QVERIFY(metrics.height() <= l->contentsRect().height());
            // Inside its frame, clear of every other control there.
            QWidget* frame = l->parentWidget();
            // The contents rectangle and the label's geometry are both in the frame's coordinates,
            // so they compare without conversion.
            QVERIFY(frame->contentsRect().contains(l->geometry()));
            // Direct children alone, because a deeper widget's geometry is relative to another
            // parent and can't be compared with the label's.
            for (QWidget* other : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (other != l && other->isVisible())
                    QVERIFY2(!other->geometry().intersects(l->geometry()),
                             qPrintable(other->objectName()));
        }
    }

    // The lab's texts, its charts' and the caption strip of a saved picture
    // are never cut, in any language: at the lab's first size, with a run
    // and an earlier one kept.
    void labTextsFit_data() { everyTextTranslated_data(); }
    void labTextsFit() {
        QFETCH(QString, language);
        Window& w = labbed();
        ChooseLanguage(language);
        auto* lab = w.form.findChild<QWidget*>(QStringLiteral("labWindow"));
        QVERIFY(lab && lab->isVisible());
        // A switch may leave layout and resize events waiting; they are handled here so that the
        // sizes measured below are the settled ones.
        QCoreApplication::processEvents();
        for (const char* name : {"energyChart", "halfTurnChart"}) {
            auto* chart = lab->findChild<ChartView*>(QLatin1String(name));
            // grab paints the chart into a picture, so the texts read next come from a painting
            // made after the switch.
            chart->grab();
            QVERIFY(!chart->texts().empty());
            for (const PanelText& t : chart->texts()) {
                // The width is worked out afresh from the text, its pixel size and its weight, not
                // taken from the chart's own reckoning.
                QFont font(QStringLiteral("DejaVu Sans"));
                font.setPixelSize(t.pixels);
                font.setBold(t.bold);
                const double advance = QFontMetricsF(font).horizontalAdvance(t.text);
                // Half a pixel is allowed for rounding. The least size keeps a text from passing
                // merely because it was shrunk until it fitted.
                QVERIFY2(advance <= t.box.width() + 0.5 && t.pixels >= kLeastTextPx,
                         qPrintable(QStringLiteral("%1 %2: %3 px at %4 px in %5")
                                        .arg(name, t.text).arg(advance).arg(t.pixels).arg(t.box.width())));
                QVERIFY2(QRectF(chart->rect()).adjusted(-1, -1, 1, 1).contains(t.onDevice), qPrintable(t.text));
            }
        }
        for (QWidget* c : lab->findChildren<QWidget*>()) {
            // Hidden widgets may never have been laid out, so their sizes mean nothing; windows
            // are skipped as they are not controls inside the lab.
            if (!c->isVisible() || c->isWindow()) continue;
            QString text;
            int needed = 0;
            if (auto* l = qobject_cast<QLabel*>(c)) {
                if (l->text().isEmpty()) continue;
                if (l->wordWrap()) {
                    // All its lines in its height, and no word wider than it.
                    QVERIFY2(l->heightForWidth(l->width()) <= l->height() + 1,
                             qPrintable(QStringLiteral("%1: %2 px high in %3").arg(l->text()).arg(l->heightForWidth(l->width())).arg(l->height())));
                    // Rich text contains tags, and splitting it at spaces would measure pieces of
                    // markup, so the check word by word is left to plain text.
                    const bool rich = l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text());
                    for (const QString& word : rich ? QStringList() : l->text().split(QLatin1Char(' ')))
                        QVERIFY2(l->fontMetrics().horizontalAdvance(word) <= l->contentsRect().width(), qPrintable(word));
                    continue;
                }
                text = l->text();
                // Font metrics would count the tags of a rich text as letters, so its width comes
                // from the size hint, less the label's margin on both sides.
                needed = l->textFormat() == Qt::RichText || Qt::mightBeRichText(text)
                             ? l->sizeHint().width() - 2 * l->margin()
                             : l->fontMetrics().horizontalAdvance(text);
                QVERIFY2(needed <= l->contentsRect().width(),
                         qPrintable(QStringLiteral("%1: %2 px in %3").arg(text).arg(needed).arg(l->contentsRect().width())));
            } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
                // A button's size hint already includes its frame and the space around the text,
                // so it is compared with the whole width.
                QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
            } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
                // Leaves the width of one average character at each corner of the frame, the same
                // allowance captionsFit makes.
                QVERIFY2(g->fontMetrics().horizontalAdvance(g->title()) <=
                             g->width() - 2 * g->fontMetrics().averageCharWidth(),
                         qPrintable(g->title()));
            }
        }
        // The strip under a saved picture, as wide as the picture, holds
        // every word of its caption.
        const int width = w.Picture1->surface().image().width();
        QFont font(QStringLiteral("DejaVu Sans"));
        // A picture 640 px wide gives 20 px letters, one 300 px wide the least size of 10, as 300
        // / 32 is 9. The height check at the end of the loop holds only if Composed draws with a
        // font of the same line height.
        font.setPixelSize(std::max(10, width / 32));
        const QFontMetrics metrics(font);
        // The particle's name is part of what varies in the caption, so each is tried on the facts
        // of the same ended run.
        for (const Particle particle : {Particle::WindowProton, Particle::Proton, Particle::Deuteron, Particle::Alpha}) {
            PictureFacts facts = w.form.pictureFacts();
            facts.particle = particle;
            const QStringList caption = SaveAs::Caption(facts);
            // Half a line height stays free on each side, halved as a whole number first: with
            // lines of 23 px that is 11 px a side and 22 px in all.
            const int room = width - 2 * (metrics.height() / 2);
            const QStringList lines = SaveAs::Wrapped(caption, metrics, room);
            for (const QString& line : lines) QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
            // Comparing the words in order, wherever the lines break, shows that wrapping dropped,
            // doubled or moved none.
            QCOMPARE(lines.join(' ').split(' ', Qt::SkipEmptyParts), caption.join(' ').split(' ', Qt::SkipEmptyParts));
            const QImage composed = SaveAs::Composed(w.Picture1->surface().image(), caption);
            // The strip adds its lines and half a line above and below: three lines of 23 px make
            // 69 + 22 = 91 px more than the picture.
            QCOMPARE(composed.height(), w.Picture1->surface().image().height() + int(lines.size()) * metrics.height() + 2 * (metrics.height() / 2));
        }
    }

    // A switch during a run changes the texts at once and nothing else: the
    // picture and the run go on as they would have.
    void switchingKeepsThePictureAndTheRun() {
        // The same run without a switch, to measure the other against.
        Window reference;
        reference.runToTheEnd();

        Window w;
        QImage before, after;
        int runs = 0;
        QString stop;
        // Set up before the run starts and called in the middle of it. The button's text is read
        // in here to show that it changes while the run is still going on.
        w.afterSteps(3000, [&] {
            before = w.picture();
            ChooseLanguage(QStringLiteral("de"));
            after = w.picture();
            runs = w.form.runsInProgress();
            stop = w.btnStop->text();
        });
        w.runToTheEnd();
        // The count starts at 0, so 1 shows that the callback was called, that the run was still
        // going after the switch and that no second one had started.
        QCOMPARE(runs, 1);
        QVERIFY(!before.isNull());
        QCOMPARE(after, before);
        // German is still on after the run, so translate gives the German word expected on the
        // button.
        QCOMPARE(stop, QCoreApplication::translate("helixar::Form1", "STOP"));
        QCOMPARE(w.form.lastRunSteps(), reference.form.lastRunSteps());
        QCOMPARE(w.picture(), reference.picture());
    }

    // After a switch from the menu, numbers are written as the language
    // writes them, on the screen and for the screen reader, in windows
    // already open; back in English as the design writes them.
    void switchFormatsNumbers_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("field");
        // These languages write a decimal comma; Chinese has a row of its own below because it
        // keeps the point.
        for (const char* code : {"de", "fr", "es", "it", "pl", "pt_BR"})
            QTest::addRow("%s", code) << code << "0,10";
        QTest::addRow("zh_CN") << "zh_CN" << "0.10";
    }
    void switchFormatsNumbers() {
        QFETCH(QString, language);
        QFETCH(QString, field);
        Window w;
        // Goes through the menu entry and not ChooseLanguage, on a window that was already open,
        // as a user would do it.
        w.form.findChild<QAction*>("language_" + language)->trigger();
        QCOMPARE(w.lblB->text(), field);
        QVERIFY2(w.lblB->accessibleName().startsWith(field), qPrintable(w.lblB->accessibleName()));
        // The second character of the field is the decimal sign, the comma in "0,10".
        QCOMPARE(w.scrB->locale().decimalPoint(), field.mid(1, 1));
        w.form.findChild<QAction*>("language_en")->trigger();
        QCOMPARE(w.lblB->text(), QString("0.10"));
        QCOMPARE(w.lblB->accessibleName(), QString("0.10 tesla"));
        QCOMPARE(w.scrB->locale().decimalPoint(), QString("."));
    }

    // The generator's numbers of a run that has ended are written again in
    // the language switched to: its words and its decimal comma.
    void generatorNumbersFollowASwitch() {
        Window w;
        // The key press below is meant for the window, so it has to be active first.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QTest::keyClick(w.btnReset, Qt::Key_L);
        auto* lab = w.form.findChild<LabWindow*>("labWindow");
        QVERIFY(lab);
        // The preset is chosen before the run, so the ending and the energy expected below are
        // those of this preset.
        lab->findChild<QPushButton*>("presetDirect")->click();
        w.runToTheEnd();
        QLabel* end = lab->findChild<QLabel*>("flightEnd");
        QLabel* highest = lab->findChild<QLabel*>("highestEnergy");
        // The English texts are checked first, so that the change below is known to start from a
        // filled readout.
        QCOMPARE(end->text(), QString("left the dees"));
        QCOMPARE(highest->text(), QString("2.5 keV"));
        w.form.findChild<QAction*>("language_fr")->trigger();
        const QString left = QCoreApplication::translate("helixar::GeneratorControls", "left the dees");
        // Makes sure a translation was found; otherwise the comparison after it would accept the
        // English words.
        QVERIFY(left != "left the dees");
        QCOMPARE(end->text(), left);
        QCOMPARE(highest->text(), QCoreApplication::translate("helixar::GeneratorControls", "%1 keV").arg("2,5"));
    }

    // The menu's choice holds at the next start, whatever the desktop speaks.
    void choiceIsRememberedForTheNextStart() {
        const Desktop desktop(Variables(QStringLiteral("LANG=de_DE.UTF-8")));
        {
            // The window is closed at the end of this block, so nothing of it is left when the
            // language is started anew.
            Window w;
            QAction* french = w.form.findChild<QAction*>(QStringLiteral("language_fr"));
            QVERIFY(french);
            french->trigger();
            QCOMPARE(CurrentLanguage(), QString("fr"));
            QVERIFY(french->isChecked());
        }
        // The next start, on the German desktop.
        StartLanguage();
        // French can come only from the remembered choice here, as the desktop asks for German.
        QCOMPARE(CurrentLanguage(), QString("fr"));
        // Forgotten, the desktop's language again.
        QSettings(QStringLiteral("helixar"), QStringLiteral("helixar"))
            .remove(QStringLiteral("language"));
        StartLanguage();
        QCOMPARE(CurrentLanguage(), QString("de"));
    }

private:
    // A window after a whole run at the strongest field, whose speed readout
    // shows its longest caption, the fastest proton.
    Window& finished() {
        // Built once, as the run takes time. Callers must still be in English at that point and
        // switch afterwards.
        if (!finished_) {
            finished_ = std::make_unique<Window>();
            finished_->scrB->setValue(10);
            finished_->runToTheEnd();
            // With every other window of it open.
            for (const char* command : {"help", "about", "openLab"})
                finished_->form.findChild<QAction*>(QLatin1String(command))->trigger();
            // Taken last, so that it holds the readouts of the ended run and the texts of the
            // windows just opened.
            english_ = Texts(*finished_);
        }
        return *finished_;
    }

    // A window with its lab open from the start, a run kept and a later
    // one ended.
    Window& labbed() {
        // The order matters: the lab is open before the first run, the reset comes between the
        // runs, and the second run has another field, so the lab has both an earlier and a current
        // run to show.
        if (!labbed_) {
            labbed_ = std::make_unique<Window>();
            labbed_->openLab();
            labbed_->runToTheEnd();
            Window::click(labbed_->btnReset);
            labbed_->scrB->setValue(10);
            labbed_->runToTheEnd();
        }
        return *labbed_;
    }

    // Lives as long as the test object, and the folder is deleted with it, so a choice can outlast
    // a window and be found by the next StartLanguage.
    QTemporaryDir settingsDir;
    // Geometry by object name, filled once in initTestCase and not changed afterwards.
    QMap<QString, QRect> designed;
    std::unique_ptr<Window> finished_;
    std::unique_ptr<Window> labbed_;
    // Empty until finished() has been called; everyTextTranslated therefore calls that before
    // reading it.
    QMap<QString, QString> english_;
    // Replaced for each row, which deletes the folder of the row before.
    std::unique_ptr<QTemporaryDir> workDir;
};

// Creates the application object that widgets need and runs the slots. The moc output is included
// below it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
