#include "lab_window.h"

#include "accessible_roles.h"
#include "announcer.h"
#include "apparatus.h"
#include "apparatus_controls.h"
#include "lab_apparatus.h"
#include "generator_controls.h"
#include "lab_host.h"
#include "lab_speech.h"
#include "language.h"
#include "readout.h"
#include "spoken_formulas.h"
#include "zoom.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFormLayout>
#include <QHideEvent>
#include <QShowEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace helixar {

ChartView::ChartView(Draw draw, QWidget* parent) : QWidget(parent), draw_(std::move(draw)) {
    setMinimumSize(280, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChartView::setScale(double scale) {
    scale_ = scale;
    setMinimumSize(int(std::lround(280 * scale)), int(std::lround(150 * scale)));
    update();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    texts_ = draw_(painter, QRectF(rect()), scale_);
}

// The gap voltage in whole volts, typed or stepped. A value that is not a
// number, lies outside the range or could not be flown is refused where it
// is typed, with the reason, and the last good value stays. Whether it can
// be flown is checked only once it is entered: the check flies the run, too
// slow for every key.
class VoltageBox : public QSpinBox {
public:
    using Check = std::function<QString(int)>;  // why a voltage cannot be flown, or empty
    using Refused = std::function<void(const QString&)>;

    using Taken = std::function<void()>;

    VoltageBox(Check check, Refused refused, Taken taken, QWidget* parent)
        : QSpinBox(parent), check_(std::move(check)), refused_(std::move(refused)), taken_(std::move(taken)) {
        // Heard as "5000 volts", not "5000 V".
        setProperty(kSpokenUnitsProperty, true);
        // Long enough for any way of writing a voltage; a long paste is cut
        // here rather than stretching the lab.
        lineEdit()->setMaxLength(24);
        // An entry equal to the value changes nothing, yet is taken.
        connect(this, &QSpinBox::editingFinished, this, [this] {
            if (!refusing_ && hasAcceptableInput()) taken_();
            refusing_ = false;
        });
    }

    QValidator::State validate(QString& text, int&) const override {
        bool number = false;
        const int volts = locale().toInt(bare(text), &number);
        if (number && volts >= minimum() && volts <= maximum()) return QValidator::Acceptable;
        return QValidator::Intermediate;
    }

    // Called with the text as typed when it was not taken.
    void fixup(QString& text) const override {
        const QString typed = bare(text);
        bool number = false;
        const int volts = locale().toInt(typed, &number);
        QString why;
        refusing_ = true;
        if (!number)
            why = LabWindow::tr("\u201c%1\u201d is not a whole number of volts.")
                      .arg(fontMetrics().elidedText(typed, Qt::ElideRight, 12 * fontMetrics().averageCharWidth()));
        else
            why =
                LabWindow::tr("%1 V lies outside %2 to %3 V.").arg(volts).arg(minimum()).arg(maximum());
        refused_(why + QLatin1Char(' ') + stays());
    }

    // An entered voltage that cannot be flown, once the box is back at the
    // last good value.
    void refuseEntered(const QString& why) {
        refusing_ = true;
        refused_(why + QLatin1Char(' ') + stays());
    }

    void stepBy(int steps) override {
        const int target = std::clamp(value() + steps * singleStep(), minimum(), maximum());
        const QString why = check_(target);
        if (!why.isEmpty()) {
            refused_(why + QLatin1Char(' ') + stays());
            return;
        }
        QSpinBox::stepBy(steps);
    }

private:
    QString bare(QString text) const {
        if (!suffix().isEmpty() && text.endsWith(suffix())) text.chop(suffix().size());
        return text.trimmed();
    }
    QString stays() const { return LabWindow::tr("The voltage stays %1 V.").arg(value()); }

    Check check_;
    Refused refused_;
    Taken taken_;
    // The entry just finishing was refused, and the box went back to its value.
    mutable bool refusing_ = false;
};

namespace {

constexpr Particle kChoices[] = {Particle::WindowProton, Particle::Proton, Particle::Deuteron,
                                 Particle::Alpha};

const char* ChoiceName(Particle particle) {
    switch (particle) {
    case Particle::WindowProton: return "particleWindowProton";
    case Particle::Proton: return "particleProton";
    case Particle::Deuteron: return "particleDeuteron";
    case Particle::Alpha: return "particleAlpha";
    }
    return "";
}

// Tab comes into the particles at the one chosen, also when it was chosen
// for the class (a preset, a refusal): Qt keeps the tab stop at the one
// last focused, which a screen reader then reads as "not selected".
void TabStopAtChecked(QButtonGroup& group) {
    for (QAbstractButton* b : group.buttons())
        b->setFocusPolicy(b->isChecked() ? Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus)
                                         : Qt::FocusPolicy(b->focusPolicy() & ~Qt::TabFocus));
}

QString ChoiceText(Particle particle) {
    switch (particle) {
    case Particle::WindowProton: return LabWindow::tr("Proton (the window's)");
    case Particle::Proton: return LabWindow::tr("Proton");
    case Particle::Deuteron: return LabWindow::tr("Deuteron");
    case Particle::Alpha: return LabWindow::tr("Alpha particle");
    }
    return {};
}

// The number rows: object name and caption.
constexpr struct {
    const char* name;
    const char* caption;
} kNumberRows[] = {
    {"passages", QT_TRANSLATE_NOOP("helixar::LabWindow", "Gap passages")},
    {"energy", QT_TRANSLATE_NOOP("helixar::LabWindow", "Kinetic energy")},
    {"edgeEnergy", QT_TRANSLATE_NOOP("helixar::LabWindow", "At the dees' edge")},
    {"radius", QT_TRANSLATE_NOOP("helixar::LabWindow", "Orbit radius")},
    {"halfTurn", QT_TRANSLATE_NOOP("helixar::LabWindow", "Last half-turn")},
    {"frequency", QT_TRANSLATE_NOOP("helixar::LabWindow", "Cyclotron frequency")},
    {"flightTime", QT_TRANSLATE_NOOP("helixar::LabWindow", "Flight time")},
    {"speed", QT_TRANSLATE_NOOP("helixar::LabWindow", "Speed")},
};

QString Energy(double keV) { return LabWindow::tr("%1 keV").arg(QLocale().toString(keV, 'f', 1)); }

QString Frequency(double hz) { return LabWindow::tr("%1 MHz").arg(QLocale().toString(hz / 1e6, 'f', 3)); }

QString FlightTime(double seconds) {
    return seconds < 1e-6 ? LabWindow::tr("%1 ns").arg(QLocale().toString(seconds * 1e9, 'f', 1))
                          : LabWindow::tr("%1 \u00b5s").arg(QLocale().toString(seconds * 1e6, 'f', 3));
}

// The row texts of the numbers, in the order of kNumberRows.
QStringList NumberTexts(const LabNumbers& n) {
    const QLocale locale;
    const QString ideal = locale.toString(n.idealHalfTurnNs, 'f', 1);
    return {
        locale.toString(n.passages),
        Energy(n.energyKeV),
        // A formula, the same in every language.
        QStringLiteral("%1 = %2").arg(Energy(n.edgeKeV), QString::fromUtf8(EdgeFormulaText(n.edgeFormula))),
        LabWindow::tr("%1 cm").arg(locale.toString(100 * n.radius, 'f', 2)),
        n.lastHalfTurnNs ? LabWindow::tr("%1 ns (ideal %2 ns)")
                               .arg(locale.toString(*n.lastHalfTurnNs, 'f', 1), ideal)
                         : LabWindow::tr("\u2013 (ideal %1 ns)").arg(ideal),
        Frequency(n.frequency),
        FlightTime(n.flightTime),
        LabWindow::tr("%1 m/s (%2 c)")
            .arg(locale.toString(n.speed, 'f', 0), locale.toString(n.speed / kSpeedOfLight, 'f', 4)),
    };
}


// Why a choice cannot be flown in the lab's apparatus, in words.
QString LabReason(const ApparatusChoice& choice, const GeneratorChoice& g) {
    switch (CheckLabApparatus(choice, g)) {
    case EntryRefusal::None: return {};
    case EntryRefusal::StartsBeyondDees:
        return LabWindow::tr("At %1 V the particle would start outside the dees of this apparatus.")
            .arg(double(choice.U), 0, 'f', 0);
    case EntryRefusal::TooManySteps:
        return LabWindow::tr("At %1 V the run would take more steps than a run may.")
            .arg(double(choice.U), 0, 'f', 0);
    case EntryRefusal::FasterThanLight:
        return LabWindow::tr("The particle would leave the dees at the speed of light or faster.");
    case EntryRefusal::NotANumber:
    case EntryRefusal::BelowRange:
    case EntryRefusal::AboveRange:
    case EntryRefusal::CannotFly: break;
    }
    return LabWindow::tr("This apparatus cannot be flown.");
}

// Why a choice cannot be flown at every position of the slider, in words;
// in an apparatus of the lab's own, there.
QString Reason(const ApparatusChoice& choice, const GeneratorChoice& g) {
    if (g.B > 0 || g.d > 0 || g.R > 0) return LabReason(choice, g);
    const ApparatusFault fault = CheckChoice(choice);
    switch (fault) {
    case ApparatusFault::None: return {};
    case ApparatusFault::StartsBeyondDees:
        return LabWindow::tr(
                   "At %1 V the %2 would start outside the dees at the weakest field; at most %3 V.")
            .arg(double(choice.U), 0, 'f', 0)
            .arg(ParticleName(choice.particle))
            .arg(MostVoltage(choice.particle, LabWindow::kLeastVoltage, LabWindow::kMostVoltage));
    case ApparatusFault::TooManySteps:
        return LabWindow::tr("At %1 V the run would take more steps than a run may.")
            .arg(double(choice.U), 0, 'f', 0);
    case ApparatusFault::GapNotNarrower:
    case ApparatusFault::FasterThanLight:
    case ApparatusFault::GapFieldTooStrong: break;
    }
    return LabWindow::tr("This apparatus cannot be flown.");
}


}  // namespace

LabWindow::LabWindow(LabHost& host, Zoom& zoom) : QWidget(&host.mainWindow()), form_(host), zoom_(zoom) {
    setObjectName(QStringLiteral("labWindow"));
    // Part of the window only once it is opened.
    hide();
    setAutoFillBackground(true);

    auto* whole = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("labTitle"));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("closeLab"));
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &LabWindow::closeLab);
    heading->addWidget(title_, 1);
    heading->addWidget(close_);
    whole->addLayout(heading);
    auto* columns = new QHBoxLayout;
    whole->addLayout(columns, 1);
    auto* left = new QVBoxLayout;
    columns->addLayout(left);

    particleBox_ = new QGroupBox(this);
    particleBox_->setObjectName(QStringLiteral("particleBox"));
    auto* particleLayout = new QGridLayout(particleBox_);
    particles_ = new QButtonGroup(this);
    // The window's proton on a row of its own, the others side by side.
    int place = -1;
    for (const Particle particle : kChoices) {
        auto* button = new QRadioButton(particleBox_);
        button->setObjectName(QString::fromLatin1(ChoiceName(particle)));
        particles_->addButton(button, int(particle));
        if (place < 0)
            particleLayout->addWidget(button, 0, 0, 1, 3);
        else
            particleLayout->addWidget(button, 1, place);
        ++place;
    }
    particleNote_ = new QLabel(particleBox_);
    particleNote_->setObjectName(QStringLiteral("particleNote"));
    particleNote_->setWordWrap(true);
    particleLayout->addWidget(particleNote_, 2, 0, 1, 3);
    particles_->button(int(form_.choice().particle))->setChecked(true);
    TabStopAtChecked(*particles_);
    // Toggled, not clicked: a screen reader's action toggles the button.
    connect(particles_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked) return;
        TabStopAtChecked(*particles_);
        chooseParticle(id);
    });
    left->addWidget(particleBox_);

    auto* voltageRow = new QFormLayout;
    voltage_ = new VoltageBox(
        [this](int volts) {
            return Reason({Particle(particles_->checkedId()), float(volts)}, form_.generator());
        },
        [this](const QString& why) { refuse(why); },
        [this] {
            if (voltage_->value() == int(form_.choice().U)) accept();
        },
        this);
    voltage_->setObjectName(QStringLiteral("voltage"));
    voltage_->setRange(kLeastVoltage, kMostVoltage);
    voltage_->setSingleStep(500);
    voltage_->setKeyboardTracking(false);
    voltage_->setValue(int(form_.choice().U));
    voltageLabel_ = new QLabel(this);
    voltageLabel_->setBuddy(voltage_);
    voltageRow->addRow(voltageLabel_, voltage_);
    connect(voltage_, &QSpinBox::valueChanged, this, &LabWindow::chooseVoltage);
    left->addLayout(voltageRow);
    refused_ = new QLabel(this);
    refused_->setObjectName(QStringLiteral("voltageRefused"));
    refused_->setWordWrap(true);
    refused_->hide();
    left->addWidget(refused_);
    apparatus_ = new ApparatusControls(form_, this);
    left->addWidget(apparatus_);
    auto* generator = new GeneratorControls(form_, this);
    // A preset's particle, voltage and apparatus, shown as chosen.
    connect(generator, &GeneratorControls::choiceSet, this, [this] {
        particles_->button(int(form_.choice().particle))->setChecked(true);
        voltage_->setValue(int(form_.choice().U));
        apparatus_->showChoice();
    });

    numbersBox_ = new QGroupBox(this);
    numbersBox_->setObjectName(QStringLiteral("numbersBox"));
    // A grid, not a form: its captions may take two lines.
    auto* numbers = new QGridLayout(numbersBox_);
    buildNumbers(numbers);
    edgeNote_ = new QLabel(numbersBox_);
    edgeNote_->setObjectName(QStringLiteral("edgeNote"));
    edgeNote_->setWordWrap(true);
    numbers->addWidget(edgeNote_, numbers->rowCount(), 0, 1, 2);
    left->addWidget(numbersBox_);
    left->addStretch();

    clear_ = new QPushButton(this);
    clear_->setObjectName(QStringLiteral("clearRuns"));
    exportTable_ = new QPushButton(this);
    exportTable_->setObjectName(QStringLiteral("exportTable"));
    exportFigure_ = new QPushButton(this);
    exportFigure_->setObjectName(QStringLiteral("exportFigure"));
    auto* exports = new QHBoxLayout;
    for (QPushButton* b : {clear_, exportTable_, exportFigure_}) b->setAutoDefault(false);
    exports->addWidget(exportTable_);
    exports->addWidget(exportFigure_);

    exportTable_->setEnabled(false);
    exportFigure_->setEnabled(false);
    connect(clear_, &QPushButton::clicked, this, [this] {
        record_.clearKept();
        showEarlierRuns();
    });
    connect(exportTable_, &QPushButton::clicked, this, [this] { exportAs(false); });
    connect(exportFigure_, &QPushButton::clicked, this, [this] { exportAs(true); });

    // The charts and the generator share the panel's right side, a page each.
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("labPages"));
    pages->setUsesScrollButtons(false);
    auto* chartsPage = new QWidget(pages);
    auto* charts = new QVBoxLayout(chartsPage);
    charts->setContentsMargins(0, 0, 0, 0);
    pages->addTab(chartsPage, QString());
    // A lab squeezed into a small screen scrolls the generator's page
    // rather than crushing its boxes below a readable height.
    auto* generatorPage = new QScrollArea(pages);
    generatorPage->setObjectName(QStringLiteral("generatorPage"));
    generatorPage->setWidgetResizable(true);
    generatorPage->setFrameShape(QFrame::NoFrame);
    generatorPage->setFocusPolicy(Qt::NoFocus);
    generatorPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // As wide as the page, however narrow the lab: its captions wrap.
    generatorPage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    generator->setSizePolicy(QSizePolicy::Ignored, generator->sizePolicy().verticalPolicy());
    generatorPage->setWidget(generator);
    generatorPage->viewport()->setAutoFillBackground(false);
    generator->setAutoFillBackground(false);
    pages->addTab(generatorPage, QString());
    Retranslate(pages, [pages] {
        pages->setTabText(0, tr("Charts"));
        pages->setTabText(1, tr("Generator"));
        // The tab bar's own buttons, never shown here, named in the language too.
        for (QWidget* b : pages->findChildren<QWidget*>(QStringLiteral("ScrollLeftButton")))
            b->setAccessibleName(tr("Scroll the pages left"));
        for (QWidget* b : pages->findChildren<QWidget*>(QStringLiteral("ScrollRightButton")))
            b->setAccessibleName(tr("Scroll the pages right"));
    });
    columns->addWidget(pages, 1);
    using Panel = std::vector<PanelText> (*)(QPainter&, QRectF, const ChartSeries&,
                                             std::span<const ChartSeries>, double, const QLocale&);
    const auto chart = [this](Panel panel, const char* name) {
        auto* view = new ChartView(
            [this, panel](QPainter& painter, QRectF frame, double scale) {
                return panel(painter, frame, latest_, earlier_, scale, QLocale());
            },
            this);
        view->setObjectName(QString::fromLatin1(name));
        return view;
    };
    energy_ = chart(&DrawEnergyPanel, "energyChart");
    halfTurns_ = chart(&DrawHalfTurnPanel, "halfTurnChart");
    charts->addWidget(energy_);
    charts->addWidget(halfTurns_);
    // A real cyclotron's run adds its generator's phase and voltage.
    phase_ = chart(&DrawPhasePanel, "phaseChart");
    voltageChart_ = new ChartView(
        [this](QPainter& painter, QRectF frame, double scale) {
            return DrawVoltagePanel(painter, frame, strip_, scale, QLocale());
        },
        this);
    voltageChart_->setObjectName(QStringLiteral("voltageChart"));
    // On a page of their own, shown only for such a run.
    auto* generatorCharts = new QWidget(pages);
    generatorCharts->setObjectName(QStringLiteral("generatorCharts"));
    auto* phaseAndVoltage = new QVBoxLayout(generatorCharts);
    phaseAndVoltage->setContentsMargins(0, 0, 0, 0);
    phaseAndVoltage->addWidget(phase_, 3);
    phaseAndVoltage->addWidget(voltageChart_, 2);
    pages->addTab(generatorCharts, QString());
    pages->setTabVisible(kGeneratorChartsPage, false);
    // Qt's arrow keys pass over disabled tabs only, not hidden ones.
    pages->setTabEnabled(kGeneratorChartsPage, false);
    pages_ = pages;
    legend_ = new QLabel(this);
    legend_->setObjectName(QStringLiteral("earlierRuns"));
    legend_->setTextFormat(Qt::RichText);
    legend_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The kept runs' table and the commands across the whole lab, under
    // the numbers and the charts.
    whole->addWidget(legend_);
    exports->addStretch();
    exports->addWidget(clear_);
    whole->addLayout(exports);
    layouts_ = {whole, heading, columns, left, charts, phaseAndVoltage, exports, particleLayout, voltageRow, numbers};

    latest_.p = form_.parameterSet();
    // Heard before anything is named: a control's reading is made once.
    HearLab(*this, form_.mainWindow());
    connect(&zoom_, &Zoom::changed, this, [this] { setZoom(zoom_.factor()); });
    setZoom(zoom_.factor());
    Retranslate(this, [this] { showTexts(); });
    openChoice();
    form_.watch().add(*this);
    // Opened during a run, the lab shows it at once.
    if (const std::optional<RunView> run = form_.watch().shown()) {
        record_.follow(*run);
        follow(*run);
    }
}

