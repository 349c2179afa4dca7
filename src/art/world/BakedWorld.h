#pragma once

#include "art/world/bake/BakedIsland.h"
#include "art/world/plan/HousePlan.h"
#include "engine/render/passes/ShoreMap.h"

#include <stop_token>

namespace Reelmoor {

struct BakedWorld {
    // Waits for the bake of the current assets, starting it if need be, and throws what that threw.
    static const BakedWorld& Get();
    // The same for a worker thread, which gives up, with null, once it is asked to stop.
    static const BakedWorld* Await(const std::stop_token& stop);

    std::unique_ptr<SceneryCatalog> catalog;
    std::vector<BakedIsland> islands; // in the order of their MapType values
    HousePlan house;
    // The islands' charts of the sea in one picture, for the first sea to take; later ones make their own.
    mutable std::unique_ptr<const ShoreMap> shores;

    const BakedIsland& Island(MapType island) const { return islands.at(std::size_t(island) - 1); }
};

} // namespace Reelmoor
