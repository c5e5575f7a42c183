#pragma once

#include "accelerator.h"

#include <string>
#include <vector>

namespace helixar::orbit {

struct OrbitPoint {
    float x = 0;  // m
    float y = 0;  // m
};

// What the figure shows: the orbit, the energy after each gap passage and
// the time of each complete half-turn.
struct FigureData {
    ParameterSet p;
    int charge = 1;  // elementary charges
    std::string title;
    std::vector<OrbitPoint> orbit;
    std::vector<double> energyKeV;
    std::vector<double> halfTurnNs;
};

// Writes the figure as SVG, 265 mm wide, three panels side by side. Returns
// the reason when the file could not be written, else an empty string.
std::string WriteFigure(const std::string& path, const FigureData& data, int& argc, char** argv);

}  // namespace helixar::orbit
