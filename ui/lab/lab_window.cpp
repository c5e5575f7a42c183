#include "lab_window.h"

#include "apparatus.h"
#include "focus_ring.h"
#include "form1.h"
#include "lab_speech.h"
#include "spoken_formulas.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace helixar {

// Paints one chart panel of the lab's runs.
class ChartView : public QWidget {
public:
    using Draw = std::function<void(QPainter&, QRectF)>;
    ChartView(Draw draw, QWidget* parent) : QWidget(parent), draw_(std::move(draw)) {
        setMinimumSize(320, 220);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        draw_(painter, QRectF(rect()));
    }

private:
    Draw draw_;
};

// The gap voltage in whole volts, typed or stepped. A value that is not a
// number, lies outside the range or could not be flown is refused where it
// is typed, with the reason, and the last good value stays.
class VoltageBox : public QSpinBox {
public:
    using Check = std::function<QString(int)>;  // why a voltage cannot be flown, or empty
    using Refused = std::function<void(const QString&)>;

    VoltageBox(Check check, Refused refused, QWidget* parent)
        : QSpinBox(parent), check_(std::move(check)), refused_(std::move(refused)) {}

    QValidator::State validate(QString& text, int&) const override {
        bool number = false;
        const int volts = locale().toInt(bare(text), &number);
        if (number && volts >= minimum() && volts <= maximum() && check_(volts).isEmpty())
            return QValidator::Acceptable;
        return QValidator::Intermediate;
    }

    // Called with the text as typed when it was not taken.
    void fixup(QString& text) const override {
        const QString typed = bare(text);
        bool number = false;
        const int volts = locale().toInt(typed, &number);
        QString why;
        if (!number)
            why = LabWindow::tr("\u201c%1\u201d is not a whole number of volts.").arg(typed);
        else if (volts < minimum() || volts > maximum())
            why =
                LabWindow::tr("%1 V lies outside %2 to %3 V.").arg(volts).arg(minimum()).arg(maximum());
        else
            why = check_(volts);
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

QString ChoiceText(Particle particle) {
    switch (particle) {
    case Particle::WindowProton: return LabWindow::tr("Proton (the window's)");
    case Particle::Proton: return LabWindow::tr("Proton");
    case Particle::Deuteron: return LabWindow::tr("Deuteron");
    case Particle::Alpha: return LabWindow::tr("Alpha particle");
    }
    return {};
}

// Why a choice cannot be flown at every position of the slider, in words.
QString Reason(const ApparatusChoice& choice) {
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

enum NumberRow { Passages, Energy, Radius, HalfTurn, Frequency, FlightTime, Speed };

}  // namespace

LabWindow::LabWindow(Form1& form) : QWidget(&form, Qt::Tool), form_(form) {
    setObjectName(QStringLiteral("labWindow"));
    setWindowTitle(tr("Helixar lab"));
    QFont font = this->font();
    font.setPointSizeF(std::max(font.pointSizeF(), 11.0));
    setFont(font);

    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    columns->addLayout(left);

    auto* particleBox = new QGroupBox(tr("Particle"), this);
    particleBox->setObjectName(QStringLiteral("particleBox"));
    auto* particleLayout = new QVBoxLayout(particleBox);
    particles_ = new QButtonGroup(this);
    for (const Particle particle : kChoices) {
        auto* button = new QRadioButton(ChoiceText(particle), particleBox);
        button->setObjectName(QString::fromLatin1(ChoiceName(particle)));
        particles_->addButton(button, int(particle));
        particleLayout->addWidget(button);
    }
    particles_->button(int(form_.choice().particle))->setChecked(true);
    // Toggled, not clicked: a screen reader's action toggles the button.
    connect(particles_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) chooseParticle(id);
    });
    left->addWidget(particleBox);

    auto* voltageRow = new QFormLayout;
    voltage_ = new VoltageBox(
        [this](int volts) {
            return Reason({Particle(particles_->checkedId()), float(volts)});
        },
        [this](const QString& why) { refuse(why); }, this);
    voltage_->setObjectName(QStringLiteral("voltage"));
    voltage_->setRange(kLeastVoltage, kMostVoltage);
    voltage_->setSingleStep(500);
    voltage_->setSuffix(tr(" V"));
    voltage_->setKeyboardTracking(false);
    voltage_->setValue(int(form_.choice().U));
    auto* voltageLabel = new QLabel(tr("Dee voltage U:"), this);
    voltageLabel->setBuddy(voltage_);
    voltage_->setAccessibleName(tr("Dee voltage U"));
    voltageRow->addRow(voltageLabel, voltage_);
    connect(voltage_, &QSpinBox::valueChanged, this, &LabWindow::chooseVoltage);
    left->addLayout(voltageRow);
    refused_ = new QLabel(this);
    refused_->setObjectName(QStringLiteral("voltageRefused"));
    refused_->setWordWrap(true);
    refused_->setMaximumWidth(230);
    refused_->hide();
    left->addWidget(refused_);

