/*
 * Writes the help and the About box as HTML from translated text, the window's actions and the
 * table of speeds. The constructor sets the word table and the help text together in one callback;
 * HelpText shows the HTML and builds what a screen reader hears from both. Commands() and
 * ControlKeys() each feed both the table of keys and the words for reading it, so that the strings
 * shown and the strings looked up agree. Closing the window hides it first and deletes it after a
 * delay.
 */
#include "help_window.h"

#include "generator_help.h"
#include "help_text.h"
#include "language.h"
#include "pace_menu.h"
#include "run_pace.h"
#include "save_as.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <iterator>

namespace helixar {

namespace {

// Escapes both cells, so callers pass plain text. Both go in with one arg() call; with two, a %2
// inside the first cell would be filled as well.
QString Row(const QString& key, const QString& what) {
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(key.toHtmlEscaped(), what.toHtmlEscaped());
}

// KeyWords() writes its keys in the same NativeText form, as its entries must match what stands in
// the table.
QString Keys(const QList<QKeySequence>& keys) {
    QStringList texts;
    for (const QKeySequence& k : keys) texts << k.toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(", "));
}

// The window's commands and those of what it holds, each once.
QList<QAction*> Commands(const QWidget* window) {
    // The window's own actions come first, then those of widgets at any depth. Without the check
    // an action added to several widgets would be listed more than once.
    QList<QAction*> actions = window->actions();
    for (const QWidget* child : window->findChildren<QWidget*>())
        for (QAction* action : child->actions())
            if (!actions.contains(action)) actions << action;
    return actions;
}

}  // namespace

// Reads the actions anew at each call, so the rows follow the shortcuts set at that time.
QString HelpWindow::CommandKeys(const QWidget* window) {
    QString rows;
    for (const QAction* action : Commands(window)) {
        if (action->shortcut().isEmpty()) continue;
        // text() returns a copy, so the action keeps its mnemonic: &Save is listed as Save.
        QString what = action->text().remove(QLatin1Char('&'));
        // A WidgetShortcut works while the widget holding the action has the focus, so the row
        // says where. The wording fits actions on the picture.
        if (action->shortcutContext() == Qt::WidgetShortcut) what = tr("%1 (on the picture)").arg(what);
        rows += Row(Keys(action->shortcuts()), what);
    }
    return rows;
}

// These keys belong to the controls and have no action for Commands() to find, so they are listed
// by hand. The text shown is translated, while the key sequences serve to read it aloud.
QList<HelpWindow::KeyRow> HelpWindow::ControlKeys() {
    using K = QKeySequence;
    // The field values are plain text and must change with the slider's range and step. Ten steps
    // of 0.01 T make up the whole range from 0.10 to 0.20 T.
    return {
        {tr("Tab, Shift+Tab"), {K(Qt::Key_Tab), K(Qt::SHIFT | Qt::Key_Tab)}, tr("Move between the controls.")},
        {tr("Space, Enter"), {K(Qt::Key_Space), K(Qt::Key_Enter)}, tr("Press the focused button.")},
        {tr("Left, Right"), {K(Qt::Key_Left), K(Qt::Key_Right)}, tr("Move the field slider when it has the focus.")},
        {tr("Up, Down"), {K(Qt::Key_Up), K(Qt::Key_Down)},
         tr("Raise or lower the field by 0.01 T when the slider has the focus.")},
        {tr("Page Up, Page Down"), {K(Qt::Key_PageUp), K(Qt::Key_PageDown)},
         tr("Raise or lower the field by ten steps, 0.10 T, when the slider has the focus.")},
        {tr("Home, End"), {K(Qt::Key_Home), K(Qt::Key_End)},
         tr("Set the field to 0.10 T or 0.20 T when the slider has the focus.")},
        {tr("Menu, Shift+F10"), {K(Qt::Key_Menu), K(Qt::SHIFT | Qt::Key_F10)},
         tr("Open the picture's menu when it has the focus.")},
    };
}

SpokenFormulas::Words HelpWindow::KeyWords(const QWidget* window) {
    SpokenFormulas::Words words;
    const auto add = [&words](const QString& shown, const QString& spoken) {
        // A text read just as it is shown needs no entry.
        if (spoken != shown) words.insert(shown, spoken);
    };
    // Each shortcut gets its own entry, though the table joins an action's shortcuts with commas.
    for (const QAction* action : Commands(window))
        for (const QKeySequence& k : action->shortcuts()) add(k.toString(QKeySequence::NativeText), SpokenFormulas::Keys(k));
    // A control's row is a single entry: the whole of "Tab, Shift+Tab" maps to its spoken keys,
    // joined the same way.
    for (const KeyRow& row : ControlKeys()) {
        QStringList spoken;
        for (const QKeySequence& k : row.keys) spoken << SpokenFormulas::Keys(k);
        add(row.shown, spoken.join(QStringLiteral(", ")));
    }
    return words;
}

