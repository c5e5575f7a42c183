/*
 * Turns a finished run into what leaves the lab: a passage table, or a figure as PNG or SVG. The
 * figure's orbit is computed afresh by flying the run again for its recorded number of steps,
 * while energies and half-turn times come from the passages logged at the time. Both exports go
 * through one saving helper, which hands the writer an open device and passes back the result with
 * a reason for a failure.
 */
#include "lab_export.h"

#include "cyclotron.h"
#include "trajectory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>

#include <cmath>

namespace helixar {

namespace {

// Each text is marked with its context, so that the translations gather it.
QString Tr(const char* text) { return QCoreApplication::translate("LabWindow", text); }

// Writes as SAVE does; a drawing that could not be made says so.
template <typename Write>
SaveResult Saved(const QString& fileName, Write write) {
    SaveResult result = SaveFile(fileName, [&](QIODevice& file) { return write(file); });
    // Fills in only a system fault that came back without a reason, so that a reason already given
    // is kept.
    if (!result.ok && result.fault == SaveFault::System && result.reason.isEmpty())
        result.reason = Tr(QT_TRANSLATE_NOOP("LabWindow", "The drawing could not be made."));
    return result;
}

}  // namespace

QString ParticleName(Particle particle) {
    switch (particle) {
    case Particle::WindowProton: return Tr(QT_TRANSLATE_NOOP("LabWindow", "proton (the window's)"));
    case Particle::Proton: return Tr(QT_TRANSLATE_NOOP("LabWindow", "proton"));
    case Particle::Deuteron: return Tr(QT_TRANSLATE_NOOP("LabWindow", "deuteron"));
    case Particle::Alpha: return Tr(QT_TRANSLATE_NOOP("LabWindow", "alpha particle"));
    }
    // Reached only by a value outside the enumeration, since the switch has no default.
    return {};
}

QString ApparatusLabel(const ParameterSet& p, Particle particle) {
    const QLocale locale;
    // U is in volts and shown in kilovolts to four significant digits, without trailing zeros: 0.1
    // T and 2500 V read "0.10 T, 2.5 kV", with the decimal mark of the locale.
    return Tr(QT_TRANSLATE_NOOP("LabWindow", "%1, %2 T, %3 kV"))
        .arg(ParticleName(particle), locale.toString(double(p.B), 'f', 2),
             locale.toString(p.U / 1000.0, 'g', 4));
}

ChartSeries SeriesOf(const PassageLog& log) {
    ChartSeries series;
    series.p = log.parameters();
    series.charge = log.charge();
    for (const Passage& g : log.passages()) {
        series.energyKeV.push_back(log.EnergyKeV(g));
        // Only complete turns have a time, so the two lists may differ in length: five passages of
        // which four end a complete turn give five energies and four times. An index in one is not
        // an index in the other.
        if (g.completeTurn) series.halfTurnNs.push_back(PassageLog::HalfTurnNs(g));
    }
    return series;
}

FigureData FigureOf(const FinishedRun& run) {
    const ParameterSet& p = run.passages.parameters();
    const QLocale locale;
    const QString title = Tr(QT_TRANSLATE_NOOP("LabWindow", "Helixar: %1, d = %2 cm, R = %3 cm"))
                              .arg(ApparatusLabel(p, run.particle), locale.toString(100.0 * p.d, 'g', 3),
                                   locale.toString(100.0 * p.R, 'g', 3));
    // The generator's settings decide which flight is repeated; without them the run is flown by
    // the plain trajectory below.
    if (run.generator) {
        // A real cyclotron's orbit, flown again as the run flew it, and its
        // phase at each passage as a fourth panel.
        CyclotronFlight flight(p, *run.generator);
        // The trace starts at the flight's own starting x, which has to be read before the first
        // step moves the particle.
        OrbitTrace orbit(p, OrbitPoint{float(flight.State().x), 0});
        // Stops at the recorded step count, so a run halted early is drawn only as far as it went,
        // or sooner if the flight itself ends.
        for (int step = 0; step < run.steps && !flight.End(); ++step) {
            const Region region = flight.Step();
            const CyclotronState& s = flight.State();
            const double gamma = flight.Gamma();
            // The state holds velocity times gamma, while the trace takes plain velocity. With
            // gamma 1.25, a ux of 2.25e8 m/s becomes 1.8e8 m/s.
            orbit.Add(region, {float(s.x), float(s.y), float(s.ux / gamma), float(s.uy / gamma)});
        }
        // The trace has to be finished before it is moved into the figure; after the move the
        // local one must not be used.
        orbit.Finish();
        FigureData figure(std::move(orbit));
        figure.chart = SeriesOf(run.passages);
        figure.chart.withGenerator = true;
        // The phases come from the flight just repeated, not from the run's log, so they match the
        // run only if the repeat takes the same steps.
        figure.chart.phaseDeg = PhasesOf(flight.Passages());
        figure.title = title;
        return figure;
    }
    OrbitTrace orbit(p);
    // The first function says when to stop, the second collects every step into the trace.
    FlyUntil(
        p, [&](const Trajectory& t, const ParticleState&) { return t.steps >= run.steps; },
        [&](int, Region region, const ParticleState& s) { orbit.Add(region, s); });
    orbit.Finish();
    FigureData figure(std::move(orbit));
    figure.chart = SeriesOf(run.passages);
    figure.title = title;
    return figure;
}

PassageTableTexts TableTexts() {
    const auto text = [](const char* source) { return Tr(source).toStdString(); };
    PassageTableTexts texts{
        .heading = text(QT_TRANSLATE_NOOP("LabWindow", "# Helixar lab: the run below")),
        .run = text(QT_TRANSLATE_NOOP("LabWindow",
                                      "# %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: %6 gap passages, "
                                      "final energy %7 keV, cyclotron frequency %8 MHz, flight time %9 ns")),
        .generator = text(QT_TRANSLATE_NOOP("LabWindow", "#   its generator, as helixar-orbit's options: %1")),
        .earlier = text(QT_TRANSLATE_NOOP("LabWindow", "# earlier runs kept, the newest first:")),
        .columns = text(QT_TRANSLATE_NOOP(
            "LabWindow", "passage,energy (keV),ideal energy (keV),half-turn (ns),ideal half-turn (ns)")),
        .particles = {}};
    // Indexed by the enumerator's value, so the order in which the particles are listed does not
    // matter.
    for (const ParticleData& particle : Particles())
        texts.particles[std::size_t(particle.particle)] = ParticleName(particle.particle).toStdString();
    return texts;
}

SaveResult ExportTable(const QString& fileName, const FinishedRun& run, const KeptRuns& kept) {
    return Saved(fileName, [&](QIODevice& file) {
        const std::string text = PassageTable(TableTexts(), run, kept);
        // Both conversions are UTF-8, so translated words and particle names reach the file
        // unchanged.
        return WriteAll(file, QByteArray::fromStdString(text));
    });
}

SaveResult ExportFigure(const QString& fileName, const FinishedRun& run) {
    // Built before the file is opened, so the repeated flight is over by the time the device is
    // written to.
    const FigureData figure = FigureOf(run);
    // The case of the ending does not matter: "orbit.PNG" gives a PNG, while "orbit.svg" or a name
    // with no ending gives an SVG.
    if (fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        return Saved(fileName, [&](QIODevice& file) {
            QImage image(FigureSize(figure), QImage::Format_RGB32);
            QPainter painter(&image);
            DrawFigure(painter, figure);
            // The painter must let go of the image before it is encoded, or drawing could still be
            // pending.
            painter.end();
            return QImageWriter(&file, "png").write(image);
        });
    }
    return Saved(fileName, [&](QIODevice& file) {
        // Drawn whole first: the drawing's own writer takes a write cut
        // short, as at the file-size limit, for one that is done.
        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        if (!WriteFigureSvg(
                svg, figure,
                Tr(QT_TRANSLATE_NOOP(
                    "LabWindow",
                    "Helixar: orbit, energy after each gap passage, time of each half-turn"))))
            return false;
        return WriteAll(file, svg.data());
    });
}

}  // namespace helixar
