#pragma once

#include "art/world/plan/IslandLayout.h"

namespace Reelmoor {

struct HousePiecePlan {
    HouseRoom room{};
    int id = 0;
    std::string name;
    Pose pose;
    Vec3 pad;
    std::shared_ptr<const Mesh> mesh;
    JsonNode entry;
};

// world/house.json. Poses are in the space of the house.
struct HousePlan {
    Prop shell;  // on HomePort
    Bounds area; // the "Home" volume, in HomePort's space
    Pose entry;
    std::shared_ptr<const Mesh> roof;
    std::vector<HousePiecePlan> pieces;
};

HousePlan ReadHousePlan(const IslandLayout& homePort);

// "Coat Rack" is "CoatRack" where a name can have no spaces.
std::string WithoutSpaces(std::string name);
// The recipe of the piece of that name.
std::string HousePieceModel(const std::string& name);

} // namespace Reelmoor