QString HelpWindow::LabSection() {
    QString html = QStringLiteral("<h3>%1</h3>").arg(tr("The lab"));
    html += QStringLiteral("<p>%1</p>").arg(tr(
        "The lab (the key L, or \"Lab\u2026\" in the picture's menu) opens beside the picture for the "
        "questions a class asks: twice the voltage? a deuteron? an alpha particle? Between runs it "
        "chooses the particle, the dee voltage U, and the field B (the slider's or its own), the gap d "
        "and the dees' radius R; while the lab sets the field, the slider is off. \"Proton (the "
        "window's)\" is the window's own proton, with the designed q/m; the other particles have "
        "CODATA 2018's values. L again, or \"Close the lab\", gives the window back as it was."));
    // For the window's proton at 0.20 T and R = 30 cm, an arc as wide as the dees means v = 95 659
    // 000 · 0.20 · 0.30 = 5.74×10⁶ m/s. Text() gives 5.48×10⁶ m/s on leaving, which is about 91%
    // of that energy.
    html += QStringLiteral("<p>%1</p>").arg(tr(
        "While the spiral grows the lab shows the gap passages, the kinetic energy, the orbit radius "
        "m·v/(q·B), the last half-turn beside π·m/(q·B), the cyclotron frequency q·B/(2π·m), the "
        "flight time and the speed. Beside the final energy stands q²·B²·R²/(2·m), the energy of an "
        "arc as wide as the dees: the particle leaves from its last arc, a little inside R, and so "
        "with less. Twice the voltage gives about half the passages, and where the last arc then "
        "lies decides the final energy."));
    // With T the kinetic energy, T² + 2·T·m·c² = (q·B·R·c)², so q²·B²·R²/(2·m) = T + T²/(2·m·c²).
    // For a proton with T = 10 MeV the classical value is 10.05 MeV.
    html += QStringLiteral("<p>%1</p>").arg(tr(
        "In a real cyclotron the energy at the dees' edge takes the field there, B(R): B in the uniform "
        "field, B·γ(R) in the isochronous one. Flown with relativity, it is √((q·B(R)·R·c)² + (m·c²)²) − "
        "m·c², the kinetic energy of the momentum q·B(R)·R, which lies below q²·B(R)²·R²/(2·m)."));
    // The half comes from the start in the middle of the gap: at 5 kV a proton has 2.5 keV after
    // one passage and 7.5 keV after two.
    html += QStringLiteral("<p>%1</p>").arg(tr(
        "The charts show the energy after each passage beside q·U·(n − ½), and the time of each "
        "half-turn beside π·m/(q·B). The last four runs stay behind the newest, each in a colour "
        "and marker of its own, with their numbers in a table, until \"Clear earlier runs\". "
        "\"Export table\u2026\" writes the passages as CSV, after lines starting with # that say "
        "what was flown; \"Export figure\u2026\" writes the orbit and both charts as SVG or PNG."));
    return html;
}

