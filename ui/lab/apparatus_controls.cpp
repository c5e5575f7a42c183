/*
 * Three number boxes for the field, the gap and the radius feed the lab host, which holds the
 * choice that flies. Text is tested as it is typed by EntryBox::validate(), and text that fails
 * goes to fixup(), which reports it through a callback to refuse(). A number that passes raises
 * valueChanged and reaches take(), which asks CheckLabApparatus() before it calls setGenerator().
 * showChoice() copies the host's choice back into the boxes with showing_ raised, so that the
 * copying is not mistaken for an entry. openChoice() switches the controls on and off and carries
 * out a return to the slider that had to wait.
 */
#include "apparatus_controls.h"

#include "accessible_roles.h"
#include "lab_host.h"
#include "lab_speech.h"
#include "language.h"
#include "spoken_formulas.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace helixar {

namespace {

// Each entry as the lab shows it: its box's name, its unit and how many of
// them make the SI unit, and its decimals.
constexpr struct {
    // Rows stand in the order of the enumerators, because RowOf() uses the enumerator's value as
    // the index.
    ApparatusEntry entry;
    const char* name;
    double perSi;  // shown units per SI unit
    int decimals;
    double step;
} kEntries[] = {
    {ApparatusEntry::Field, "labField", 1, 2, 0.01},
    {ApparatusEntry::Gap, "labGap", 1000, 0, 1},
    {ApparatusEntry::Radius, "labRadius", 100, 0, 1},
};

const auto& RowOf(ApparatusEntry entry) { return kEntries[std::size_t(entry)]; }

// Translated on each call rather than kept in kEntries, so that showTexts() gets the unit in the
// language now in force.
QString Unit(ApparatusEntry entry) {
    switch (entry) {
    case ApparatusEntry::Field: return ApparatusControls::tr("T");
    case ApparatusEntry::Gap: return ApparatusControls::tr("mm");
    case ApparatusEntry::Radius: return ApparatusControls::tr("cm");
    }
    return {};
}

// Takes a value already multiplied by perSi: a gap of 0.002 m is passed as 2 and comes out as "2".
QString Shown(ApparatusEntry entry, double shownUnits) {
    return QLocale().toString(shownUnits, 'f', RowOf(entry).decimals);
}

}  // namespace

// One entry in its shown unit. Checked against its range as it is typed;
// what the apparatus makes of it is checked once it is entered.
class EntryBox : public QDoubleSpinBox {
public:
    using Refused = std::function<void(const QString&)>;

    EntryBox(ApparatusEntry entry, Refused refused, QWidget* parent)
        : QDoubleSpinBox(parent), entry_(entry), refused_(std::move(refused)) {
        // Heard as "40 millimetres", not "40 mm"; set before the box is first told of.
        setProperty(kSpokenUnitsProperty, true);
        // The decimals go in before the range, as a spin box rounds the ends of its range to the
        // decimals it has. The range may move the value, but valueChanged is not connected until
        // the box is built, so nothing is taken from it.
        const auto& row = RowOf(entry);
        const SettingRange range = RangeOf(entry);
        setObjectName(QString::fromLatin1(row.name));
        setDecimals(row.decimals);
        setRange(range.least * row.perSi, range.most * row.perSi);
        setSingleStep(row.step);
        // valueChanged then comes once the number is finished, so take() does not run, or refuse,
        // at each digit.
        setKeyboardTracking(false);
        lineEdit()->setMaxLength(24);
    }

    ApparatusEntry entry() const { return entry_; }
    // The value in SI units, as the apparatus holds it.
    float si() const { return float(value() / RowOf(entry_).perSi); }
    // Setting a changed value emits valueChanged, so callers raise showing_ first. The box rounds
    // to its decimals, and si() then gives the rounded value.
    void showSi(float si) { setValue(si * RowOf(entry_).perSi); }

    // Never Invalid, which would block the keystroke: a half-typed number must be allowed to
    // stand. Intermediate lets typing go on and makes the spin box call fixup() when the entry is
    // finished.
    QValidator::State validate(QString& text, int&) const override {
        return refusal(bare(text)) == EntryRefusal::None ? QValidator::Acceptable : QValidator::Intermediate;
    }