    auto* numbersBox = new QGroupBox(tr("The run"), this);
    numbersBox->setObjectName(QStringLiteral("numbersBox"));
    auto* numbers = new QFormLayout(numbersBox);
    buildNumbers(numbers);
    left->addWidget(numbersBox);
    left->addStretch();

    clear_ = new QPushButton(tr("Clear earlier runs"), this);
    clear_->setObjectName(QStringLiteral("clearRuns"));
    exportTable_ = new QPushButton(tr("Export table\u2026"), this);
    exportTable_->setObjectName(QStringLiteral("exportTable"));
    exportFigure_ = new QPushButton(tr("Export figure\u2026"), this);
    exportFigure_->setObjectName(QStringLiteral("exportFigure"));
    for (QPushButton* b : {clear_, exportTable_, exportFigure_}) {
        b->setAutoDefault(false);
        left->addWidget(b);
    }
    exportTable_->setEnabled(false);
    exportFigure_->setEnabled(false);
    connect(clear_, &QPushButton::clicked, this, [this] {
        earlier_.clear();
        energy_->update();
        halfTurns_->update();
        showLegend();
    });
    connect(exportTable_, &QPushButton::clicked, this, [this] { exportAs(false); });
    connect(exportFigure_, &QPushButton::clicked, this, [this] { exportAs(true); });

    auto* charts = new QVBoxLayout;
    columns->addLayout(charts, 1);
    using Panel = void (*)(QPainter&, QRectF, const ChartSeries&, std::span<const ChartSeries>);
    const auto chart = [this](Panel panel, const char* name, const QString& title) {
        auto* view = new ChartView(
            [this, panel](QPainter& painter, QRectF frame) { panel(painter, frame, latest_, earlier_); },
            this);
        view->setObjectName(QString::fromLatin1(name));
        view->setAccessibleName(title);
        return view;
    };
    energy_ = chart(&DrawEnergyPanel, "energyChart", tr("Energy after each gap passage"));
    halfTurns_ = chart(&DrawHalfTurnPanel, "halfTurnChart", tr("Time of each half-turn"));
    charts->addWidget(energy_);
    charts->addWidget(halfTurns_);
    legend_ = new QLabel(this);
    legend_->setObjectName(QStringLiteral("earlierRuns"));
    legend_->setTextFormat(Qt::RichText);
    legend_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the heading and every earlier run from the start, so that the
    // window keeps its size as runs come and go.
    legend_->setFixedHeight(legend_->fontMetrics().lineSpacing() * int(kMostEarlierRuns + 1) + 4);
    charts->addWidget(legend_);
    showLegend();

    latest_.p = form_.parameterSet();
    new FocusRing(this);
    HearLab(*this, form_);
    openChoice();
    form_.watch().add(*this);
}

LabWindow::~LabWindow() { form_.watch().remove(*this); }

void LabWindow::buildNumbers(QFormLayout* form) {
    const struct {
        const char* name;
        QString caption;
    } rows[] = {
        {"passages", tr("Gap passages")},
        {"energy", tr("Kinetic energy")},
        {"radius", tr("Orbit radius")},
        {"halfTurn", tr("Last half-turn")},
        {"frequency", tr("Cyclotron frequency")},
        {"flightTime", tr("Flight time")},
        {"speed", tr("Speed")},
    };
    const QString widest =
        tr("%1 m/s (%2 c)")
            .arg(QLocale().toString(88888888.0, 'f', 0), QLocale().toString(0.8888, 'f', 4));
    for (const auto& row : rows) {
        auto* value = new QLabel(tr("\u2013"), this);
        value->setObjectName(QString::fromLatin1(row.name));
        // As wide as the widest number from the start, so that nothing is
        // laid out again while they change.
        value->setFixedWidth(value->fontMetrics().horizontalAdvance(widest));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* caption = new QLabel(tr("%1:").arg(row.caption), this);
        form->addRow(caption, value);
        numbers_.push_back({value, row.caption});
        // Heard by its number after its caption, each once; the name follows the text.
        value->setAccessibleDescription(row.caption);
    }
}

