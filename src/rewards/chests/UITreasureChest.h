#pragma once

#include "gameplay/hud/HudPrompt.h"

namespace Reelmoor {

class ChestItem;
class Image;
class Label;
struct RawChestInfo;

// What a chest holds, to take as it is or tripled. Play goes on around it: the player may just walk away.
class UITreasureChest final : public HudPrompt {
public:
    // Decides the reward anew at every call.
    void SetInfo(ChestItem& chest, bool isFirst);
    void UpdateRewardText();

    void Claim();
    void WatchVideo();
    // Leaves the chest in the world.
    void OnClose() { Hide(); }

    Ref<Label> title, GoldText, DiamondText, tripleText;
    Ref<Image> chestImage, tripleFace;
    Ref<SceneObject> Dollar, Diamond; // the two amounts' tiles
    Ref<SceneObject> adIcon;

private:
    void DrawRareReward(const RawChestInfo& row);
    void Triple();
    void ClaimTripled();

    Ref<ChestItem> currentChest;
    int goldReward = 0, diamondReward = 0;
    bool hasWatchedVideo = false; // the amounts are tripled already
    bool isFirstChest = false;
    bool isFreeTriple = false; // by the first chest's gift, which the claim spends
};

void BuildTreasureChestLayout(UITreasureChest& panel);

} // namespace Reelmoor
