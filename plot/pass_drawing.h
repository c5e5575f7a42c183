#pragma once

#include "pass_layers.h"
#include "plot_surface.h"

namespace helixar {

// A run's pass on the painter's picture.
using PassDrawing = PassDrawingOn<PlotSurface>;
extern template class PassDrawingOn<PlotSurface>;

}  // namespace helixar
