/*
 * Supplies what the stress tests share: a table of deals, a well-stocked save, a way to boot a
 * fresh game from it, and helpers that bring the player back to a known state. GetFree repeats a
 * dismissal until the check below finds no reason why the player could not move, and that same
 * reason becomes the error text when patience runs out. Boot must come before the scripted helpers
 * of a new game, since it replaces both the runtime and the driver.
 */
#include "stress/StressTest.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/Joystick.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/hud/MoneyPanel.h"
#include "shop/bag/UIInventoryPanel.h"

#include <fmt/ranges.h>

#include <cstdlib>
#include <iostream>

namespace Reelmoor {
namespace {

// KillTest numbers the deals by their position here, followed by its own, so an entry put in the
// middle changes which deal a kill number means. It also remembers results by name, so a name must
// be unique across both tables.
constexpr Deal deals[] = {
    {"sale", "teleport FishBuyer\n tap ShowTradePanel", "tap UITradePanel/SellAll"},
    {"rod", "tap OnShopClick", "tap UIShopPanel/SilverCard/BuyOrEquip"},
    {"boat", "teleport BoatDealer\n tap ShowShipPanel", "tap UIShipPanel/KayakCard/BuyOrEquip"},
    {"boat for gems", "teleport BoatDealer\n tap ShowShipPanel", "tap UIShipPanel/BlackCatCard/BuyOrEquip"},
    {"pet", "tap OnShopShow\n tap ShowPets", "tap ShopOutfitPanel/FoxCard"},
    {"outfit", "tap OnShopShow\n tap ShowOutfits", "tap ShopOutfitPanel/AdventurerCard\n ad watch"},
    {"accessory", "tap OnWardrobeClick\n tap HatTab\n tap Hat3", "tap BuyGoldButton"},
    {"bag slots", "tap OnInventoryClick\n tap ShowSlotOffer", "tap OnRewardBtn\n ad watch"},
    {"furniture", "tap GoToHouse\n wait 0.2", "teleport Pad_Doormat"},
    {"daily gift", "tap EventClick", "tap DailyGiftPanel/btnClaim"},
    {"mission", "tap EventClick\n tap OnDailyQuest", "tap Mission0/btnClaim"},
    {"station", "teleport Station_BBQRod\n ad watch", "tap OnClickWatchAd\n ad watch"},
    {"chest", "teleport HomePortPier\n fish 3\n wait 4\n dismiss\n wait 3\n dismiss\n teleport ChestItem",
     "tap UITreasureChest/Claim", true},
    {"crate", "teleport CrateSeller\n tap UIShowCratePanel/SetInfo", "tap buyCosmicButton\n wait 1\n tap skipButton",
     true},
    {"free spin", "teleport SpawnPoint\n teleport LuckyWheel", "tap spin1Btn", true},
};

// Empty when nothing does.
std::string WhatHoldsThePlayer()
{
    // The checks run in order and the first that fails gives the reason. Something lying over the
    // stick's centre counts as a cover unless it is the stick itself or a part of it.
    const SceneObject& stick = UI().joystick->Object();
    const SceneObject* overStick = canvas::TouchTargetAt(stick.Get<RectTransform>().ScreenRect().Center());
    if (Time::Scale() != 1 || Runtime::Current().GameClock().suspended)
        return "time stands still";
    if (!UI().gameplayPanel->IsVisible() || !UI().moneyPanel->IsVisible())
        return "the HUD is hidden";
    if (!canvas::IsVisible(stick))
        return "the stick is hidden";
    if (overStick && !overStick->IsWithin(stick))
        return "the stick is covered by " + overStick->Path();
    if (Camera::Current() != Camera::Main())
        return "the camera is away";
    return ThePlayer().isCannotMove ? "the player is frozen" : "";
}

} // namespace

// Only the variable's presence counts: set to 0 or to nothing, it still asks for the full form.
bool StressTest::IsFull()
{
    return std::getenv("REELMOOR_FULL_STRESS") != nullptr;
}

// The reset date is the day on which Boot starts the clock. It is text although it looks like a
// number, and must stay so to keep its type in the store. Callers get their own copy and may
// overwrite keys, as MonkeyTest does with the story's progress.
PrefValues StressTest::RichSave()
{
    return {{"Gold", 5'000'000},
            {"gem", 50'000},
            {"AvtSelected", 1},
            {"TUTORIAL_COMPLETE_2", 1},
            {"LevelChainQuest", 43},
            {"lastResetDate", "20260309"},
            {"target0", 10},
            {"f_i", R"({"items":[{"type":1,"quantity":9,"rarity":0},{"type":7,"quantity":2,"rarity":2}]})"}};
}

std::span<const Deal> StressTest::Deals()
{
    return deals;
}

void StressTest::Note(std::string_view kind, std::string_view what)
{
    if (IsFull())
        std::cout << kind << ' ' << what << std::endl;
}

// The log is emptied so that Logged counts the new game's lines alone. The values go in after the
// new runtime exists and before the game starts on them. Unlike Restart, this does not quit the
// old game or carry its time over: each boot begins at 10:00 UTC on 9 March 2026, even over a
// folder that an earlier game has saved to.
void StressTest::Boot(const PrefValues& save, const GameOptions& options, int seed)
{
    using namespace std::chrono;
    logLines.clear();
    runtime.emplace(RuntimeSettings{std::uint64_t(seed), sys_days(2026y / March / 9) + 10h});
    for (const auto& [key, value] : save)
        Prefs::Set(key, value);
    StartGame(options);
    driver.emplace(*runtime, seed, std::cout);
}

void StressTest::GetFree()
{
    constexpr double patience = 120, glance = 0.25;
    const double deadline = Time::RealNow() + patience;
    // Dismisses at least once, even when the player is free already, and again after each quarter
    // of a second.
    for (Play("dismiss"); !WhatHoldsThePlayer().empty(); Play("dismiss")) {
        if (Time::RealNow() > deadline)
            throw std::runtime_error(fmt::format("{}, with this on screen: {}", WhatHoldsThePlayer(),
                                                 fmt::join(canvas::VisibleTexts(), " | ")));
        // The tutorial's fish stays on the hook for as long as it takes.
        if (ThePlayer().playerFishing->IsCanReel())
            driver->Tap(UI().gameplayPanel->stage->ScreenRect().Center());
        driver->RunSeconds(glance);
    }
}

void StressTest::CatchAFish()
{
    // Room is made before the cast, at a multiplier of 1, so the sale also adds to the player's
    // gold.
    if (!UI().inventoryPanel->CanAddFishToInventory(2))
        Profile().SellAllFishWithMultiplier(1);
    if (ThePlayer().IsOnBoat())
        Play("key Space");
    Play("teleport HomePortPier\n wait 0.3\n fish 1");
}

} // namespace Reelmoor
