/*
 * The lab's generator page turns its controls into generator settings and reports how the run
 * goes. A change in a control runs take(), which hands all the settings to lab_, shows any refusal
 * and then sets the controls again from the host's choice, while apply() goes the same way for a
 * preset. showing_ is up while the controls are being set, so that this does not start another
 * take(). The page joins the host's watch in its constructor and leaves it in its destructor; in
 * between, runStarted(), framePresented() and runEnded() bring the numbers to showNumbers().
 * Controls and numbers are left alone while the page is hidden, except for the end of a run.
 */
#include "generator_controls.h"

#include "accessible_roles.h"
#include "lab_speech.h"
#include "language.h"
#include "spoken_formulas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace helixar {

namespace {

// At most about ten updates a second, however often frames come, so that the digits can be read.
constexpr int kShowEveryMs = 100;

// What each preset says: its caption and, in one line, what the class watches.
struct PresetText {
    // The strings are only marked for translation here and translated by Tr() when shown, so one
    // table serves a change of language.
    GeneratorPreset preset;
    const char* caption;
    const char* watch;
};

using P = GeneratorPreset;

// The figures in these sentences are plain text and must be kept in line with the presets'
// settings. Out of tune by 2%, for example, the phase slips by 2% of the 180° between crossings,
// which is 3.6°.
const PresetText kPresetTexts[] = {
    {P::InTune, QT_TRANSLATE_NOOP("helixar::GeneratorControls", "In tune"),
     QT_TRANSLATE_NOOP("helixar::GeneratorControls",
                       "Watch the phase: it stays near 0° at every crossing, and the proton leaves the dees.")},
    {P::OutOfTune, QT_TRANSLATE_NOOP("helixar::GeneratorControls", "Out of tune by 2%"),
     QT_TRANSLATE_NOOP("helixar::GeneratorControls",
                       "Watch the phase drift by about 3.6° a crossing: the energy rises, then falls back.")},
    {P::Direct, QT_TRANSLATE_NOOP("helixar::GeneratorControls", "Direct voltage"),
     QT_TRANSLATE_NOOP("helixar::GeneratorControls",
                       "Watch the energy: what one crossing gives, the next takes back; it never passes q·U/2, and the proton drifts out along the gap.")},
    {P::Relativity, QT_TRANSLATE_NOOP("helixar::GeneratorControls", "Relativity at a fixed frequency"),
     QT_TRANSLATE_NOOP("helixar::GeneratorControls",
                       "Watch the highest energy: the heavier proton falls behind the generator and stops near 1.6 MeV.")},
    {P::Isochronous, QT_TRANSLATE_NOOP("helixar::GeneratorControls", "The isochronous cure"),
     QT_TRANSLATE_NOOP("helixar::GeneratorControls",
                       "Watch the revolution frequency: a field growing with the radius keeps it at q·B/(2π·m).")},
    {P::Synchro, QT_TRANSLATE_NOOP("helixar::GeneratorControls", "The synchrocyclotron cure"),
     QT_TRANSLATE_NOOP("helixar::GeneratorControls",
                       "Watch the revolution frequency fall: the generator follows it down, and the proton leaves.")},
};

// The search expects to find a row, so a new preset needs its text in kPresetTexts before it is
// asked for here.
const PresetText& TextOf(P preset) {
    return *std::find_if(std::begin(kPresetTexts), std::end(kPresetTexts),
                         [preset](const PresetText& t) { return t.preset == preset; });
}

// Looks the text up in the GeneratorControls context, the one under which QT_TRANSLATE_NOOP marked
// the strings above.
QString Tr(const char* text) { return GeneratorControls::tr(text); }

QString Number(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

// Changes unit at one million: 250000 eV reads "250.0 keV" and 1600000 eV reads "1.600 MeV".
QString Energy(double eV) {
    if (eV >= 1e6) return GeneratorControls::tr("%1 MeV").arg(Number(eV / 1e6, 3));
    return GeneratorControls::tr("%1 keV").arg(Number(eV / 1e3, 1));
}

}  // namespace

// The order matters: controls are built and given a first value, then connected, then worded and
// set from the host. The watch is joined last, when every label that a run may write to exists.
GeneratorControls::GeneratorControls(LabHost& host, QWidget* parent) : QWidget(parent), host_(host), lab_(host) {
    setObjectName(QStringLiteral("generatorControls"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // A caption too long for its row in a narrow lab stands above its control.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    layout->addLayout(form);

    generator_ = new QComboBox(this);
    generator_->setObjectName(QStringLiteral("generator"));
    // Empty items hold the places until showTexts() words them. Their number and order must match
    // the Generator enumerators, since take() casts the index to the enum and showControls() casts
    // it back.
    generator_->addItems({QString(), QString(), QString()});
    generatorLabel_ = new QLabel(this);
    generatorLabel_->setBuddy(generator_);
    form->addRow(generatorLabel_, generator_);

    frequency_ = new QDoubleSpinBox(this);
    frequency_->setObjectName(QStringLiteral("generatorFrequency"));
    // The range is kept in hertz and the box works in megahertz, hence the factor 1e6 here and
    // wherever the box is read or set.
    frequency_->setRange(kFrequencyRange.least / 1e6, kFrequencyRange.most / 1e6);
    frequency_->setDecimals(4);
    frequency_->setSingleStep(0.01);
    // Without this a run of digits would be offered to lab_ one by one, and a half-typed frequency
    // could be refused.
    frequency_->setKeyboardTracking(false);
    tune_ = new QPushButton(this);
    tune_->setObjectName(QStringLiteral("tuneFrequency"));
    // Keeps Enter, pressed to finish a number in a dialog, from also pressing this button.
    tune_->setAutoDefault(false);
    frequencyLabel_ = new QLabel(this);
    frequencyLabel_->setBuddy(frequency_);
    form->addRow(frequencyLabel_, frequency_);
    form->addRow(QString(), tune_);

    phase_ = new QDoubleSpinBox(this);
    phase_->setObjectName(QStringLiteral("phase"));
    phase_->setRange(kPhaseRange.least, kPhaseRange.most);
    phase_->setDecimals(1);
    phase_->setSingleStep(15);
    phase_->setKeyboardTracking(false);
    phaseLabel_ = new QLabel(this);
    phaseLabel_->setBuddy(phase_);
    form->addRow(phaseLabel_, phase_);

    relativity_ = new QCheckBox(this);
    relativity_->setObjectName(QStringLiteral("relativity"));
    form->addRow(relativity_);

    profile_ = new QComboBox(this);
    profile_->setObjectName(QStringLiteral("fieldProfile"));
    // Two places in the order of FieldProfile, as with the generator's list; the programme list
    // below follows FrequencyProgramme in the same way.
    profile_->addItems({QString(), QString()});
    profileLabel_ = new QLabel(this);
    profileLabel_->setBuddy(profile_);
    form->addRow(profileLabel_, profile_);

    programme_ = new QComboBox(this);
    programme_->setObjectName(QStringLiteral("frequencyProgramme"));
    programme_->addItems({QString(), QString()});
    programmeLabel_ = new QLabel(this);
    programmeLabel_->setBuddy(programme_);
    form->addRow(programmeLabel_, programme_);
    for (QComboBox* box : {generator_, profile_, programme_}) QuietClosedList(*box);

    // Captions wrap rather than widen the lab in a long language.
    auto* presets = new QGridLayout;
    for (const GeneratorPresetRow& row : GeneratorPresets()) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setAutoDefault(false);
        // The row is the number of buttons made so far, so presets_ keeps the order of
        // GeneratorPresets(). showTexts() counts on that when it words button i from row i.
        const int i = int(presets_.size());
        presets->addWidget(button, i, 0);
        presets_.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, p = row.preset] { apply(p); });
    }
    layout->addLayout(presets);