LabWindow::~LabWindow() { form_.watch().remove(*this); }

void LabWindow::buildNumbers(QGridLayout* grid) {
    for (const auto& row : kNumberRows) {
        auto* value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(row.name));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The relativistic formula is longer than the numbers' room.
        if (std::string_view(row.name) == "edgeEnergy") value->setWordWrap(true);
        auto* caption = new QLabel(this);
        // A long caption takes two lines rather than the numbers' room.
        caption->setWordWrap(true);
        const int at = grid->rowCount();
        grid->addWidget(caption, at, 0);
        grid->addWidget(value, at, 1);
        numbers_.push_back({caption, value, row.caption});
    }
}

void LabWindow::showTexts() {
    setWindowTitle(tr("Helixar lab"));
    title_->setText(tr("Helixar lab"));
    setAccessibleName(tr("Helixar lab"));
    close_->setText(tr("Close the lab"));
    particleBox_->setTitle(tr("Particle"));
    for (const Particle particle : kChoices) particles_->button(int(particle))->setText(ChoiceText(particle));
    particleNote_->setText(
        tr("The window's proton flies with the charge-to-mass ratio of the design, 95 659 000 C/kg; "
           "the other particles with CODATA 2018's values."));
    voltageLabel_->setText(tr("Dee voltage U:"));
    voltage_->setSuffix(tr(" V"));
    voltage_->setAccessibleName(tr("Dee voltage U"));
    // A refusal stated in the old language is no longer news.
    refused_->hide();
    voltage_->setAccessibleDescription(QString());
    numbersBox_->setTitle(tr("The run"));
    // As wide as the widest number from the start, so that nothing is laid
    // out again while they change.
    LabNumbers widest{.passages = 8888,
                      .energyKeV = 8888.8,
                      .radius = 0.8888,
                      .lastHalfTurnNs = 8888.8,
                      .idealHalfTurnNs = 8888.8,
                      .frequency = 88.888e6,
                      .flightTime = 88.888e-6,
                      .speed = 8888888,
                      .edgeKeV = 8888.8};
    int width = 0;
    for (const QString& text : NumberTexts(widest))
        width = std::max(width, numbers_.front().value->fontMetrics().horizontalAdvance(text));
    for (Number& n : numbers_) {
        n.caption->setText(tr("%1:").arg(tr(n.text)));
        n.value->setAccessibleDescription(tr(n.text));
        n.value->setMinimumWidth(width);
    }
    clear_->setText(tr("Clear earlier runs"));
    exportTable_->setText(tr("Export table\u2026"));
    exportFigure_->setText(tr("Export figure\u2026"));
    energy_->setAccessibleName(tr("Energy after each gap passage"));
    halfTurns_->setAccessibleName(tr("Time of each half-turn"));
    pages_->setTabText(kGeneratorChartsPage, tr("Phase and voltage"));
    phase_->setAccessibleName(tr("Generator phase at each passage"));
    voltageChart_->setAccessibleName(tr("Generator voltage U(t)"));
    showNumbers();
    showEarlierRuns();
    energy_->update();
    halfTurns_->update();
    phase_->update();
    voltageChart_->update();
}

