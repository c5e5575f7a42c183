#pragma once

#include "spoken_formulas.h"

#include <QCoreApplication>
#include <QString>

namespace helixar {

// The help's section on the lab's generator, the phase and the cures, with
// the words its formulas' letters are read by.
class GeneratorHelp {
    Q_DECLARE_TR_FUNCTIONS(GeneratorHelp)

public:
    static QString Section();
    static SpokenFormulas::Words Words();
};

}  // namespace helixar