// Folders and keys are those of the moment of the call. Paragraphs go in as markup while Row()
// escapes its cells, so a value put into a paragraph must be escaped first and one put into a row
// must not.
QString HelpWindow::Text(const QWidget* window) {
    QString speeds;
    // The key shown is the place in kSpeeds plus one, so reordering that array changes which key
    // stands beside which speed.
    for (std::size_t i = 0; i < std::size(RunPace::kSpeeds); ++i)
        speeds += Row(QString::number(i + 1), PaceMenu::SpeedText(RunPace::kSpeeds[i]));

    QString html;
    html += QStringLiteral("<h2>%1</h2>").arg(tr("Helixar"));
    html += QStringLiteral("<p>%1</p>").arg(tr(
        "Helixar shows a proton in a cyclotron, seen from above: two hollow D-shaped electrodes, "
        "the dees (shaded grey), face each other across a narrow gap. A magnetic field B stands "
        "perpendicular to the picture, into it. A voltage U across the gap speeds the proton up "
        "at every crossing. The proton starts at rest in the middle of the gap; its path, drawn "
        "in blue, is a growing spiral until it leaves the dees and flies off straight."));
    html += QStringLiteral("<p>%1</p>").arg(tr(
        "The eleven magenta arrows in the gap show the direction of the electric field that "
        "speeds the proton up: up while it is in the right half, down in the left half. The black "
        "scale along the middle of the gap is in centimetres. The readout beside the picture "
        "gives the proton's speed in millions of metres a second."));

    html += QStringLiteral("<h3>%1</h3>").arg(tr("The physics"));
    // At 0.10 T the half-turn is π / (95 659 000 · 0.10) = 328 ns, and at 0.20 T 164 ns.
    html += QStringLiteral("<p>%1</p>").arg(tr(
        "Inside a dee only the magnetic field acts. Its force q·v·B stands at right angles to the "
        "motion, so the proton keeps its speed and turns on a circle of radius r = m·v / (q·B). "
        "A half-turn takes T = π·m / (q·B), the same at every speed: this is why a cyclotron can "
        "drive its gap at one fixed frequency."));
    // For 8 passages the formula gives v = √(2 · 95 659 000 · 5000 · 7.5) = 2.68×10⁶ m/s, as
    // stated. The numbers are fixed text, so a change to the apparatus calls for new ones.
    html += QStringLiteral("<p>%1</p>").arg(tr(
        "In the gap only the electric field U/d acts. Every crossing adds the energy q·U, the first "
        "one, from the middle of the gap, half of it; so after n passages ½·m·v² = q·U·(n − ½). "
        "A faster proton turns on a wider circle, until the radius reaches the dees' radius R and "
        "it leaves with about v = q·B·R / m. A stronger field gives tighter circles, more "
        "crossings and a faster proton: at 0.10 T it leaves after 8 passages at 2.68×10⁶ m/s, at "
        "0.20 T after 32 at 5.48×10⁶ m/s."));
    // At 5.48×10⁶ m/s the half-turn would grow by about v²/(2·c²) = 0.017%. One half-turn takes
    // about 1640 time steps at 0.10 T and 820 at 0.20 T.
    html += QStringLiteral("<p>%1</p>").arg(tr(
        "The motion is computed in time steps of 2×10⁻¹⁰ s. The apparatus: U = 5000 V, a gap of "
        "d = 4 cm, dees of radius R = 30 cm, B from 0.10 to 0.20 T. The window's proton has the "
        "designed q/m of 95 659 000 C/kg, about 0.14% below today's measured value; the model is "
        "classical, without relativity, which at these speeds would change the half-turn by less "
        "than 0.02%."));

    // The table opened here is closed by the string that starts the paragraph after QUIT, so new
    // rows belong before that.
    html += QStringLiteral("<h3>%1</h3><table cellspacing=4>").arg(tr("Controls"));
    html += Row(tr("RUN"), tr("Releases the proton and follows it until it leaves the picture."));
    html += Row(tr("STOP"), tr("Ends the run. RUN stays off until RESET."));
    html += Row(tr("RESET"), tr("Clears the picture and draws the apparatus afresh; turns RUN back on, "
                                "also during a run, so that a second proton can be started."));
    html += Row(tr("B [T]"), tr("The slider sets the magnetic field from 0.10 to 0.20 T between runs."));
    // The folder goes in unescaped because Row() escapes the whole cell; escaping it here too
    // would show the escape codes.
    html += Row(tr("SAVE"), tr("Writes the picture to Helixar.jpeg (a Windows bitmap) in the folder "
                               "Helixar was started from, now %1, replacing the last one.")
                                .arg(QDir::toNativeSeparators(QDir::currentPath())));
    html += Row(tr("QUIT"), tr("Ends the program."));
    // This text does not pass through Row(), so the folder is escaped here; an & or < in its name
    // could otherwise be read as markup.
    html += QStringLiteral("</table><p>%1</p>").arg(tr(
        "The right mouse button on the picture opens its menu: the speeds, pause, step, saving "
        "as, this help and About. \"Save picture as\" offers a PNG or BMP file in your Pictures "
        "folder, now %1, and can add a caption with the apparatus and the run's result.")
                                                        .arg(QDir::toNativeSeparators(SaveAs::Folder()).toHtmlEscaped()));

    html += QStringLiteral("<h3>%1</h3><table cellspacing=4>").arg(tr("Speeds"));
    html += speeds;
    html += QStringLiteral("</table><p>%1</p>").arg(tr(
        "A pause holds the proton and its picture. During a run, Right moves the proton on to its "
        "next gap crossing and pauses it there, whichever control but the slider has the focus. "
        "The picture's upper left corner shows the pause and a slower speed. The speed chosen "
        "last holds at the next start."));

    html += LabSection();

    html += QStringLiteral("<h3>%1</h3><table cellspacing=4>").arg(tr("Keys"));
    html += CommandKeys(window);
    for (const KeyRow& row : ControlKeys()) html += Row(row.shown, row.what);
    // Closed before the generator's section, which brings a heading of its own.
    html += QStringLiteral("</table>");
    html += GeneratorHelp::Section();
    return html;
}