    // Walks over the addresses of the members, so that each new label is stored in its own member
    // as well as added to the layout.
    for (QLabel** note : {&refused_, &watchNote_, &apparatus_}) {
        *note = new QLabel(this);
        (*note)->setWordWrap(true);
        layout->addWidget(*note);
    }
    refused_->setObjectName(QStringLiteral("generatorRefused"));
    refused_->hide();
    watchNote_->setObjectName(QStringLiteral("presetWatch"));
    apparatus_->setObjectName(QStringLiteral("generatorApparatus"));

    auto* numbers = new QFormLayout;
    QLabel** values[] = {&lastPhase_, &highest_, &revolution_, &end_};
    const char* names[] = {"lastPhase", "highestEnergy", "revolutionFrequency", "flightEnd"};
    for (int i = 0; i < 4; ++i) {
        // Caption i belongs to value i, and showTexts() words the captions by the same index, so
        // the order of values, names and captions must stay the same.
        numbersCaption_[i] = new QLabel(this);
        *values[i] = new QLabel(this);
        (*values[i])->setObjectName(QString::fromLatin1(names[i]));
        (*values[i])->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        numbersCaption_[i]->setBuddy(*values[i]);
        numbersCaption_[i]->setWordWrap(true);
        numbers->addRow(numbersCaption_[i], *values[i]);
    }
    end_->setWordWrap(true);
    revolution_->setWordWrap(true);
    layout->addLayout(numbers);

