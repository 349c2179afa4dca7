#pragma once

#include "core/ticks/TickableBehaviour.h"
#include "data/tables/RewardTables.h"
#include "engine/physics/ContactListener.h"

namespace Reelmoor {

// A treasure chest in the world. Walking up to it lifts its lid and brings up the popup, which decides the reward.
class ChestItem final : public TickableBehaviour, public ContactListener {
public:
    // Makes it a closed, unopened chest, whatever it was before it went back to the pool.
    void Initialize(const RawChestInfo& info, std::vector<RawChestInfo> allInfos);
    void SetFirstChest(bool isFirst);
    bool IsFirstChest() const { return isFirstChest; }
    const RawChestInfo& ChestInfo() const { return chestInfo; }
    void UpdateVisual();

    // Shows the popup, after a rewarded ad where one is needed.
    void OnInteract();
    // The reward has been taken: the chest counts as opened and goes back to the pool.
    void OpenChest();

    Ref<SceneObject> visualObject, VideoIcon;
    Ref<SceneObject> rareChest, epicChest, legendaryChest; // each with a child "Lid"

private:
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;
    bool NeedsAd() const { return chestInfo.ChestRarity != ChestRarity::Rare && !isFirstChest; }
    void ShowPopup();
    void SwingLid(float degrees, float seconds);

    RawChestInfo chestInfo;
    std::vector<RawChestInfo> allChestInfos;
    bool isOpened = false, isFirstChest = false;
};

} // namespace Reelmoor