    // Called with the text as typed when it was not taken.
    void fixup(QString& text) const override {
        // The text is left unchanged, so it still fails and the spin box goes back to its previous
        // value, as its default correction mode has it. That value is still what si() returns
        // below.
        const QString typed = bare(text);
        const SettingRange range = RangeOf(entry_);
        const double per = RowOf(entry_).perSi;
        QString why;
        if (refusal(typed) == EntryRefusal::NotANumber) {
            // Cut to about twelve average characters, so that a long string cannot swamp the
            // sentence that quotes it.
            const QString shown =
                fontMetrics().elidedText(typed, Qt::ElideRight, 12 * fontMetrics().averageCharWidth());
            switch (entry_) {
            case ApparatusEntry::Field:
                why = ApparatusControls::tr("\u201c%1\u201d is not a number of tesla with at most two decimals.")
                          .arg(shown);
                break;
            case ApparatusEntry::Gap:
                why = ApparatusControls::tr("\u201c%1\u201d is not a whole number of millimetres.").arg(shown);
                break;
            case ApparatusEntry::Radius:
                why = ApparatusControls::tr("\u201c%1\u201d is not a whole number of centimetres.").arg(shown);
                break;
            }
        } else {
            // Here the text is a number, and only its size was refused. The ends of the range are
            // shown in the box's own unit and decimals, and the unit %2 is used twice.
            why = ApparatusControls::tr("%1 %2 lies outside %3 to %4 %2.")
                      .arg(typed, Unit(entry_), Shown(entry_, range.least * per), Shown(entry_, range.most * per));
        }
        refused_(why + QLatin1Char(' ') + stays(si()));
    }

    // What the entry keeps, given in SI units.
    QString stays(float kept) const {
        // The kept value is passed in because the box cannot always supply it: in take() the box
        // already holds the refused number, while in fixup() it still holds the last good one.
        const QString now = Shown(entry_, kept * RowOf(entry_).perSi);
        switch (entry_) {
        case ApparatusEntry::Field: return ApparatusControls::tr("The field stays %1 T.").arg(now);
        case ApparatusEntry::Gap: return ApparatusControls::tr("The gap stays %1 mm.").arg(now);
        case ApparatusEntry::Radius: return ApparatusControls::tr("The radius stays %1 cm.").arg(now);
        }
        return {};
    }

private:
    // The spin box hands over its text with the suffix that showTexts() set, such as " mm": "2 mm"
    // becomes "2". Text without the suffix is only trimmed.
    QString bare(QString text) const {
        if (!suffix().isEmpty() && text.endsWith(suffix())) text.chop(suffix().size());
        return text.trimmed();
    }

    // A number with no more decimals than the box shows, in range.
    EntryRefusal refusal(const QString& typed) const {
        bool number = false;
        // Read in the box's locale, so the decimal sign is the one the user's language writes.
        const double shown = locale().toDouble(typed, &number);
        if (!number) return EntryRefusal::NotANumber;
        const double scale = std::pow(10.0, decimals());
        // Too many decimals count as not a number. A gap of 2.5 has scale 1 and lies 0.5 from a
        // whole number, so it is refused. The small tolerance absorbs binary rounding: 0.29 * 100
        // gives 28.999999999999996, which must pass as 29.
        if (std::abs(shown * scale - std::round(shown * scale)) > 1e-6) return EntryRefusal::NotANumber;
        // Rounded to the shown decimals first, so that the number checked is the one the box will
        // hold, then turned into SI: a radius typed as 45 is checked as 0.45 m.
        return CheckEntry(entry_, std::round(shown * scale) / scale / RowOf(entry_).perSi);
    }

    ApparatusEntry entry_;
    Refused refused_;
};

// Boxes, labels and the refusal line are built first, because showTexts() and showChoice() at the
// end write to them through boxes_, labels_ and refused_.
ApparatusControls::ApparatusControls(LabHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("apparatusControls"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Two rows, to leave the lab's numbers their room: the field with its
    // slider choice, then the gap and the radius side by side.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    fromSlider_ = new QCheckBox(this);
    fromSlider_->setObjectName(QStringLiteral("fieldFromSlider"));
    // The refusal callback keeps the enumerator and looks the box up when called, as the box does
    // not exist yet while its own constructor arguments are made.
    for (const auto& row : kEntries) {
        auto* entry = new EntryBox(
            row.entry, [this, e = row.entry](const QString& why) { refuse(box(e), why); }, this);
        boxes_[std::size_t(row.entry)] = entry;
        auto* label = new QLabel(this);
        labels_[std::size_t(row.entry)] = label;
        label->setBuddy(entry);
        // The field takes columns 0 and 1 of the first row, with the check box across columns 2
        // and 3. On the second row the gap has columns 0 and 1, the radius 2 and 3.
        const int at = row.entry == ApparatusEntry::Field ? 0 : 1;
        const int column = row.entry == ApparatusEntry::Radius ? 2 : 0;
        grid->addWidget(label, at, column);
        grid->addWidget(entry, at, column + 1);
        connect(entry, &QDoubleSpinBox::valueChanged, this, [this, entry] {
            if (!showing_) take(entry->entry(), entry->si());
        });
    }
    grid->addWidget(fromSlider_, 0, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    refused_ = new QLabel(this);
    refused_->setObjectName(QStringLiteral("apparatusRefused"));
    refused_->setWordWrap(true);
    refused_->hide();
    layout->addWidget(refused_);
    connect(fromSlider_, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_) fromSlider(on);
    });
    Retranslate(this, [this] { showTexts(); });
    showChoice();
}

