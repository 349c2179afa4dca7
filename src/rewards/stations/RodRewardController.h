#pragma once

#include "rewards/stations/UnlockStation.h"

namespace Reelmoor {

// A rod's station, or the gift rod, which asks for no ad.
class RodRewardController final : public GearStation {
public:
    unlocks::Item Item() const override { return rodType; }
    void SetInfo() override;
    void UpdateRarityEffects() override;
    void Action() override;
    // The rod goes to the bag, not into the hand.
    void OnRewardComplete() override;
    void GrantRodGift();
    void SetupGiftRodUI();

    FishingRodType rodType{};
    bool isGiftRod = false;
    Ref<SceneObject> Adtext, freeText;

private:
    void Awake() override;
    void OnPlayerEntered() override;
    void OnPlayerLeft() override;
    void Retire() override;
    std::string Placement() const override;

    bool isPlayerNear = false;
};

} // namespace Reelmoor