void LabWindow::showNumbers(const RunView& run) {
    const QLocale locale;
    const ParameterSet& p = run.p;
    const PassageLog& log = run.passages;
    const double speed = SpeedOf(run.state);
    const double seconds = run.steps * dt;
    QString lastHalfTurn =
        tr("\u2013 (ideal %1 ns)").arg(locale.toString(log.IdealHalfTurnNs(), 'f', 1));
    for (auto g = log.passages().rbegin(); g != log.passages().rend(); ++g)
        if (g->completeTurn) {
            lastHalfTurn = tr("%1 ns (ideal %2 ns)")
                               .arg(locale.toString(PassageLog::HalfTurnNs(*g), 'f', 1),
                                    locale.toString(log.IdealHalfTurnNs(), 'f', 1));
            break;
        }
    const QString texts[] = {
        locale.toString(qlonglong(log.passages().size())),
        tr("%1 keV").arg(locale.toString(log.EnergyKeV(run.state), 'f', 1)),
        tr("%1 cm").arg(locale.toString(100 * OrbitRadius(p, run.state), 'f', 2)),
        lastHalfTurn,
        tr("%1 MHz").arg(locale.toString(CyclotronFrequency(p) / 1e6, 'f', 3)),
        seconds < 1e-6 ? tr("%1 ns").arg(locale.toString(seconds * 1e9, 'f', 1))
                       : tr("%1 \u00b5s").arg(locale.toString(seconds * 1e6, 'f', 3)),
        tr("%1 m/s (%2 c)")
            .arg(locale.toString(speed, 'f', 0), locale.toString(speed / kSpeedOfLight, 'f', 4)),
    };
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        QLabel* value = numbers_[i].value;
        if (value->text() == texts[i]) continue;
        value->setText(texts[i]);
    }
}

void LabWindow::showSeries(const PassageLog& log) {
    ChartSeries series = SeriesOf(log);
    const bool energyChanged = series.energyKeV != latest_.energyKeV;
    const bool halfTurnsChanged = series.halfTurnNs != latest_.halfTurnNs;
    latest_.energyKeV = std::move(series.energyKeV);
    latest_.halfTurnNs = std::move(series.halfTurnNs);
    if (energyChanged) energy_->update();
    if (halfTurnsChanged) halfTurns_->update();
}

void LabWindow::showLegend() {
    QString rows;
    QStringList plain;
    for (std::size_t k = 0; k < earlier_.size(); ++k) {
        rows += QStringLiteral("<span style=\"color:%1\">\u25cf</span> %2<br>")
                    .arg(EarlierRunColour(k).name(), earlier_[k].label.toHtmlEscaped());
        plain << earlier_[k].label;
    }
    legend_->setText(rows.isEmpty() ? QString() : tr("Earlier runs:") + QStringLiteral("<br>") + rows);
    legend_->setAccessibleName(plain.isEmpty()
                                   ? tr("No earlier runs")
                                   : tr("Earlier runs: %1").arg(plain.join(QStringLiteral("; "))));
}

void LabWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Beside the picture and the controls where the screen leaves room;
    // else in the screen's lower right corner, under the commands and the
    // slider.
    if (property("placed").toBool()) return;
    setProperty("placed", true);
    const QRect screen = form_.screen()->availableGeometry();
    const QSize outer = frameGeometry().size();
    const QWidget* frame = form_.findChild<QWidget*>(QStringLiteral("Frame1"));
    const QRect design(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    QPoint at(screen.right() + 1 - outer.width(), screen.bottom() + 1 - outer.height());
    if (design.right() + outer.width() <= screen.right()) at = {design.right() + 1, design.top()};
    move(std::max(at.x(), screen.left()), std::max(at.y(), screen.top()));
}

void LabWindow::runStarted(const RunView& run) {
    if (!latest_.energyKeV.empty()) {
        earlier_.insert(earlier_.begin(), std::move(latest_));
        if (earlier_.size() > kMostEarlierRuns) earlier_.pop_back();
        showLegend();
    }
    latest_ = ChartSeries{};
    latest_.p = run.p;
    latest_.charge = run.passages.charge();
    latest_.label = ApparatusLabel(run.p, run.particle);
    followed_ = run.depth;
    shown_.invalidate();
    openChoice();
    showNumbers(run);
    DescribeCharts(*energy_, *halfTurns_, run.passages);
    energy_->update();
    halfTurns_->update();
}

