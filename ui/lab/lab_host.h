#pragma once

#include "accelerator.h"
#include "run_pace.h"
#include "run_watch.h"

class QWidget;

namespace helixar {

// What the lab needs of the window it serves: the choice of particle and
// voltage, taken like the field slider's position, the runs to follow and
// their pace, and the window to stand beside.
class LabHost {
public:
    virtual ~LabHost() = default;
    virtual const ApparatusChoice& choice() const = 0;
    virtual bool choiceOpen() const = 0;
    // False, changing nothing, while the choice is closed.
    virtual bool setChoice(const ApparatusChoice& choice) = 0;
    virtual const ParameterSet& parameterSet() const = 0;
    virtual RunWatch& watch() = 0;
    virtual RunPace& pace() = 0;
    virtual QWidget& mainWindow() = 0;
};

}  // namespace helixar
