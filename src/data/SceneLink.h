#pragma once

#include "data/types/ItemTypes.h"
#include "data/types/WorldTypes.h"

#include <vector>

namespace Reelmoor {

// All that the profile and the tables need of the game scene, which derives from this and calls Connect.
// The defaults answer while no scene is connected: the player is at home, alone, and nothing is shown.
class SceneLink {
public:
    SceneLink() = default;
    SceneLink(const SceneLink&) = delete;
    SceneLink& operator=(const SceneLink&) = delete;
    virtual ~SceneLink();

    static SceneLink& Current();
    // Makes this the current link until it is destroyed or another connects.
    void Connect();

    virtual MapType CurrentIsland() const { return MapType::HomePort; }
    // The pets that are out with the player now.
    virtual std::vector<PetType> FollowingPets() const { return {}; }

    virtual void RefreshCups() {}
    virtual void ShowSale(int /*fishCount*/, int /*gold*/) {}
    // Decoration only: the amounts have been credited already.
    virtual void PlayCupFlyIn() {}
    virtual void PlayGoldFlyIn() {}
};

} // namespace Reelmoor