void LabWindow::framePresented(const RunView& run) {
    if (run.depth != followed_ || !isVisible()) return;
    // Numbers that change faster than this cannot be read, and every
    // update costs the screen a second window's frame.
    if (shown_.isValid() && shown_.elapsed() < kShowEveryMs) return;
    shown_.start();
    showNumbers(run);
    showSeries(run.passages);
}

void LabWindow::runEnded(const RunView& run, RunEnd) {
    if (run.depth == followed_) {
        showNumbers(run);
        showSeries(run.passages);
        finished_ = FinishedRun{run.passages, run.particle, run.steps};
        DescribeCharts(*energy_, *halfTurns_, run.passages);
        followed_ = 0;
        exportTable_->setEnabled(true);
        exportFigure_->setEnabled(true);
    }
    openChoice();
}

void LabWindow::openChoice() {
    const bool open = form_.choiceOpen();
    for (QAbstractButton* b : particles_->buttons()) b->setEnabled(open);
    voltage_->setEnabled(open);
}

void LabWindow::chooseParticle(int id) {
    const ApparatusChoice choice{Particle(id), form_.choice().U};
    const QString why = Reason(choice);
    if (why.isEmpty() && form_.setChoice(choice)) {
        refused_->hide();
        voltage_->setAccessibleDescription({});
        latest_.p = form_.parameterSet();
        return;
    }
    const QSignalBlocker blocker(particles_);
    particles_->button(int(form_.choice().particle))->setChecked(true);
    refuse(why.isEmpty() ? tr("The choice waits until the run has ended.") : why);
}

void LabWindow::chooseVoltage(int volts) {
    const ApparatusChoice choice{form_.choice().particle, float(volts)};
    const QString why = Reason(choice);
    if (why.isEmpty() && form_.setChoice(choice)) {
        refused_->hide();
        voltage_->setAccessibleDescription({});
        Announce(form_, LabSpeech::VoltageTaken(volts));
        return;
    }
    const QSignalBlocker blocker(voltage_);
    voltage_->setValue(int(form_.choice().U));
    refuse(why.isEmpty() ? tr("The choice waits until the run has ended.") : why);
}

void LabWindow::refuse(const QString& reason) {
    refused_->setText(reason);
    refused_->show();
    voltage_->setAccessibleDescription(SpokenFormulas::Spoken(reason));
    Announce(form_, reason);
}

void LabWindow::exportAs(bool figure) {
    if (!finished_) return;
    if (!dialog_) {
        dialog_ = new QFileDialog(this);
        dialog_->setObjectName(QStringLiteral("exportDialog"));
        dialog_->setAcceptMode(QFileDialog::AcceptSave);
        dialog_->setFileMode(QFileDialog::AnyFile);
        connect(dialog_, &QFileDialog::filterSelected, dialog_, [this](const QString& filter) {
            dialog_->setDefaultSuffix(filter.contains(QLatin1String("*.png")) ? QStringLiteral("png")
                                                                              : QStringLiteral("svg"));
        });
    }
    dialog_->disconnect(this);
    if (figure) {
        dialog_->setWindowTitle(tr("Export the figure"));
        dialog_->setNameFilters({tr("SVG figure (*.svg)"), tr("PNG image (*.png)")});
        dialog_->setDefaultSuffix(QStringLiteral("svg"));
    } else {
        dialog_->setWindowTitle(tr("Export the passage table"));
        dialog_->setNameFilters({tr("CSV table (*.csv)")});
        dialog_->setDefaultSuffix(QStringLiteral("csv"));
    }
    connect(dialog_, &QFileDialog::fileSelected, this, [this, figure](const QString& file) {
        const SaveResult result = figure ? ExportFigure(file, *finished_) : ExportTable(file, *finished_);
        if (result.ok) Announce(form_, LabSpeech::Exported(result.fileName, figure));
        exported(result);
    });
    // Back to the button that opened it, not to the main window.
    connect(dialog_, &QDialog::finished, this, [this, figure] {
        activateWindow();
        (figure ? exportFigure_ : exportTable_)->setFocus();
    });
    dialog_->open();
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