void LabWindow::showNumbers() {
    QStringList texts;
    if (numbersShown_)
        texts = NumberTexts(*numbersShown_);
    else
        for (std::size_t i = 0; i < numbers_.size(); ++i) texts << tr("\u2013");
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        QLabel* value = numbers_[i].value;
        // Heard by its number, its caption the description: each once, the
        // name the text with its units in words ("15.0 kiloelectronvolts").
        if (value->text() == texts[qsizetype(i)]) continue;
        value->setText(texts[qsizetype(i)]);
        value->setAccessibleName(SpokenFormulas::Spoken(texts[qsizetype(i)]));
    }
    // Why a run ends below the energy of an arc as wide as the dees.
    QString note;
    // The generator says how a real cyclotron's run ended otherwise.
    if (numbersShown_ && record_.endedBelowEdge() && numbersShown_->passages > 0) {
        const QLocale locale;
        note = tr("It left from its last arc at r = %1 cm, inside R = %2 cm, so with less energy.")
                   .arg(locale.toString(100 * numbersShown_->radius, 'f',
                                        LabRecord::LastArcDecimals(100 * numbersShown_->radius,
                                                                   100 * numbersShown_->deeRadius)),
                        locale.toString(100 * numbersShown_->deeRadius, 'f', 0));
    }
    edgeNote_->setText(note);
    edgeNote_->setVisible(!note.isEmpty());
}

