#pragma once

#include "accelerator.h"
#include "generator_lab.h"
#include "run_flight.h"
#include "run_pace.h"
#include "run_watch.h"

class QWidget;

namespace helixar {

// What the lab needs of the window it serves: the choice of particle and
// voltage and the generator (GeneratorHost), taken like the field slider's
// position, the runs to follow and their pace, and the window to stand beside.
class LabHost : public GeneratorHost {
public:
    virtual const ApparatusChoice& choice() const = 0;
    virtual RunWatch& watch() = 0;
    virtual RunPace& pace() = 0;
    virtual QWidget& mainWindow() = 0;
};

}  // namespace helixar
