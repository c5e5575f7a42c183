#pragma once

#include "accelerator.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace helixar::orbit {

struct OrbitPoint {
    float x = 0;  // m
    float y = 0;  // m
};

// The orbit as the figure draws it: a line through points a visible bit
// apart; or, where the ideal cyclotron's turns would lie closer than the
// figure can part them, the cells of a fine grid the path has crossed, so
// that a run of 10^5 turns makes a figure of kilobytes, not gigabytes.
class OrbitTrace {
public:
    static constexpr double kMostPassagesAsLine = 200;
    static constexpr int kCellsPerSide = 800;

    explicit OrbitTrace(const ParameterSet& p);
    void Add(Region region, const ParticleState& s);
    void Finish();

    double Edge() const { return edge_; }  // m: the grid spans -Edge to Edge
    bool AsCells() const { return !cells_.empty(); }
    const std::vector<OrbitPoint>& Points() const { return points_; }
    const std::vector<std::uint8_t>& Cells() const { return cells_; }  // rows from the top

private:
    void Keep(const ParticleState& s) { points_.push_back({s.x, s.y}); }

    double edge_;
    double visible_;  // m
    Region previous_ = Region::Outside;
    ParticleState last_;
    std::vector<OrbitPoint> points_;
    std::vector<std::uint8_t> cells_;
};

// What the figure shows: the orbit, the energy after each gap passage and
// the time of each complete half-turn.
struct FigureData {
    explicit FigureData(OrbitTrace trace) : orbit(std::move(trace)) {}
    ParameterSet p;
    int charge = 1;  // elementary charges
    std::string title;
    OrbitTrace orbit;
    std::vector<double> energyKeV;
    std::vector<double> halfTurnNs;
};

// Writes the figure as SVG, 265 mm wide, three panels side by side. Returns
// the reason when the file could not be written, else an empty string.
std::string WriteFigure(const std::string& path, const FigureData& data, int& argc, char** argv);

}  // namespace helixar::orbit
