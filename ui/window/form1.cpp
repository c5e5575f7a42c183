#include "form1.h"

#include "accessible_roles.h"
#include "announcer.h"
#include "button_arrows.h"
#include "captions.h"
#include "enter_presses.h"
#include "field_slider.h"
#include "focus_ring.h"
#include "frame_pacer.h"
#include "lab_entry.h"
#include "language.h"
#include "language_menu.h"
#include "open_form.h"
#include "pace_menu.h"
#include "picture_box.h"
#include "picture_commands.h"
#include "readout.h"
#include "run_watch.h"
#include "twips.h"
#include "window_fit.h"
#include "zoom.h"
#include "zoom_menu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

namespace helixar {

namespace {

QFont DesignFont(double points, QFont::Weight weight) {
    QFont font;
    // The design's face, then a metric match of its look that the set-up installs.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setWeight(weight);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

template <typename W>
W* Place(W* widget, const char* name, QRect geometry, const QFont& font) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    widget->setFont(font);
    return widget;
}

QPushButton* Button(QWidget* parent, const char* name, QRect geometry, const QFont& font) {
    auto* button = Place(new QPushButton(parent), name, geometry, font);
    button->setAutoDefault(false);
    return button;
}

QLabel* Label(QWidget* parent, const char* name, QRect geometry, const QFont& font) {
    return Place(new QLabel(parent), name, geometry, font);
}

// Handles every pending event, then returns. Posted events are sent
// explicitly: a run is itself started from a posted event (the call queued
// by RUN's click), and inside that the event loop does not dispatch them.
void PumpEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// Labels that size themselves keep their upper-left corner and take the size
// of their caption.
void SetCaption(QLabel* label, const QString& caption) {
    if (label->text() == caption) return;
    label->setText(caption);
    label->resize(label->sizeHint());
}

// A fixed label keeps its designed size, and grows to the right only for a
// caption that would not fit it.
void SetFixedCaption(QLabel* label, const QString& caption) {
    if (label->text() == caption) return;
    if (!label->property("designedWidth").isValid()) label->setProperty("designedWidth", label->width());
    label->setText(caption);
    label->resize(std::max(label->property("designedWidth").toInt(), label->sizeHint().width()),
                  label->height());
}

}  // namespace

Form1::Form1() : shownSpeed_(std::numeric_limits<float>::quiet_NaN()) {
    // Before any control is asked how it reads.
    InstallAccessibleRoles();
    // Whatever the passes draw reaches the screen once a display frame.
    pacer_ = new FramePacer(*this);
    pacer_->setOnPresented([this] { session_.watch().framePresented(); });
    session_.watch().add(passageCount_);
    buildDesign();
    zoom_ = new Zoom(*this, *Frame1, *Picture1);
    zoom_->sizeToText({lblB, lblVelocity});
    paceMenu_ = new PaceMenu(session_.pace(), this, Picture1);
    announcer_ = new Announcer(this, *lblVelocity);
    connect(paceMenu_, &PaceMenu::speedChosen, announcer_,
            [this](RunPace::Speed speed) { announcer_->speedChosen(PaceMenu::SpokenSpeed(speed)); });
    connect(paceMenu_, &PaceMenu::pauseChosen, announcer_, [this](bool paused) {
        session_.notices().pauseChosen();
        announcer_->pauseChosen(paused);
    });
    connect(paceMenu_->menu(), &QMenu::aboutToShow, announcer_, &Announcer::paceMenuOpened);
    auto* commands = new PictureCommands(this, paceMenu_->menu(), Picture1, saveFailures_,
                                         [this] { return pictureFacts(); });
    connect(commands, &PictureCommands::pictureSaved, announcer_, &Announcer::pictureSaved);
    new ZoomMenu(*zoom_, this, paceMenu_->menu());
    lab_ = std::make_unique<LabEntry>(*this, *zoom_, paceMenu_->menu());
    new LanguageMenu(paceMenu_->menu());
    stepDue_ = new QTimer(this);
    stepDue_->setSingleShot(true);
    stepDue_->setTimerType(Qt::PreciseTimer);
    Form_Load();
    // The window starts centred on its screen.
    const QRect screen = this->screen()->geometry();
    const QSize outer = frameGeometry().size();
    move(screen.x() + (screen.width() - outer.width()) / 2,
         screen.y() + (screen.height() - outer.height()) / 2);
    new WindowFit(*this, *Frame1);
    zoom_->start();
}

Form1::~Form1() = default;

void Form1::buildDesign() {
    using twips::Rect;
    const QFont windowFont = DesignFont(13.5, QFont::Bold);

    setObjectName(QStringLiteral("Form1"));
    setFont(windowFont);
    setGeometry(Rect(60, 450, 11880, 8490));

    Frame1 = Place(new QGroupBox(this), "Frame1", Rect(120, 120, 11655, 8295),
                   DesignFont(8.25, QFont::Normal));
    Picture1 = new PictureBox(Rect(120, 240, 7800, 7800), Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // A click on it gives it the keys, as Tab does.
    Picture1->setFocusPolicy(Qt::StrongFocus);

    btnReset = Button(Frame1, "btnReset", Rect(8280, 240, 1695, 495), windowFont);
    btnQuit = Button(Frame1, "btnQuit", Rect(9960, 240, 1335, 495), windowFont);
    btnRun = Button(Frame1, "btnRun", Rect(8280, 720, 1695, 495), windowFont);
    btnStop = Button(Frame1, "btnStop", Rect(8280, 1200, 1695, 495), windowFont);
    btnSave = Button(Frame1, "btnSave", Rect(8280, 1680, 1695, 495), windowFont);

    frB = Place(new QGroupBox(Frame1), "frB", Rect(8160, 2520, 3255, 1455), windowFont);
    scrB = Place(new FieldSlider(frB), "scrB", Rect(120, 480, 2895, 375), windowFont);
    scrB->setRange(kSliderMin, kSliderMax);
    scrB->setValue(0);
    scrB->setSingleStep(1);
    scrB->setPageStep(1);
    // Redraw when the thumb is let go, not while it is dragged.
    scrB->setTracking(false);
    scrB->setFocusPolicy(Qt::StrongFocus);
    lblB = Label(frB, "lblB", Rect(120, 960, 105, 360), windowFont);

    // Their captions come from the parameter set, with the apparatus.
    Label1 = Label(Frame1, "Label1", Rect(8160, 4080, 1695, 375), windowFont);
    Label2 = Label(Frame1, "Label2", Rect(8160, 4560, 2535, 375), windowFont);
    Label3 = Label(Frame1, "Label3", Rect(8160, 5040, 2175, 375), windowFont);
    lblVelocity = Label(Frame1, "lblVelocity", Rect(8280, 7200, 105, 360), windowFont);

    Retranslate(this, [this] { showTexts(); });

    setTabOrder(Picture1, btnReset);
    setTabOrder(btnReset, btnRun);
    setTabOrder(btnRun, btnStop);
    setTabOrder(btnStop, btnQuit);
    setTabOrder(btnQuit, scrB);
    setTabOrder(scrB, btnSave);
    new FocusRing(this);
    new EnterPresses(this);
    new ButtonArrows(this);

    connect(btnRun, &QPushButton::clicked, this, &Form1::btnRun_Click);
    connect(btnStop, &QPushButton::clicked, this, &Form1::btnStop_Click);
    connect(btnReset, &QPushButton::clicked, this, &Form1::btnReset_Click);
    connect(btnSave, &QPushButton::clicked, this, &Form1::btnSave_Click);
    connect(btnQuit, &QPushButton::clicked, this, &Form1::btnQuit_Click);
    connect(scrB, &QScrollBar::valueChanged, this, &Form1::scrB_Change);
}

void Form1::showTexts() {
    setWindowTitle(tr("HELIXAR"));
    btnReset->setText(tr("RESET"));
    btnQuit->setText(tr("QUIT"));
    btnRun->setText(tr("RUN"));
    btnStop->setText(tr("STOP"));
    btnSave->setText(tr("SAVE"));
    frB->setTitle(tr("B [T]"));
    // Once start-up has computed the parameters, there are numbers to state.
    if (parameters.R > 0) {
        showFixedCaptions();
        SetCaption(lblB, BReadout(parameters.B));
        showScaleLegend(parameters);
    }
    if (!std::isnan(shownSpeed_)) SetCaption(lblVelocity, SpeedCaption(shownSpeed_));
    describe();
}

void Form1::describeField() {
    lblB->setAccessibleName(FieldSlider::SpokenField(parameters.B));
    scrB->setAccessibleDescription(tr("Steps of 0.01 from %1 to %2 tesla, now %3")
                                       .arg(BReadout(ParametersAt(kSliderMin).B),
                                            BReadout(ParametersAt(kSliderMax).B), lblB->text()));
}

void Form1::describe() {
    const auto tell = [](QWidget* w, const QString& name, const QString& description) {
        w->setAccessibleName(name);
        w->setAccessibleDescription(description);
    };
    tell(Picture1, tr("Accelerator picture"),
         tr("The two dees seen from above, the field arrows in the gap and the proton's path. "
            "The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; "
            "keys 1 to 4 choose the speed and P pauses, from any control"));
    // Named by words: a speech engine spells the captions' capitals.
    tell(btnReset, tr("Reset"),
         tr("Clears the picture, draws the apparatus afresh and turns the Run button back on"));
    tell(btnRun, tr("Run"), tr("Releases the proton and follows it until it leaves the plot"));
    tell(btnStop, tr("Stop"), tr("Ends the run"));
    tell(btnSave, tr("Save"), tr("Saves the picture to %1").arg(QString::fromLatin1(kSaveFileName)));
    tell(btnQuit, tr("Quit"), tr("Ends the program"));
    scrB->setAccessibleName(tr("Magnetic field B in tesla"));
    lblB->setAccessibleDescription(tr("Magnetic field B in tesla"));
    describeField();
    // Until the first run the readout is empty and heard by what it reads.
    lblVelocity->setAccessibleDescription(tr("Proton speed"));
    lblVelocity->setAccessibleName(std::isnan(shownSpeed_) ? tr("Proton speed")
                                                           : Announcer::SpokenSpeed(shownSpeed_));
    // Units spelt out, as a speech engine reads them well; the fixed
    // captions are named as they are drawn.
    frB->setAccessibleName(tr("B in tesla"));
}

void Form1::Form_Load() {
    auto fitter = std::make_unique<OpenForm>();
    twips::Control frame(*Frame1);
    twips::Window window(*this);
    fitter->opf(frame, window);
    SetPlotScale(Picture1->surface());
    DrawApparatus();
    fitter.reset();
}

bool Form1::choiceOpen() const { return session_.choiceOpen(); }

bool Form1::setChoice(const ApparatusChoice& choice) { return session_.setChoice(choice); }

void Form1::showFixedCaptions() {
    Frame1->setTitle(FrameCaption(choice().particle));
    SetFixedCaption(Label1, VoltageCaption(parameters.U));
    SetFixedCaption(Label2, GapCaption(parameters.d));
    SetFixedCaption(Label3, RadiusCaption(parameters.R));
    Label1->setAccessibleName(SpokenVoltage(parameters.U));
    Label2->setAccessibleName(SpokenGap(parameters.d));
    Label3->setAccessibleName(SpokenRadius(parameters.R));
}

void Form1::DrawApparatus() { session_.showApparatus(); }

bool Form1::fieldFromLab() const { return session_.generator().SetsField(); }

void Form1::showScaleLegend(const ParameterSet& p) {
    const PictureScale scale = PictureScaleOf(p);
    const QLocale locale;
    QStringList lines;
    if (scale.k < 1) lines << tr("Ruler: one mark is %1 cm").arg(locale.toString(1 / scale.k, 'f', 1));
    if (scale.gapWidened())
        lines << tr("Gap not to scale: %1 mm wide").arg(locale.toString(std::lround(p.d * 1000.0)));
    if (const int every = TrailEvery(p); every > 1) lines << tr("Trail: one turn in %1 drawn").arg(every);
    Picture1->setScaleLegend(lines);
}

void Form1::drawApparatus(const ParameterSet& p) {
    showFixedCaptions();
    SetCaption(lblB, BReadout(p.B));
    describeField();
    // Only a change of who sets the field moves the slider's state here.
    if (fieldFromLab() != fieldFromLab_) {
        fieldFromLab_ = fieldFromLab();
        scrB->setEnabled(session_.controls().slider && !fieldFromLab_);
    }
    DrawApparatusPicture(Picture1->surface(), PictureScaleOf(p).drawn);
    showScaleLegend(p);
    Picture1->showChanges();
}

void Form1::controlsChanged(const Controls& controls) {
    btnRun->setEnabled(controls.run);
    scrB->setEnabled(controls.slider && !fieldFromLab());
}

void Form1::setVelocityCaption(float speed) {
    // The number changes every few hundred steps; format only then.
    if (speed == shownSpeed_) return;
    shownSpeed_ = speed;
    SetCaption(lblVelocity, SpeedCaption(speed));
}

void Form1::btnRun_Click() {
    // The click itself puts the window in the running state, so that input
    // that came in the same batch meets it; the run starts right after,
    // outside the button's own mouse or key handler.
    if (session_.run()) QMetaObject::invokeMethod(this, &Form1::run, Qt::QueuedConnection);
}

void Form1::run() {
    // Under way from its click to the end of this loop; a run started
    // inside it runs in its pump.
    Session::Run run(session_);
    for (;;) {
        Picture1->showChanges();
        pumpEvents(run);
        if (!run.goesOn()) break;
        run.pass();
    }
}

void Form1::drawPass(const ParameterSet& atStart, float xCm, float yCm, float side) {
    const std::optional<RunView> run = session_.watch().shown();
    const PassPlacement::Placed placed =
        placement_.place(atStart, xCm, yCm, run ? int(run->passages.passages().size()) : 0);
    passDrawing_.draw(Picture1->surface(), placement_.arrows(), placed.at.x, placed.at.y, side, placed.marked);
}

void Form1::runEnded() {
    btnStop->setFocus();
    // The run's last pass is on the screen as soon as the run ends.
    pacer_->present();
}

void Form1::pumpEvents(Session::Run& run) {
    PumpEvents();
    bool pauseShown = false;
    for (;;) {
        if (session_.ending() || !session_.running()) return;
        const std::chrono::nanoseconds wait = run.untilNextStep();
        if (wait == std::chrono::nanoseconds::zero()) return;
        // Sleep in the event loop until the step is due, or until an event
        // (resume, STOP, a change of speed) asks to look again.
        if (wait == RunPace::kNever) {
            stepDue_->stop();
            // What a pause holds is on the screen, and told to those who
            // watch, as it is.
            if (!pauseShown) {
                pauseShown = true;
                const long presented = pacer_->presented();
                pacer_->present();
                if (pacer_->presented() == presented) session_.watch().framePresented();
            }
        } else
            stepDue_->start(std::chrono::ceil<std::chrono::milliseconds>(wait));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents();
    }
}

void Form1::btnStop_Click() { session_.stop(); }

void Form1::btnReset_Click() { session_.reset(); }

void Form1::scrB_Change() { session_.setSlider(scrB->value()); }

void Form1::btnSave_Click() { session_.save(); }

std::optional<std::string> Form1::savePicture() {
    const SaveResult saved = Picture1->surface().save(QString::fromLatin1(kSaveFileName));
    if (saved.ok) {
        // On the screen only: the note lies over the picture, not in it.
        Picture1->showNote(SaveAs::SavedNote(saved.fileName));
        return saved.fileName.toStdString();
    }
    saveFailures_.show(saved);
    return std::nullopt;
}

void Form1::announce(const Notice& notice) {
    if (announcer_) announcer_->tell(notice);
}

PictureFacts Form1::pictureFacts() const {
    return {.p = parameters,
            .particle = choice().particle,
            .run = session_.pictureHasRun() || runsInProgress() > 0,
            .runEnded = runsInProgress() == 0,
            .passages = passageCount_.passages(),
            .speed = lblVelocity->text()};
}

void Form1::btnQuit_Click() { close(); }

void Form1::closeEvent(QCloseEvent* event) {
    endProgram();
    event->accept();
}

void Form1::endProgram() {
    session_.quit();
    // Nothing queued behind the close may act on the window any more.
    setEnabled(false);
    QCoreApplication::quit();
}

}  // namespace helixar