void LabWindow::showSeries(const RunView& run) {
    ChartSeries series = SeriesOf(run.passages);
    const bool energyChanged = series.energyKeV != latest_.energyKeV;
    const bool halfTurnsChanged = series.halfTurnNs != latest_.halfTurnNs;
    latest_.energyKeV = std::move(series.energyKeV);
    latest_.halfTurnNs = std::move(series.halfTurnNs);
    if (energyChanged) energy_->update();
    if (halfTurnsChanged) halfTurns_->update();
    if (!run.cyclotron) return;
    std::vector<double> phases = PhasesOf(run.cyclotron->Passages());
    if (phases != latest_.phaseDeg) {
        latest_.phaseDeg = std::move(phases);
        phase_->update();
    }
    strip_ = VoltageStripOf(run.p, run.cyclotron->Settings(), run.cyclotron->Passages(), run.cyclotron->State().t);
    voltageChart_->update();
}

void LabWindow::describeCharts(const RunView& run) {
    DescribeCharts(*energy_, *halfTurns_, run.passages);
    if (run.cyclotron) DescribeGeneratorCharts(*phase_, *voltageChart_, *run.cyclotron, run.p);
}

void LabWindow::showEarlierRuns() {
    earlier_.clear();
    QString rows;
    QStringList plain;
    const QLocale locale;
    for (const KeptRun& k : record_.kept().runs()) {
        ChartSeries series;
        series.p = k.p;
        series.charge = k.charge;
        series.energyKeV = k.energyKeV;
        series.halfTurnNs = k.halfTurnNs;
        series.withGenerator = k.generator.has_value();
        series.phaseDeg = k.phaseDeg;
        series.label = ApparatusLabel(k.p, k.particle);
        series.mark = k.mark;
        const QStringList cells{locale.toString(k.numbers.passages), Energy(k.numbers.energyKeV),
                                Frequency(k.numbers.frequency), FlightTime(k.numbers.flightTime)};
        rows += QStringLiteral("<tr><td style=\"color:%1\">%2</td><td>%3</td>")
                    .arg(EarlierRunColour(std::size_t(k.mark)).name(), EarlierRunMarker(std::size_t(k.mark)),
                         series.label.toHtmlEscaped());
        for (const QString& cell : cells) rows += QStringLiteral("<td align=\"right\">%1</td>").arg(cell);
        rows += QStringLiteral("</tr>");
        plain << (k.numbers.passages == 1
                      ? tr("%1: 1 passage, %2, %3, %4").arg(series.label, cells[1], cells[2], cells[3])
                      : tr("%1: %2 passages, %3, %4, %5", nullptr, k.numbers.passages)
                            .arg(series.label, cells[0], cells[1], cells[2], cells[3]));
        earlier_.push_back(std::move(series));
    }
    QString head = QStringLiteral("<tr><th></th><th align=\"left\">%1</th>").arg(tr("Earlier runs"));
    for (const QString& h : {tr("Passages"), tr("Energy"), tr("Frequency"), tr("Flight time")})
        head += QStringLiteral("<th align=\"right\">%1</th>").arg(h);
    legend_->setText(rows.isEmpty() ? QString()
                                    : QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">") + head +
                                          QStringLiteral("</tr>") + rows + QStringLiteral("</table>"));
    // Heard with the units in words: "87.7 kiloelectronvolts, 15.3 microseconds".
    legend_->setAccessibleName(plain.isEmpty() ? tr("No earlier runs")
                                               : SpokenFormulas::Spoken(
                                                     tr("Earlier runs: %1").arg(plain.join(QStringLiteral("; ")))));
    energy_->update();
    halfTurns_->update();
    phase_->update();
}

void LabWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) zoom_.panelShown();
}

void LabWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous() || !isHidden()) return;
    zoom_.panelShown();
}

void LabWindow::open() {
    focusBefore_ = QApplication::focusWidget();
    show();
    // The keyboard, and a screen reader, go into the lab; it is named after
    // the focus has moved, which would cut it short.
    if (QAbstractButton* chosen = particles_->checkedButton(); chosen && chosen->isEnabled())
        chosen->setFocus(Qt::OtherFocusReason);
    else
        close_->setFocus(Qt::OtherFocusReason);
    Announce(form_.mainWindow(), accessibleName());
}

void LabWindow::closeLab() {
    // Closed with the focus in it, the focus goes back where it was, or to
    // the picture, where a class's keys work.
    if (isAncestorOf(QApplication::focusWidget())) {
        QWidget* back = focusBefore_ && !isAncestorOf(focusBefore_) && focusBefore_->isEnabled()
                            ? focusBefore_.data()
                            : form_.mainWindow().findChild<QWidget*>(QStringLiteral("Picture1"));
        if (back) back->setFocus(Qt::OtherFocusReason);
    }
    hide();
    apparatus_->fieldToSlider();
    // Heard, too, when the focus stays where it was: closed by the key L.
    Announce(form_.mainWindow(), tr("Lab closed"));
}

