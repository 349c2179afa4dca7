#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/SceneObject.h"
#include "shop/cards/Unlocks.h"

namespace Reelmoor {

class Label;
class ProgressReward;

// A pedestal in the world that offers one item. Standing in its ring plays a rewarded ad, and enough of those unlock
// the item. The count is the profile's, which the shops and the unlock popup add to as well.
class UnlockStation : public Component, public ContactListener {
public:
    virtual unlocks::Item Item() const = 0;

    // Hooks up the ring and dresses the station.
    virtual void SetInfo();
    // Brings it up to date with the profile. A sleeping station may be told too.
    void Refresh();
    void LoadRequiredAdCount();
    virtual void UpdateUIElements();
    virtual void CheckAndDeactivateIfOwned();
    virtual void UpdateRarityEffects() = 0;
    // The ring has run empty.
    virtual void Action();
    // The last ad has paid.
    virtual void OnRewardComplete() = 0;

    Ref<ProgressReward> progressReward;
    Ref<Label> adCountText;
    int adWatchCount = 0, adCountRequired = 5;
    bool isUnlocked = false;

protected:
    void Start() override;
    void OnDisable() override { OnPlayerLeft(); }
    virtual void OnPlayerEntered();
    virtual void OnPlayerLeft();
    // The item is the player's: the station goes for good.
    virtual void Retire();
    // Owns the item and flies its cups, unless another road got there first.
    void GrantItem();

private:
    virtual std::string Placement() const = 0;
    virtual void AnnounceProgress() { unlocks::AnnounceProgress(Item()); }

    void OnTriggerEnter(const Contact& contact) final;
    void OnTriggerExit(const Contact& contact) final;
    void OnAdPaid();
};

// What the rod's and the boat's stations have beyond the outfit's.
class GearStation : public UnlockStation {
public:
    Ref<SceneObject> EpicEffect, mythicEffect;

protected:
    void Start() override;
    void ShowEffects(bool epic, bool mythic);
};

} // namespace Reelmoor
