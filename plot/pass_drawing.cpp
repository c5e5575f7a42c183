/*
 * Holds the one explicit instantiation that pass_drawing.h declares extern.
 */
#include "pass_drawing.h"

namespace helixar {

template class PassDrawingOn<PlotSurface>;

}  // namespace helixar
