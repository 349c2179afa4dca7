#pragma once

#include "rewards/stations/UnlockStation.h"

namespace Reelmoor {

// A boat's station. A boat with a price in gold or gems is bought by walking in.
class BoatRewardController final : public GearStation {
public:
    unlocks::Item Item() const override { return boatType; }
    void UpdateUIElements() override;
    void UpdateRarityEffects() override { ShowEffects(false, false); }
    void Action() override;
    void OnRewardComplete() override;
    void TryPurchaseBoat();
    // Owns and equips it, with no cups.
    void UnlockBoat();

    BoatType boatType{};
    Ref<SceneObject> cost, DiamondObj, DollaObj; // the price in ads, gems or gold
    Ref<Label> gemCountText, dollaCountText;

private:
    void Awake() override;
    void OnPlayerEntered() override;
    std::string Placement() const override;
    void AnnounceProgress() override {} // its sign is all the progress it shows
};

} // namespace Reelmoor