void LabWindow::setZoom(double factor) {
    QFont base = font();
    base.setPointSizeF(kTextPoints * factor);
    setFont(base);
    // The numbers as large as the window's buttons' captions.
    QFont numbers = base;
    numbers.setPointSizeF(kNumberPoints * factor);
    for (Number& n : numbers_) n.value->setFont(numbers);
    QFont heading = base;
    heading.setBold(true);
    title_->setFont(heading);
    const int spacing = int(std::lround(6 * factor));
    for (QLayout* layout : layouts_) {
        layout->setSpacing(spacing);
        if (layout != layouts_.front() && layout->parentWidget() == this) continue;
        layout->setContentsMargins(spacing, spacing, spacing, spacing);
    }
    for (ChartView* view : {energy_, halfTurns_, phase_, voltageChart_}) view->setScale(factor);
    showTexts();
}

void LabWindow::follow(const RunView& run) {
    latest_ = ChartSeries{};
    latest_.p = run.p;
    latest_.charge = run.passages.charge();
    latest_.label = ApparatusLabel(run.p, run.particle);
    latest_.withGenerator = run.cyclotron != nullptr;
    strip_ = VoltageStrip{};
    pages_->setTabVisible(kGeneratorChartsPage, latest_.withGenerator);
    pages_->setTabEnabled(kGeneratorChartsPage, latest_.withGenerator);
    shown_.invalidate();
    numbersShown_ = record_.numbers();  // taken from this run just now
    showNumbers();
    showSeries(run);
    describeCharts(run);
    energy_->update();
    halfTurns_->update();
}