// The fixed indices 0, 1 and 2 follow the same enumerator order as kEntries. Accessible names
// spell the unit out, where the visible suffix abbreviates it.
void ApparatusControls::showTexts() {
    labels_[0]->setText(tr("Field B:"));
    labels_[1]->setText(tr("Gap d:"));
    labels_[2]->setText(tr("Dee radius R:"));
    fromSlider_->setText(tr("B from the slider"));
    box(ApparatusEntry::Field)->setAccessibleName(tr("The lab's magnetic field B in tesla"));
    box(ApparatusEntry::Gap)->setAccessibleName(tr("Gap d between the dees in millimetres"));
    box(ApparatusEntry::Radius)->setAccessibleName(tr("Dee radius R in centimetres"));
    // A screen reader names a box by its label too: the same words, said once.
    for (const auto& row : kEntries) labels_[std::size_t(row.entry)]->setAccessibleName(box(row.entry)->accessibleName());
    for (const auto& row : kEntries) box(row.entry)->setSuffix(QLatin1Char(' ') + Unit(row.entry));
    // A refusal stated in the old language is no longer news.
    accept();
}

void ApparatusControls::showChoice() {
    const GeneratorChoice& g = host_.generator();
    showing_ = true;
    // A field that is not above zero means that the slider sets it. Written as a negation, the
    // test also counts a NaN as following the slider.
    const bool slider = !(g.B > 0);
    fromSlider_->setChecked(slider);
    // Following the slider, the box shows the field that flies.
    box(ApparatusEntry::Field)->showSi(slider ? host_.parameterSet().B : g.B);
    box(ApparatusEntry::Gap)->showSi(EntryValue(g, ApparatusEntry::Gap));
    box(ApparatusEntry::Radius)->showSi(EntryValue(g, ApparatusEntry::Radius));
    showing_ = false;
    // After showing_ is lowered, because openChoice() refreshes the followed field only when it is
    // down, and after the check box is set, because the field box's state depends on it.
    openChoice();
}

void ApparatusControls::openChoice() {
    // Following the slider, the box shows the field that flies: the slider
    // may have moved since the choice was last shown.
    if (!(host_.generator().B > 0) && !showing_) {
        showing_ = true;
        box(ApparatusEntry::Field)->showSi(host_.parameterSet().B);
        showing_ = false;
    }
    const bool open = host_.choiceOpen();
    if (open && toSlider_) {
        // Cleared before the call: fieldToSlider() ends in showChoice(), which comes back here. If
        // the lab's field had to be kept, a flag still set would make the two call each other
        // without end.
        toSlider_ = false;
        fieldToSlider();
    }
    fromSlider_->setEnabled(open);
    // While the slider sets the field, the box only displays it and cannot be typed in.
    box(ApparatusEntry::Field)->setEnabled(open && !fromSlider_->isChecked());
    box(ApparatusEntry::Gap)->setEnabled(open);
    box(ApparatusEntry::Radius)->setEnabled(open);
}

void ApparatusControls::fieldToSlider() {
    // Already following the slider, so there is nothing to change or to remember.
    if (!(host_.generator().B > 0)) return;
    if (!host_.choiceOpen()) {
        // The choice cannot be changed now. openChoice() finds the flag the next time it runs with
        // the choice open and calls back here.
        toSlider_ = true;
        return;
    }
    const GeneratorChoice g = WithEntry(host_.generator(), ApparatusEntry::Field, 0);
    // An apparatus the slider's fields cannot fly keeps the lab's.
    if (CheckLabApparatus(host_.choice(), g) == EntryRefusal::None) host_.setGenerator(g);
    showChoice();
}

