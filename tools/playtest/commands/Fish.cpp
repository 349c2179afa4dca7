/*
 * Lands fish by playing whole turns: cast, reel until the turn is over, then compare the profile
 * with its state beforehand. Popups are dismissed along the way, since they can cover the controls
 * at any point. LandFish repeats turns until the count is reached, and gives up when the bag is
 * full or too many casts in a row land nothing.
 */
#include "playtest/commands/Fish.h"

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
#include "playtest/commands/Travel.h"
#include "shop/bag/UIInventoryPanel.h"

namespace Reelmoor::playtest {
namespace {

constexpr std::string_view CastButton = "GameplayPanel/ThrowBait";

PlayerFishing& Fishing()
{
    return *ThePlayer().playerFishing;
}

void Cast(Driver& driver)
{
    constexpr float nearTheTop = 9.6f;
    // The first tap may only put away what is in hand.
    for (int taps = 0; taps < 2 && !(Fishing().IsBring() && UI().gameplayPanel->ThrowBait->IsActive()); ++taps)
        driver.Tap(AimPastPopups(driver, "GameplayPanel/RodSlot"));
    // The press is held while the meter moves, and the release further down makes the cast.
    driver.Press(AimPastPopups(driver, CastButton));
    // Until the meter is up, the luck force is still the last cast's.
    driver.RunSeconds(0.3);
    // The result is not checked: if the force has not reached 9.6 after 2 seconds, the finger is
    // lifted all the same.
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
        // Two of the 12 frames are set aside for the tap, which leaves 10 to run here. They run
        // without a tap as well, or a turn that cannot be reeled yet would never move on.
        driver.RunFrames(framesATap - tapFrames);
    }
    driver.RunUntil([] { return !Controller().cameraFishLegend->IsPlaying(); }, 10);
}

// A boat moored off the pier takes every cast that is aimed at it.
void TurnAsideAfterHittingABoat(Driver& driver)
{
    constexpr float degrees = 30, faraway = 100;
    if (!Controller().boatPlayerSpawn || !UI().gameplayPanel->baitText->IsActive())
        return;
    const SceneObject& player = ThePlayer().Object();
    const Vec3 aside = player.Position() + AngleAxis(degrees, axis::Up) * player.Forward() * faraway;
    int frames = 2;
    // The condition answers false twice and true on the third call, so the steering is just long
    // enough to turn the player by a little.
    SteerTo(driver, aside, [&] { return frames-- <= 0; });
    driver.SetStick({});
    driver.RunFrames(2);
}

} // namespace

bool PlayTurn(Driver& driver)
{
    constexpr double untilLevelUp = 1, untilNewSpecies = 4;
    // Both counts must be read before the turn, as a catch shows only as a difference. A turn
    // already under way is finished without a new cast.
    const int fishBefore = Profile().GetFishCount();
    const std::size_t speciesBefore = Profile().GetCaughtFishTypes().size();
    if (!Fishing().IsFishing())
        Cast(driver);
    FinishTurn(driver);
    if (Profile().GetFishCount() <= fishBefore)
        return false;
    // A catch that adds a species allows 4 seconds for popups to open, another catch 1. The wait
    // itself is left to whoever next clears the screen.
    driver.ExpectPopupsWithin(Profile().GetCaughtFishTypes().size() > speciesBefore ? untilNewSpecies : untilLevelUp);
    return true;
}

void LandFish(Driver& driver, int count)
{
    constexpr int mostMisses = 60;
    if (UI().gameplayPanel->IsAutoFishing())
        driver.Tap(AimPastPopups(driver, "GameplayPanel/OnAutoFishingClick"));
    for (int landed = 0; landed < count; ++landed) {
        if (!UI().inventoryPanel->CanAddFishToInventory(1))
            throw ScriptError("the bag is full");
        // The misses start afresh for each fish. The 60th in a row throws, after 59 chances to
        // turn aside.
        for (int misses = 1; !PlayTurn(driver); ++misses) {
            if (misses == mostMisses)
                throw ScriptError(fmt::format("{} casts in a row landed nothing", mostMisses));
            TurnAsideAfterHittingABoat(driver);
        }
    }
}

CommandTable FishCommands()
{
    return {{"fish", [](Driver& driver, Line& line) { LandFish(driver, line.Count()); }}};
}

} // namespace Reelmoor::playtest