void LabWindow::runStarted(const RunView& run) {
    const long kept = record_.kept().keptSoFar();
    record_.runStarted(run);
    if (record_.kept().keptSoFar() != kept) showEarlierRuns();
    follow(run);
    openChoice();
}

void LabWindow::framePresented(const RunView& run) {
    record_.framePresented(run);
    if (run.depth != record_.followed() || !isVisible()) return;
    // Numbers that change faster than this cannot be read, and every
    // update costs the screen a second window's frame; a paused run's are
    // shown as they are.
    if (!form_.pace().paused() && shown_.isValid() && shown_.elapsed() < kShowEveryMs) return;
    shown_.start();
    numbersShown_ = record_.numbers();  // taken from this frame just now
    showNumbers();
    showSeries(run);
}

void LabWindow::runEnded(const RunView& run, RunEnd how) {
    const bool followed = run.depth == record_.followed();
    record_.runEnded(run, how);
    if (followed) {
        numbersShown_ = NumbersOf(run);
        showNumbers();
        showSeries(run);
        describeCharts(run);
        const bool finished = record_.finished().has_value();
        exportTable_->setEnabled(finished);
        exportFigure_->setEnabled(finished);
    }
    openChoice();
}

void LabWindow::openChoice() {
    const bool open = form_.choiceOpen();
    for (QAbstractButton* b : particles_->buttons()) b->setEnabled(open);
    voltage_->setEnabled(open);
    apparatus_->openChoice();
    // A voltage entered while the run went on is taken now.
    if (open && typedVolts_) {
        const int volts = *typedVolts_;
        typedVolts_.reset();
        chooseVoltage(volts);
    }
}

void LabWindow::chooseParticle(int id) {
    const ApparatusChoice choice{Particle(id), form_.choice().U};
    const QString why = Reason(choice, form_.generator());
    if (why.isEmpty() && form_.setChoice(choice)) {
        accept();
        // Before any run the charts' ideal lines are the choice's; a run's
        // stay its own.
        if (!record_.finished() && record_.followed() == 0) latest_.p = form_.parameterSet();
        energy_->update();
        halfTurns_->update();
        return;
    }
    const QSignalBlocker blocker(particles_);
    particles_->button(int(form_.choice().particle))->setChecked(true);
    TabStopAtChecked(*particles_);
    refuse(why.isEmpty() ? tr("The choice waits until the run has ended.") : why);
}