// Tries the entry on a copy of the host's generator choice, so asking changes nothing. An empty
// string means it can fly, and take() relies on that.
QString ApparatusControls::reason(ApparatusEntry entry, float value) const {
    switch (CheckLabApparatus(host_.choice(), WithEntry(host_.generator(), entry, value))) {
    case EntryRefusal::None: return {};
    case EntryRefusal::StartsBeyondDees:
        return tr("At %1 V the particle would start outside the dees: the field is too weak or the dees too small.")
            .arg(QLocale().toString(qlonglong(std::lround(host_.choice().U))));
    case EntryRefusal::FasterThanLight:
        return tr("The particle would leave the dees at the speed of light or faster: choose relativity, a "
                  "weaker field or smaller dees.");
    case EntryRefusal::TooManySteps: return tr("The run would take more steps than a run may.");
    // These share the general sentence below: fixup() words a bad number or a value out of range
    // itself, before an entry gets this far.
    case EntryRefusal::NotANumber:
    case EntryRefusal::BelowRange:
    case EntryRefusal::AboveRange:
    case EntryRefusal::CannotFly: break;
    }
    return tr("This apparatus cannot be flown.");
}

// Reached with the box already showing the new value, so success needs no showChoice(). On failure
// the box must be put back from the host.
void ApparatusControls::take(ApparatusEntry entry, float value) {
    EntryBox* entered = box(entry);
    const QString why = reason(entry, value);
    if (why.isEmpty() && host_.setGenerator(WithEntry(host_.generator(), entry, value))) {
        accept();
        Announce(host_.mainWindow(), Taken(entry, value));
        return;
    }
    const GeneratorChoice& g = host_.generator();
    // When the slider sets the field, the generator choice holds no field to name, so the one that
    // flies is quoted from the parameter set. This happens when unticking the check box is
    // refused.
    const float kept = entry == ApparatusEntry::Field && !(g.B > 0) ? host_.parameterSet().B : EntryValue(g, entry);
    // An empty reason here means that the apparatus could fly but the host did not accept it, so
    // the user is told to wait rather than that the value is bad.
    refuse(entered, (why.isEmpty() ? tr("The apparatus waits until the run has ended.") : why) +
                        QLatin1Char(' ') + entered->stays(kept));
    // Puts the old value back, and the check box too if unticking it led here. showing_ keeps this
    // from coming back as a new entry.
    showChoice();
}

void ApparatusControls::fromSlider(bool on) {
    if (on) {
        const GeneratorChoice g = WithEntry(host_.generator(), ApparatusEntry::Field, 0);
        const QString why = CheckLabApparatus(host_.choice(), g) == EntryRefusal::None
                                ? QString()
                                : tr("The slider's fields cannot fly this apparatus; the field stays the lab's.");
        // The host is asked only for an apparatus that passed the check. Whatever the outcome,
        // showChoice() below sets the check box to what the host now holds.
        if (why.isEmpty() && host_.setGenerator(g)) {
            accept();
            Announce(host_.mainWindow(), tr("Magnetic field B from the slider"));
        } else if (!why.isEmpty()) {
            refuse(box(ApparatusEntry::Field), why);
        }
        showChoice();
        return;
    }
    // The lab's own field, starting from the one that flies now.
    box(ApparatusEntry::Field)->setEnabled(host_.choiceOpen());
    take(ApparatusEntry::Field, host_.parameterSet().B);
}

// A refusal is shown, spoken and left as the box's description, so that a screen reader coming
// back to the box finds the reason there.
void ApparatusControls::refuse(EntryBox* entered, const QString& reason) {
    refused_->setText(reason);
    refused_->show();
    entered->setAccessibleDescription(SpokenFormulas::Spoken(reason));
    Announce(host_.mainWindow(), reason);
}

// All boxes share one refusal line, so all descriptions go with it: a radius taken after a refused
// gap must not leave the gap described by the old reason.
void ApparatusControls::accept() {
    refused_->hide();
    refused_->clear();
    for (EntryBox* b : boxes_) b->setAccessibleDescription(QString());
}

QString ApparatusControls::Taken(ApparatusEntry entry, float value) {
    const QLocale locale;
    switch (entry) {
    case ApparatusEntry::Field:
        // In hundredths, as typed, with no trailing zeros.
        return tr("Magnetic field B: %1 tesla").arg(locale.toString(std::round(value * 100.0) / 100, 'g', 4));
    case ApparatusEntry::Gap:
        // The count picks the plural form, while %1 is filled separately with the number as the
        // locale writes it: 0.002 m gives a count of 2 and the text "2".
        return tr("Gap d: %1 millimetres", nullptr, int(std::lround(value * 1000.0)))
            .arg(locale.toString(std::lround(value * 1000.0)));
    case ApparatusEntry::Radius:
        return tr("Dee radius R: %1 centimetres", nullptr, int(std::lround(value * 100.0)))
            .arg(locale.toString(std::lround(value * 100.0)));
    }
    return {};
}

}  // namespace helixar