    // Set before the connections, so that it does not count as the user's choice. It remains the
    // starting value when the host's choice has no frequency, because showControls() then leaves
    // the box alone.
    frequency_->setValue(lab_.tunedFrequency() / 1e6);
    // All six controls lead to one slot, which reads them together, so lab_ is given a whole set
    // of settings and not a single change.
    connect(generator_, &QComboBox::currentIndexChanged, this, &GeneratorControls::take);
    connect(frequency_, &QDoubleSpinBox::valueChanged, this, &GeneratorControls::take);
    connect(phase_, &QDoubleSpinBox::valueChanged, this, &GeneratorControls::take);
    connect(relativity_, &QCheckBox::toggled, this, &GeneratorControls::take);
    connect(profile_, &QComboBox::currentIndexChanged, this, &GeneratorControls::take);
    connect(programme_, &QComboBox::currentIndexChanged, this, &GeneratorControls::take);
    connect(tune_, &QPushButton::clicked, this, &GeneratorControls::tune);

    Retranslate(this, [this] { showTexts(); });
    showControls();
    host_.watch().add(*this);
    // Dashes stand in until there are numbers. If a run is already on show when the page is made,
    // its numbers replace them at once instead of waiting for the next frame.
    for (QLabel* l : {lastPhase_, highest_, revolution_, end_}) l->setText(tr("\u2013"));
    if (const std::optional<RunView> shown = host_.watch().shown()) showNumbers(*shown, false);
}

// The watch must not go on calling a page that no longer exists.
GeneratorControls::~GeneratorControls() { host_.watch().remove(*this); }

// Items are reworded in place instead of being added anew, which would lose the current index and
// set off take().
void GeneratorControls::showTexts() {
    generatorLabel_->setText(tr("Generator:"));
    generator_->setItemText(0, tr("Follows the particle"));
    generator_->setItemText(1, tr("Sinusoidal"));
    generator_->setItemText(2, tr("Direct"));
    frequencyLabel_->setText(tr("f [MHz]:"));
    frequency_->setAccessibleName(tr("Generator frequency in megahertz"));
    // A screen reader names a box by its label: the label's name is words too.
    frequencyLabel_->setAccessibleName(frequency_->accessibleName());
    tune_->setText(tr("Tune to q·B/(2π·m)"));
    tune_->setAccessibleName(tr("Tune the frequency to the cyclotron frequency"));
    phaseLabel_->setText(tr("φ₀ [°]:"));
    phase_->setAccessibleName(tr("Starting phase in degrees"));
    phaseLabel_->setAccessibleName(phase_->accessibleName());
    relativity_->setText(tr("Relativity"));
    profileLabel_->setText(tr("Field profile:"));
    profile_->setItemText(0, tr("Uniform"));
    profile_->setItemText(1, tr("Isochronous: B grows with γ(r)"));
    programmeLabel_->setText(tr("Frequency programme:"));
    programme_->setItemText(0, tr("Fixed"));
    programme_->setItemText(1, tr("Synchrocyclotron: f follows the energy"));
    for (std::size_t i = 0; i < presets_.size(); ++i)
        presets_[i]->setText(Tr(TextOf(GeneratorPresets()[i].preset).caption));
    // The preset comes from lab_, not from the button last pressed, so the sentence shown belongs
    // to the settings in force.
    const std::optional<GeneratorPreset> preset = lab_.preset();
    watchNote_->setText(preset ? Tr(TextOf(*preset).watch) : QString());
    watchNote_->setVisible(preset.has_value());
    numbersCaption_[0]->setText(tr("Generator phase at the last crossing:"));
    numbersCaption_[1]->setText(tr("Highest energy so far:"));
    numbersCaption_[2]->setText(tr("Revolution frequency:"));
    numbersCaption_[3]->setText(tr("End:"));
    showApparatus();
    // The numbers carry translated words and the locale's decimal signs, so they are written
    // again: from the run on show if there is one, otherwise from the numbers last kept.
    if (const std::optional<RunView> shown = host_.watch().shown())
        showNumbers(*shown, false);
    else
        showNumbers(numbers_);
}