void LabWindow::chooseVoltage(int volts) {
    const ApparatusChoice choice{form_.choice().particle, float(volts)};
    const QString why = Reason(choice, form_.generator());
    if (why.isEmpty() && form_.setChoice(choice)) {
        accept();
        Announce(form_.mainWindow(), LabSpeech::VoltageTaken(volts));
        if (!record_.finished() && record_.followed() == 0) latest_.p = form_.parameterSet();
        energy_->update();
        return;
    }
    if (why.isEmpty()) {
        // Typed before RUN and entered only once the run had begun: kept
        // in the box, and taken when the run has ended.
        typedVolts_ = volts;
        refuse(tr("This run flies %1 V; the %2 V entered is taken when it has ended.")
                   .arg(PlainNumber(form_.choice().U, QLocale()), PlainNumber(float(volts), QLocale())));
        return;
    }
    const QSignalBlocker blocker(voltage_);
    voltage_->setValue(int(form_.choice().U));
    voltage_->refuseEntered(why);
}

void LabWindow::refuse(const QString& reason) {
    refused_->setText(reason);
    refused_->show();
    voltage_->setAccessibleDescription(SpokenFormulas::Spoken(reason));
    Announce(form_.mainWindow(), reason);
}

void LabWindow::accept() {
    refused_->hide();
    refused_->clear();
    voltage_->setAccessibleDescription(QString());
}

QString LabWindow::ExportName(const FinishedRun& run, const QString& suffix) {
    return QString::fromStdString(helixar::ExportName(run, suffix.toStdString()));
}

void LabWindow::exportAs(bool figure) {
    const std::optional<FinishedRun>& finished = record_.finished();
    if (!finished) return;
    if (!dialog_) {
        dialog_ = new QFileDialog(this);
        dialog_->setObjectName(QStringLiteral("exportDialog"));
        dialog_->setAcceptMode(QFileDialog::AcceptSave);
        dialog_->setFileMode(QFileDialog::AnyFile);
        // Not modal: a run goes on, and STOP works, while it is open.
        dialog_->setWindowModality(Qt::NonModal);
        connect(dialog_, &QFileDialog::filterSelected, dialog_, [this](const QString& filter) {
            const QString suffix =
                filter.contains(QLatin1String("*.png")) ? QStringLiteral("png") : QStringLiteral("svg");
            dialog_->setDefaultSuffix(suffix);
            if (record_.finished()) dialog_->selectFile(ExportName(*record_.finished(), suffix));
        });
    }
    dialog_->disconnect(this);
    if (figure) {
        dialog_->setWindowTitle(tr("Export the figure"));
        dialog_->setNameFilters({tr("SVG figure (*.svg)"), tr("PNG image (*.png)")});
        dialog_->setDefaultSuffix(QStringLiteral("svg"));
        dialog_->selectFile(ExportName(*finished, QStringLiteral("svg")));
    } else {
        dialog_->setWindowTitle(tr("Export the passage table"));
        dialog_->setNameFilters({tr("CSV table (*.csv)")});
        dialog_->setDefaultSuffix(QStringLiteral("csv"));
        dialog_->selectFile(ExportName(*finished, QStringLiteral("csv")));
    }
    connect(dialog_, &QFileDialog::fileSelected, this, [this, figure](const QString& file) {
        const SaveResult result =
            figure ? ExportFigure(file, *record_.finished()) : ExportTable(file, *record_.finished(), record_.kept());
        // The file's name said as it is written: its "0.10T" is no formula.
        if (auto* announcer = form_.mainWindow().findChild<Announcer*>(); announcer && result.ok)
            announcer->say(LabSpeech::Exported(result.fileName, figure));
        exported(result);
    });
    // Back to the button that opened it, not to the main window.
    connect(dialog_, &QDialog::finished, this, [this, figure] {
        activateWindow();
        (figure ? exportFigure_ : exportTable_)->setFocus();
    });
    dialog_->show();
    dialog_->raise();
}

void LabWindow::exported(const SaveResult& result) {
    if (result.ok) return;
    if (!failure_) {
        failure_ =
            new QMessageBox(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Ok, this);
        failure_->setObjectName(QStringLiteral("exportFailed"));
        failure_->setWindowModality(Qt::NonModal);
    }
    failure_->setText(tr("The file %1 could not be written.\n\n%2").arg(result.fileName, result.reason));
    failure_->show();
    failure_->raise();
}

}  // namespace helixar
