#pragma once

#include "apparatus_drawing.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_set>
#include <vector>

namespace helixar {

// The passes drawn on the picture since it was last cleared, so that a
// picture at a new resolution can be drawn again with everything a run has
// drawn so far. A pass drawn twice (runs inside runs fly the same path) is
// kept once: the marks are all one colour and the arrows and ruler are put
// back over them after every pass, so only the last pass's side matters,
// and that is kept apart.
class PassRecord {
public:
    struct Pass {
        float px, py, side;  // on the picture, to scale
        GapArrows arrows;
        bool marked = true;  // a turn the trail shows; else it only turns the arrows
        friend bool operator==(const Pass&, const Pass&) = default;
    };

    void clear() {
        passes_.clear();
        seen_.clear();
        last_.reset();
    }

    void add(const Pass& pass) {
        if (seen_.insert(pass).second) passes_.push_back(pass);
        last_ = pass;
    }

    // Calls draw for each pass in the order they were first drawn, and
    // for the last one drawn again at the end.
    template <typename Draw>
    void replay(Draw&& draw) const {
        for (const Pass& pass : passes_) draw(pass);
        if (last_) draw(*last_);
    }

    std::size_t size() const { return passes_.size(); }

private:
    struct Hash {
        std::size_t operator()(const Pass& pass) const {
            std::size_t h = 0;
            for (float v : {pass.px, pass.py, pass.side, pass.arrows.y1, pass.arrows.y2}) {
                std::uint32_t bits;
                std::memcpy(&bits, &v, sizeof bits);
                h = h * 1000003u ^ bits;
            }
            return h;
        }
    };
    std::vector<Pass> passes_;
    std::unordered_set<Pass, Hash> seen_;
    std::optional<Pass> last_;
};

}  // namespace helixar
