#pragma once

#include "art/terrain/Area.h"

#include <optional>

namespace Reelmoor {

// The smooth shape of an island, before it is cut into facets: beaches that rise from its coasts, hills
// on top of those, and then levelled ground. Positions are the island's own.
class Landform {
public:
    // Reads "coasts", "land", "hills" and "levels".
    explicit Landform(const JsonNode& terrain);

    // Flattens a disc at the height its middle has now.
    void AddPad(Vec2 center, float radius);

    float Height(Vec2 point) const;
    // The corners of everything that stands above the sea floor.
    Vec2 Min() const { return min; }
    Vec2 Max() const { return max; }

private:
    struct Hill {
        Area area;
        float radius = 0;
        float height = 0;    // a negative one digs a crater
        float sharpness = 0; // 0 is a dome, 1 a peak
        float ridges = 0;    // how far gullies eat into it, as a part of its radius
    };
    struct Level {
        Area area;
        float height = 0;
        std::optional<float> endHeight; // makes a stroke a ramp
        float edge = 0;                 // the width of the bank around it
    };

    float BaseHeight(Vec2 point) const;

    std::vector<Area> coasts;
    float landHeight = 0;
    std::vector<Hill> hills;
    std::vector<Level> levels;
    Vec2 min, max;
};

} // namespace Reelmoor
