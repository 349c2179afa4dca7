#pragma once

#include "rewards/stations/UnlockStation.h"

namespace Reelmoor {

// An outfit's station.
class OutfitRewardOnMap final : public UnlockStation {
public:
    unlocks::Item Item() const override { return characterType; }
    void CheckAndDeactivateIfOwned() override { DeactiveOutfitOnMap(); }
    void DeactiveOutfitOnMap();
    void UpdateRarityEffects() override;
    // The player puts it on.
    void OnRewardComplete() override;

    CharacterType characterType{};
    Ref<SceneObject> mythicEffect, legendaryEffect;

private:
    std::string Placement() const override;
};

// A mark for scenes; it does nothing.
class SkinRewardController final : public Component {};

} // namespace Reelmoor
