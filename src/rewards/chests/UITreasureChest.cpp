/*
 * Decides what a chest pays, shows it and hands it out. SetInfo draws the amounts and opens the
 * popup; Claim then pays them as they stand, while WatchVideo triples them first, either free or
 * after a rewarded ad. hasWatchedVideo means that the amounts are already tripled and turns
 * further presses of that button away. The claim ends with ChestOpenedEvent, which leads the
 * controller to remove the chest.
 */
#include "rewards/chests/UITreasureChest.h"

#include "art/theme/Palette.h"
#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/RewardEvents.h"
#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/hud/FlyingRewards.h"
#include "rewards/chests/ChestItem.h"
#include "services/ads/AdManager.h"

namespace Reelmoor {
namespace {

// One of the amounts that the table holds for that rarity, or 0.
int DrawAmount(ChestRarity rarity, int RawChestInfo::* currency)
{
    // The member pointer picks the column, so gold and diamonds are drawn apart and may come from
    // different rows. Amounts of 50, 0 and 80 leave 50 and 80 to pick from.
    std::vector<int> amounts;
    for (const RawChestInfo& row : Tables().rawChestInfo.rawChestInfos)
        if (row.ChestRarity == rarity && row.*currency > 0)
            amounts.push_back(row.*currency);
    return amounts.empty() ? 0 : Random::Pick(amounts);
}

} // namespace

void UITreasureChest::SetInfo(ChestItem& chest, bool isFirst)
{
    currentChest = chest;
    isFirstChest = isFirst;
    // The popup is reused, so everything from the previous chest is reset, including a tile that
    // DrawRareReward may have hidden.
    hasWatchedVideo = isFreeTriple = false;
    goldReward = diamondReward = 0;
    Dollar->SetActive(true);
    Diamond->SetActive(true);

    const ChestRarity rarity = chest.ChestInfo().ChestRarity;
    if (rarity == ChestRarity::Rare) {
        // A Rare chest pays from its own row; the others draw from all rows of their rarity.
        DrawRareReward(chest.ChestInfo());
    } else {
        goldReward = DrawAmount(rarity, &RawChestInfo::Gold);
        diamondReward = DrawAmount(rarity, &RawChestInfo::Diamond);
    }
    // Spent at the claim, so that a player who walks away is offered it again.
    if (isFirstChest && !Profile().HasUsedFreeFirstChestReward) {
        // Triple also sets hasWatchedVideo, so the lines below show the button as used and the
        // plain claim pays the tripled amounts.
        Triple();
        isFreeTriple = true;
    }

    title->SetText(fmt::format("{} Chest", rarity));
    chestImage->SetSprite(fmt::format("prop/{}Chest", rarity));
    adIcon->SetActive(!hasWatchedVideo);
    tripleText->SetText(hasWatchedVideo ? "Tripled!" : "Claim x3");
    tripleFace->SetSprite(theme::ButtonSprite(hasWatchedVideo ? theme::Grey : theme::Yellow));
    UpdateRewardText();
    Show();
}

void UITreasureChest::UpdateRewardText()
{
    GoldText->SetText(std::to_string(goldReward));
    DiamondText->SetText(std::to_string(diamondReward));
}

void UITreasureChest::Claim()
{
    // The fly-ins take the amounts with them: the popup may be showing another chest's by the time they land.
    if (std::exchange(isFreeTriple, false))
        Profile().MarkFreeFirstChestRewardUsed();
    // Each amount is zeroed as it is handed over, so a second press has nothing left to pay.
    FlyGold(std::exchange(goldReward, 0));
    FlyGems(std::exchange(diamondReward, 0));
    Hide();
    // The exchange clears the reference before listeners run, so each SetInfo leads to at most one
    // event.
    if (currentChest)
        Raise(ChestOpenedEvent{.Chest = std::exchange(currentChest, nullptr)});
}

void UITreasureChest::WatchVideo()
{
    if (hasWatchedVideo)
        return;
    // The profile remembers this gift, so the triple without an ad is given once and not at every
    // launch's first chest.
    if (isFirstChest && !Profile().HasUsedFreeFirstChestVideo) {
        Profile().MarkFreeFirstChestVideoUsed();
        ClaimTripled();
    } else {
        AdManager::Instance()->Show(AdsType::Rewarded, {this, &UITreasureChest::ClaimTripled}, "triple_chest_reward");
    }
}

void UITreasureChest::DrawRareReward(const RawChestInfo& row)
{
    if (row.RewardType == RewardType::Gold) {
        goldReward = row.Gold;
        Diamond->SetActive(false);
    } else if (row.RewardType == RewardType::Diamond) {
        diamondReward = row.Diamond;
        Dollar->SetActive(false);
    } else if (row.RewardType == RewardType::Both) {
        // Both pays just one of the two: with 100 gold in the row, 0.3 gives the gold and 0.7 the
        // diamonds. A row without gold always gives diamonds, and a negative amount counts as 0.
        if (Random::Value() < 0.5f && row.Gold > 0)
            goldReward = row.Gold;
        else
            diamondReward = std::max(row.Diamond, 0);
    }
}

void UITreasureChest::Triple()
{
    // Changes only the numbers. SetInfo writes the texts afterwards, and ClaimTripled needs no new
    // text because its claim hides the popup.
    goldReward *= 3;
    diamondReward *= 3;
    hasWatchedVideo = true;
}

void UITreasureChest::ClaimTripled()
{
    Triple();
    Claim();
}

} // namespace Reelmoor
