#include "data/PlayerProfile.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/camera/CameraFishLegend.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/commands/Dismiss.h"
#include "shop/bag/UIInventoryPanel.h"

namespace Reelmoor::playtest {
namespace {

constexpr std::string_view CastButton = "GameplayPanel/ThrowBait";

PlayerFishing& Fishing()
{
    return *ThePlayer().playerFishing;
}

// Popups open by themselves, so one may come between the dismissal and the aim.
Vec2 AimPastPopups(Driver& driver, std::string_view control)
{
    constexpr int mostTries = 12;
    for (int tries = 1;; ++tries) {
        DismissPopups(driver);
        try {
            return driver.Aim(control);
        } catch (const ScriptError&) {
            if (tries == mostTries)
                throw;
        }
    }
}

void Cast(Driver& driver)
{
    constexpr float nearTheTop = 9.6f;
    // The first tap may only put away what is in hand.
    for (int taps = 0; taps < 2 && !(Fishing().IsBring() && UI().gameplayPanel->ThrowBait->IsActive()); ++taps)
        driver.Tap(AimPastPopups(driver, "GameplayPanel/RodSlot"));
    driver.Press(AimPastPopups(driver, CastButton));
    // Until the meter is up, the luck force is still the last cast's.
    driver.RunSeconds(0.3);
    driver.RunUntil([] { return Fishing().luckForce >= nearTheTop; }, 2);
    driver.Release();
}

void FinishTurn(Driver& driver)
{
    constexpr int framesATap = 12, tapFrames = 2, mostTaps = 600;
    for (int taps = 0; Fishing().IsFishing(); ++taps) {
        if (taps == mostTaps)
            throw ScriptError("the turn does not end");
        DismissPopups(driver);
        if (Fishing().IsCanReel())
            driver.Tap(UI().gameplayPanel->stage->ScreenRect().Center());
        driver.RunFrames(framesATap - tapFrames);
    }
    driver.RunUntil([] { return !Controller().cameraFishLegend->IsPlaying(); }, 10);
}

void LandFish(Driver& driver, Line& line)
{
    constexpr int mostMisses = 20;
    const int wanted = Profile().GetFishCount() + line.Count();
    if (UI().gameplayPanel->IsAutoFishing())
        driver.Tap(AimPastPopups(driver, "GameplayPanel/OnAutoFishingClick"));
    for (int misses = 0; Profile().GetFishCount() < wanted;) {
        if (!UI().inventoryPanel->CanAddFishToInventory(1))
            throw ScriptError("the bag is full");
        if (misses == mostMisses)
            throw ScriptError(fmt::format("{} casts in a row landed nothing", mostMisses));
        const int before = Profile().GetFishCount();
        if (!Fishing().IsFishing())
            Cast(driver);
        FinishTurn(driver);
        misses = Profile().GetFishCount() > before ? 0 : misses + 1;
    }
}

} // namespace

CommandTable FishCommands()
{
    return {{"fish", LandFish}};
}

} // namespace Reelmoor::playtest
