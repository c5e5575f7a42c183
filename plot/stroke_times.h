#pragma once

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

namespace helixar {

// A hash table of keys and the time each was last set, that never moves all
// its entries at once: a run of millions of passes notes millions of
// strokes, and one rehash of them all would hold the event loop for a
// large fraction of a second. When the table fills, a new one twice as
// large takes the inserts, and each insert carries a few entries over from
// the old.
template <typename Key, typename Hash, typename When = std::uint64_t>
class StrokeTimes {
public:
    void set(const Key& key, When when) {
        if (!older_.empty()) {
            if (auto it = older_.find(key); it != older_.end()) older_.erase(it);
            for (int i = 0; i < kCarriedAnInsert && !older_.empty(); ++i) newer_.insert(older_.extract(older_.begin()));
            if (older_.empty()) older_ = {};  // and its buckets with it
        } else if (newer_.size() + 1 > room_) {
            // Twice as much room as there is now: the older table empties,
            // at kCarriedAnInsert a step, long before the newer fills.
            older_ = std::move(newer_);
            newer_ = {};
            room_ = std::max<std::size_t>(kFirstRoom, 2 * older_.size());
            newer_.reserve(room_);
        }
        newer_.insert_or_assign(key, when);
    }

    // Sets the time of a key held already; false, and nothing set, if not.
    bool setHeld(const Key& key, When when) {
        for (auto* table : {&newer_, &older_})
            if (auto it = table->find(key); it != table->end()) {
                it->second = when;
                return true;
            }
        return false;
    }

    std::size_t size() const { return newer_.size() + older_.size(); }

    void clear() {
        newer_ = {};
        older_ = {};
        room_ = 0;
    }

    template <typename Visit>
    void forEach(Visit&& visit) const {
        for (const auto& [key, when] : newer_) visit(key, when);
        for (const auto& [key, when] : older_) visit(key, when);
    }

private:
    static constexpr int kCarriedAnInsert = 4;
    static constexpr std::size_t kFirstRoom = 1024;
    std::unordered_map<Key, When, Hash> newer_, older_;
    std::size_t room_ = 0;
};

}  // namespace helixar