// The window is the dialog's parent and so owns it. The callback below keeps the pointer to read
// the window's actions, so the window must outlive the dialog.
HelpWindow::HelpWindow(QWidget* window) : QDialog(window), text_(new HelpText(this)) {
    setObjectName(QStringLiteral("helpWindow"));
    // Gone once closed, but not at once: the screen reader's bridge holds
    // each key a tenth of a second for the reader, and loses a key, never
    // freeing it, whose widget is gone by then.
    connect(this, &QDialog::finished, this, [this] {
        // The timer is tied to this dialog, so it lapses if the parent deletes the dialog first. A
        // dialog that is visible again when the second is up stays.
        QTimer::singleShot(kGoneAfter, this, [this] {
            if (!isVisible()) deleteLater();
        });
    });
    text_->setObjectName(QStringLiteral("helpText"));
    // The dialog's own translated text is set in here, so that running the callback again renews
    // title, words and help together. Words and HTML must be in the same language, since the words
    // are looked up by the text shown.
    Retranslate(this, [this, window] {
        setWindowTitle(tr("Helixar Help"));
        text_->setAccessibleName(tr("Helixar Help"));
        // The captions as words: a speech engine spells capitals.
        SpokenFormulas::Words words{{tr("RUN"), tr("Run")},
                                    {tr("STOP"), tr("Stop")},
                                    {tr("RESET"), tr("Reset")},
                                    {tr("SAVE"), tr("Save")},
                                    {tr("QUIT"), tr("Quit")}};
        words.insert(GeneratorHelp::Words());
        // Keys by their names: "Control plus plus sign", not "Ctrl++".
        words.insert(KeyWords(window));
        // This call and setHtml() both mark the spoken text stale, and it is built when a reader
        // next asks for it.
        text_->setSpokenWords(std::move(words));
        text_->setHtml(Text(window));
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, and reject() raises finished(), which starts the
    // delayed deletion above.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    // Readable from the back of the room: the window's own large font.
    QFont font = window->font();
    // Family and size are the window's, but a bold weight is not taken over.
    font.setWeight(QFont::Normal);
    text_->setFont(font);
    // Two thirds each way: 1920 × 1040 gives 1280 × 693.
    resize(window->screen()->availableGeometry().size() * 2 / 3);
    // Read from the top, line by line.
    text_->setFocus();
}

// Returns the box unshown, for the caller to show. It deletes itself on closing, so a plain
// pointer to it must not be used after that.
QMessageBox* HelpWindow::NewAboutBox(QWidget* window) {
    // Title and text start empty because the callback below fills them.
    auto* box = new QMessageBox(QMessageBox::Information, QString(), QString(), QMessageBox::Close, window);
    box->setObjectName(QStringLiteral("aboutHelixar"));
    box->setTextFormat(Qt::RichText);
    // Lets the links in the text be followed by mouse or keyboard.
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    Retranslate(box, [box] {
        box->setWindowTitle(tr("About Helixar"));
        box->setText(AboutText());
    });
    return box;
}

QString HelpWindow::AboutText() {
    // The HELIXAR_ macros must be string literals, as QStringLiteral takes nothing else and the
    // licence's name is joined to the literals beside it when compiled.
    const QString licenceUrl = QStringLiteral(HELIXAR_LICENSE_URL);
    const QString source = QStringLiteral(HELIXAR_SOURCE_URL);
    QString text = QStringLiteral("<h3>%1</h3><p>%2</p>")
                       .arg(tr("Helixar %1").arg(QStringLiteral(HELIXAR_VERSION)),
                            tr("A proton accelerated in a two-dee circular accelerator, for the classroom."));
    text += QStringLiteral("<p>%1</p>")
                .arg(tr("Helixar is free software: you may share and change it under the GNU General Public "
                        "License, version 3 or any later version (%1). It comes with no warranty.")
                         .arg(QStringLiteral("<nobr>" HELIXAR_LICENSE "</nobr>")));
    // One arg() call fills both places marked %1, the link's target and its visible text. The
    // address is escaped because it stands inside a quoted attribute.
    text += QStringLiteral("<p>%1</p>")
                .arg(tr("The licence: <a href=\"%1\">%1</a>").arg(licenceUrl.toHtmlEscaped()));
    text += QStringLiteral("<p>%1</p>")
                .arg(tr("Source: <a href=\"%1\">%1</a>").arg(source.toHtmlEscaped()));
    return text;
}

}  // namespace helixar
