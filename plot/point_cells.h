#pragma once

#include "canvas.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace helixar {

// The last point drawn in each cell of a fixed grid over the picture, with
// its colour and when it was drawn. A run's trail of millions of points
// lands on far fewer cells, and every point drawn in one cell sets the same
// pixels, so only the last one matters: what is kept is bounded by the grid,
// not by the run. Tiles of the grid are made as the first point lands in them.
class PointCells {
public:
    // Cells to a plot centimetre: finer than the device pixels of the
    // largest zoom on a screen of twice the resolution. On the whole
    // sixty-fourths of a centimetre the designed picture's strokes lie on,
    // a point's pixel is the one the exact mapping gives.
    static constexpr int kPerCm = 64;
    // Cells across and down at most.
    static constexpr int kSide = 8192;

    static bool holds(int column, int row) { return column >= 0 && row >= 0 && column < kSide && row < kSide; }

    // False when the cell lies outside the grid or the colours run out.
    bool set(int column, int row, Colour colour, std::uint64_t when) {
        if (!holds(column, row)) return false;
        const auto shade = paletteIndex(colour);
        if (shade < 0) return false;
        if (tiles_.empty()) tiles_.resize(std::size_t(kTiles) * kTiles);
        auto& tile = tiles_[std::size_t(row / kTileSide) * kTiles + column / kTileSide];
        if (!tile) tile = std::make_unique<Tile>();
        std::uint64_t& cell = (*tile)[std::size_t(row % kTileSide) * kTileSide + column % kTileSide];
        if (cell == 0) ++size_;
        cell = (when + 1) << kShadeBits | std::uint64_t(shade);
        return true;
    }

    std::size_t size() const { return size_; }

    void clear() {
        tiles_.clear();
        tiles_.shrink_to_fit();
        palette_.clear();
        size_ = 0;
    }

    // visit(column, row, colour, when) for every cell a point was drawn in.
    template <typename Visit>
    void forEach(Visit&& visit) const {
        for (std::size_t t = 0; t < tiles_.size(); ++t) {
            if (!tiles_[t]) continue;
            const int column0 = int(t % kTiles) * kTileSide, row0 = int(t / kTiles) * kTileSide;
            for (std::size_t i = 0; i < tiles_[t]->size(); ++i) {
                const std::uint64_t cell = (*tiles_[t])[i];
                if (cell == 0) continue;
                visit(column0 + int(i % kTileSide), row0 + int(i / kTileSide),
                      palette_[cell & kShadeMask], (cell >> kShadeBits) - 1);
            }
        }
    }

    Colour colourAt(int column, int row) const {
        const auto& tile = tiles_[std::size_t(row / kTileSide) * kTiles + column / kTileSide];
        return palette_[(*tile)[std::size_t(row % kTileSide) * kTileSide + column % kTileSide] & kShadeMask];
    }

private:
    static constexpr int kTileSide = 16, kTiles = kSide / kTileSide;
    static constexpr int kShadeBits = 8;
    static constexpr std::uint64_t kShadeMask = (1u << kShadeBits) - 1;
    using Tile = std::array<std::uint64_t, kTileSide * kTileSide>;

    int paletteIndex(Colour colour) {
        const auto it = std::find(palette_.begin(), palette_.end(), colour);
        if (it != palette_.end()) return int(it - palette_.begin());
        if (palette_.size() > kShadeMask) return -1;
        palette_.push_back(colour);
        return int(palette_.size()) - 1;
    }

    // Made with the first point.
    std::vector<std::unique_ptr<Tile>> tiles_;
    std::vector<Colour> palette_;
    std::size_t size_ = 0;
};

}  // namespace helixar
