#pragma once

#include "figure.h"
#include "lab_record.h"
#include "particles.h"
#include "passages.h"
#include "plot_surface.h"

#include <QString>

namespace helixar {

// What the lab calls a particle in a sentence: "deuteron", "alpha particle".
QString ParticleName(Particle particle);

// The run's apparatus in a few words, for a legend or a title.
QString ApparatusLabel(const ParameterSet& p, Particle particle);

// The chart panels' points of a flight so far.
ChartSeries SeriesOf(const PassageLog& log);

// The figure of three panels for a run, four for a real cyclotron's with its
// phase at each passage: its orbit, flown again from its
// start to its last step, and its passages.
FigureData FigureOf(const FinishedRun& run);

// The passage table's texts in the language now.
PassageTableTexts TableTexts();

// The passage table (PassageTable) in the language now, to its file.
SaveResult ExportTable(const QString& fileName, const FinishedRun& run, const KeptRuns& kept = {});

// The figure as PNG when the name ends in .png, else as SVG.
SaveResult ExportFigure(const QString& fileName, const FinishedRun& run);

}  // namespace helixar
