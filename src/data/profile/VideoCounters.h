#pragma once

#include <string_view>
#include <vector>

namespace Reelmoor {

// Rewarded ads watched toward each item of one family, stored under a key of the family's own.
// For BoatType, FishingRodType and CharacterType.
template <class Item>
class VideoCounters {
public:
    struct Counter {
        Item type{};
        int count = 0;
    };

    explicit VideoCounters(std::string_view key) : key(key) {}

    void Load();
    int Get(Item item) const;
    // Saves at once.
    void Increment(Item item);

private:
    std::string_view key;
    std::vector<Counter> counters;
};

} // namespace Reelmoor
