/*
 * Plays the quest line as a patient person would: waits for a quest, talks to its giver, and
 * fishes, sells and buys rods until the quest is done. Work decides afresh after every errand or
 * catch, from the player's profile and the current quest. The errands share one pattern of walking
 * to a trader and tapping through a panel. Laps print progress and check it against the clock.
 */
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/Names.h"
#include "playtest/commands/Dismiss.h"
#include "playtest/commands/Fish.h"
#include "playtest/commands/Report.h"
#include "playtest/commands/Sail.h"
#include "playtest/commands/Travel.h"
#include "progression/dialogue/NpcDialougePanel.h"
#include "progression/quests/ChainQuestManager.h"
#include "shop/bag/UIInventoryPanel.h"

#include <nlohmann/json.hpp>

namespace Reelmoor::playtest {
namespace {

// How long a person looks at a screen or a line of a talk before tapping.
constexpr double GlanceSeconds = 1, ReadingSeconds = 4;

// Before the game scene there is no controller to ask, and the script gets an error it can report.
const ChainQuestManager& Story()
{
    if (!GameController::Instance())
        throw ScriptError("the game has not started");
    return *Controller().chainQuestManager;
}

double MinutesPlayed()
{
    return Time::RealNow() / 60;
}

void AwaitQuest(Driver& driver, Line& line)
{
    constexpr double longestAdvance = 5;
    const std::string title = line.Text();
    // Part of the title is enough, but its case must match.
    const auto isCurrent = [&] {
        return Story().currentQuest && Story().currentQuest->QuestTitle.find(title) != std::string::npos;
    };
    if (!driver.RunUntil(isCurrent, longestAdvance))
        throw ScriptError("the story is not at that quest");
}

void Talk(Driver& driver, Line& line)
{
    WalkTo(driver, Named(line.Text()));
    driver.Tap(AimPastPopups(driver, "ChainQuestPanel/OnTalkClick"));
    const auto isOver = [] { return !UI().NpcDialougePanel->IsVisible(); };
    // RunUntil returns early when the panel closes; otherwise four seconds pass and the next line
    // is tapped.
    while (!driver.RunUntil(isOver, ReadingSeconds))
        driver.Tap("NpcDialougePanel/OnNextDialogue");
}

// The prompt has to be reached past popups, while the button is tapped after a pause for the panel
// to show. Popups that the deal brings up are closed before the next errand.
void Visit(Driver& driver, std::string_view trader, std::string_view prompt, std::string_view button)
{
    WalkTo(driver, Named(trader));
    driver.Tap(AimPastPopups(driver, prompt));
    driver.RunSeconds(GlanceSeconds);
    driver.Tap(button);
    driver.RunSeconds(GlanceSeconds);
    DismissPopups(driver);
}

void SellBag(Driver& driver)
{
    Visit(driver, "FishBuyer", "ShowTradePanel", "UITradePanel/SellAll");
}

float Merit(const RawFishingRodInfo& rod)
{
    return float(rod.FishingRodStrength) + rod.luck;
}

// A rod of equal merit is no upgrade, so the player does not spend money on a mere change.
bool IsUpgrade(const RawFishingRodInfo& rod)
{
    return Merit(rod) > Merit(RowOf(Profile().rodType));
}

// The best new rod that this much gold or the player's gems would buy. Only a quest makes a worse one worth having.
const RawFishingRodInfo* RodToBuy(std::int64_t gold)
{
    const RawFishingRodInfo* best = nullptr;
    for (const RawFishingRodInfo& rod : Tables().rawFishingRodInfo.rawFishingRodInfos) {
        const bool isAffordable = (rod.BuyType == BuyType::Gold && rod.Gold <= gold) ||
                                  (rod.BuyType == BuyType::Diamond && rod.Diamon <= Profile().Gem);
        // Rods already unlocked are passed over, and of two with equal merit the first in the
        // table stays.
        if (rod.ShowInShop && isAffordable && !Profile().GetRodUnlock(rod.FishingRodType) &&
            (!best || Merit(rod) > Merit(*best)))
            best = &rod;
    }
    // The best candidate has the highest merit, so if it is no upgrade, none of the others is. It
    // is then returned only while a quest waits for a purchase.
    return best && (IsUpgrade(*best) || Story().IsWaitingFor(ChainQuestType::BuyRod)) ? best : nullptr;
}

// One button both buys and equips, so this serves for a new rod and for one already owned. The
// check afterwards catches a purchase that did not go through.
void TakeRod(Driver& driver, FishingRodType rod)
{
    Visit(driver, "RodTrader", "ShowShopPanel", fmt::format("UIShopPanel/{}Card/BuyOrEquip", rod));
    if (Profile().rodType != rod)
        throw ScriptError(fmt::format("{} is not in hand", rod));
}

void BuyRod(Driver& driver, const RawFishingRodInfo& rod)
{
    // Settled before the purchase, since the new rod is in hand afterwards and would be compared
    // with itself.
    const FishingRodType best = IsUpgrade(rod) ? rod.FishingRodType : Profile().rodType;
    TakeRod(driver, rod.FishingRodType);
    // A rod bought only for a quest is put away again for the better one, at the cost of a second
    // visit.
    if (Profile().rodType != best)
        TakeRod(driver, best);
}

bool IsBagWorthSelling()
{
    const int count = Profile().GetFishCount();
    // A quest for 7 fish with 3 sold is worth a trip once the bag holds 4, as 3 + 4 reaches the
    // target.
    const bool endsQuest = Story().IsWaitingFor(ChainQuestType::SellAnyFish) &&
                           Story().currentProgress + count >= Story().currentQuest->TargetQty;
    // Otherwise the bag is sold when not one more fish fits, or when its value on top of the gold
    // in hand leaves a rod to buy. The sum is made in 64 bits so that it cannot overflow a
    // narrower type.
    return endsQuest || !UI().inventoryPanel->CanAddFishToInventory(1) ||
           (count > 0 && RodToBuy(std::int64_t(Profile().Gold) + Profile().ShowTotalValue(1)));
}

void Work(Driver& driver, Line&)
{
    constexpr double longestQuestMinutes = 90, breathSeconds = 1;
    const RawChainQuest* quest = Story().currentQuest;
    if (!quest)
        throw ScriptError("the story is over");
    const double deadline = MinutesPlayed() + longestQuestMinutes;
    // Each errand leads away from the water, so the walk to the pier is repeated only after one.
    bool isOnPier = false;
    // The quest is told by its address: the loop ends when another becomes current or when this
    // one no longer waits for its task.
    while (Story().currentQuest == quest && Story().IsWaitingFor(quest->ChainQuestType)) {
        if (MinutesPlayed() > deadline)
            throw ScriptError(fmt::format("the quest is not done after {} minutes", longestQuestMinutes));
        // Selling comes first, as LandFish throws on a full bag and the gold may pay for the rod
        // in the next round.
        if (IsBagWorthSelling()) {
            SellBag(driver);
            isOnPier = false;
        } else if (const RawFishingRodInfo* rod = RodToBuy(Profile().Gold)) {
            BuyRod(driver, *rod);
            isOnPier = false;
        } else {
            if (!std::exchange(isOnPier, true))
                WalkOutOnPier(driver);
            LandFish(driver, 1);
            driver.RunSeconds(breathSeconds);
        }
    }
}

void Lap(Driver& driver, Line& line)
{
    // The later limit stands last on the line, so it is taken first: "5 10" allows from 5 to 10
    // minutes.
    const double latest = line.LastNumber(), earliest = line.LastNumber();
    const PlayerProfile& profile = Profile();
    // Printed before the check, so the figures are there even when the lap fails.
    Print(driver, {{"lap", line.Text()},
                   {"minutes", std::round(MinutesPlayed() * 10) / 10},
                   {"level", profile.Level},
                   {"gold", profile.Gold},
                   {"gems", profile.Gem},
                   {"rod", EnumName(profile.rodType)}});
    if (MinutesPlayed() < earliest || MinutesPlayed() > latest)
        throw ScriptError(fmt::format("it took {:.1f} minutes", MinutesPlayed()));
}

} // namespace

CommandTable StoryCommands()
{
    return {
        {"lap", Lap},
        {"quest", AwaitQuest},
        {"talk", Talk},
        {"work", Work},
    };
}

} // namespace Reelmoor::playtest