void GeneratorControls::showControls() {
    const GeneratorChoice& g = host_.generator();
    // Without this the first control set would run take() while the others still held old values.
    // The boxes also round to their decimals, and the rounded values would replace the choice's
    // own.
    showing_ = true;
    generator_->setCurrentIndex(int(g.settings.generator));
    // A frequency of zero is not shown; the box keeps what it had, ready for when the sinusoidal
    // generator is chosen.
    if (g.settings.frequency > 0) frequency_->setValue(g.settings.frequency / 1e6);
    phase_->setValue(g.settings.phaseDeg);
    relativity_->setChecked(g.settings.relativistic);
    profile_->setCurrentIndex(int(g.settings.profile));
    programme_->setCurrentIndex(int(g.settings.programme));
    showing_ = false;
    openChoice();
    showApparatus();
}

void GeneratorControls::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Catches up with whatever openChoice() passed over while the page was hidden. The widget
    // already counts as visible when its show event arrives.
    openChoice();
}

void GeneratorControls::openChoice() {
    // A page not shown is set as it is shown: its changes would only be
    // heard, over the run's own notices.
    if (!isVisible()) return;
    const bool open = host_.choiceOpen();
    // The frequency and phase are the sinusoidal generator's alone.
    const bool sine = host_.generator().settings.generator == Generator::Sinusoidal;
    for (QWidget* w : std::initializer_list<QWidget*>{generator_, relativity_, profile_, programme_})
        w->setEnabled(open);
    for (QWidget* w : std::initializer_list<QWidget*>{frequency_, tune_, phase_}) w->setEnabled(open && sine);
    for (QPushButton* b : presets_) b->setEnabled(open);
}

void GeneratorControls::take() {
    if (showing_) return;
    GeneratorSettings controls;
    controls.generator = Generator(generator_->currentIndex());
    // From megahertz back to hertz: 7.5 in the box becomes 7500000.
    controls.frequency = frequency_->value() * 1e6;
    controls.phaseDeg = phase_->value();
    controls.relativistic = relativity_->isChecked();
    controls.profile = FieldProfile(profile_->currentIndex());
    controls.programme = FrequencyProgramme(programme_->currentIndex());
    refuse(lab_.take(controls));
    // Run after a refusal too, which puts the controls back to the choice that still holds. The
    // signal below is also sent either way.
    showControls();
    // Back at the window's model, its apparatus came back too.
    emit choiceSet();
}

// Also clears: None hides an old refusal and shows the watch sentence only while the settings
// still match a preset. ChoiceClosed leaves the labels as they are, since take() puts the controls
// back anyway.
void GeneratorControls::refuse(GeneratorRefusal why) {
    switch (why) {
    case GeneratorRefusal::None:
        refused_->hide();
        watchNote_->setVisible(lab_.preset().has_value());
        return;
    case GeneratorRefusal::ChoiceClosed: return;
    case GeneratorRefusal::CannotFly:
        refused_->setText(tr("This generator cannot fly in this apparatus: the particle would reach the speed "
                             "of light or need too many steps."));
        refused_->show();
        return;
    }
}

// Works through the box: the changed value emits valueChanged, and take() does the rest. The
// frequency is rounded to the box's four decimals, so to 100 Hz. If the box already shows it,
// nothing happens.
void GeneratorControls::tune() { frequency_->setValue(lab_.tunedFrequency() / 1e6); }

bool GeneratorControls::apply(GeneratorPreset preset) {
    // lab_ decides first. If it refuses, the page stays as it was and the caller learns of it from
    // the return value alone.
    if (lab_.apply(preset) != GeneratorRefusal::None) return false;
    refuse(GeneratorRefusal::None);
    watchNote_->setText(Tr(TextOf(preset).watch));
    // Must come before the announcements: it ends in showApparatus(), which writes the text that
    // is read out first.
    showControls();
    emit choiceSet();
    // Heard as well as shown: the apparatus the preset set, and what to watch.
    Announce(host_.mainWindow(), apparatus_->text());
    Announce(host_.mainWindow(), watchNote_->text());
    return true;
}

void GeneratorControls::showApparatus() {
    const GeneratorChoice& g = host_.generator();
    if (!g.RealCyclotron()) {
        apparatus_->setText(tr("The window's model flies: the field in the gap always speeds the particle up."));
        // An empty name lets the screen reader use the label's own text and removes the spoken
        // form left by a real cyclotron.
        apparatus_->setAccessibleName(QString());
        return;
    }
    const ParameterSet& p = host_.parameterSet();
    // SI values are scaled for reading: a gap of 0.002 m shows as 2 mm, a radius of 0.45 m as 45
    // cm and a limit of 0.0001 s as 100 µs.
    apparatus_->setText(tr("A real cyclotron flies: B = %1 T in the dees and the gap, d = %2 mm, R = %3 cm, "
                           "for at most %4 µs.")
                            .arg(Number(p.B, 2), Number(p.d * 1000.0, 0), Number(p.R * 100.0, 0),
                                 Number(g.settings.timeLimit * 1e6, 0)));
    // Heard with its units in words: "100 microseconds".
    apparatus_->setAccessibleName(SpokenFormulas::Spoken(apparatus_->text()));
}

// Numbers on a page not shown wait for the run's end: their changes would
// only be heard, over the run's own notices.
void GeneratorControls::runStarted(const RunView& run) {
    openChoice();
    // Counts from the start of the run, so that the first frames do not at once rewrite the
    // numbers set here.
    shown_.start();
    if (isVisible()) showNumbers(run, false);
}

void GeneratorControls::framePresented(const RunView& run) {
    // With frames 16 ms apart, the sixth after an update comes at 96 ms and is passed over, and
    // the seventh at 112 ms is shown. A timer never started holds nothing back, so a page made
    // during a run shows its first frame.
    if (!isVisible() || (shown_.isValid() && shown_.elapsed() < kShowEveryMs)) return;
    shown_.start();
    showNumbers(run, false);
}

void GeneratorControls::runEnded(const RunView& run, RunEnd) {
    // Neither visibility nor the time since the last update is tested here: the closing numbers
    // must be shown even if the last frames were passed over.
    showNumbers(run, true);
    // Sets the controls from the host again and switches them on. While the choice is still closed
    // they are left for a later openChoice().
    if (host_.choiceOpen()) showControls();
}

void GeneratorControls::showNumbers(const RunView& run, bool ended) { showNumbers(GeneratorNumbersOf(run, ended)); }

void GeneratorControls::showNumbers(const std::optional<GeneratorNumbers>& n) {
    // Kept so that showTexts() can word the same numbers in another language when the watch has no
    // run on show.
    numbers_ = n;
    const QString none = tr("\u2013");
    if (!n) {
        for (QLabel* l : {lastPhase_, highest_, revolution_, end_}) l->setText(none);
        return;
    }
    // Each value may be missing on its own, for instance the phase before the first crossing, and
    // a dash then takes its place.
    lastPhase_->setText(n->lastPhaseDeg ? tr("%1°").arg(Number(*n->lastPhaseDeg, 1)) : none);
    highest_->setText(n->highestEV ? Energy(*n->highestEV) : none);
    // The ideal frequency is shown even without a measured one, so that there is something to
    // compare with as soon as a revolution has been timed.
    const QString ideal = Number(n->cyclotronHz / 1e6, 4);
    revolution_->setText(n->revolutionHz
                             ? tr("%1 MHz, q·B/(2π·m) = %2 MHz").arg(Number(*n->revolutionHz / 1e6, 4), ideal)
                             : tr("q·B/(2π·m) = %1 MHz").arg(ideal));
    end_->setText(EndWords(*n));
    // Heard with their signs in words: "7.6226 megahertz, q times B over (2 pi times m) equals ...".
    for (QLabel* l : {lastPhase_, highest_, revolution_, end_}) {
        const QString spoken = SpokenFormulas::Spoken(l->text());
        // Set only when it differs, because setting a name notifies screen readers even if the
        // words are the same.
        if (l->accessibleName() != spoken) l->setAccessibleName(spoken);
    }
}

QString GeneratorControls::EndWords(const GeneratorNumbers& n) {
    // Whole microseconds, as the presets' limits are; a flight cut shorter in thousandths.
    const double us = n.flightTime * 1e6;
    // A flight of 0.0001 s reads "100", and one of 0.00000025 s reads "0.250", where whole
    // microseconds would have shown 0.
    const QString time = Number(us, us >= 1 ? 0 : 3);
    switch (n.end) {
    case GeneratorRunEnd::None: return tr("\u2013");
    case GeneratorRunEnd::Stopped: return tr("stopped");
    case GeneratorRunEnd::Left: return tr("left the dees");
    case GeneratorRunEnd::OutOfStep: return tr("still inside after %1 µs: out of step with the generator").arg(time);
    case GeneratorRunEnd::StillInside: return tr("still inside the dees after %1 µs").arg(time);
    case GeneratorRunEnd::InTheGap: return tr("still in the gap after %1 µs: it never reached a dee").arg(time);
    }
    return {};
}

}  // namespace helixar
