/*
 * Takes the player across the water by the same means a person has: walk out on the nearest pier,
 * throw the boat, swim to it, board, and steer it to the target's island. The steps build on each
 * other, as SailTo boards when needed and BoardBoat walks out on the pier first. Steering is in
 * straight lines between points laid out from the piers, and a leg that fails ends in a
 * ScriptError.
 */
#include "playtest/commands/Sail.h"

#include "engine/base/Enum.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/boats/BoatController.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/Names.h"
#include "playtest/commands/Dismiss.h"
#include "playtest/commands/Travel.h"

namespace Reelmoor::playtest {
namespace {

SceneObject& PierNearest(Vec3 point)
{
    std::vector<SceneObject*> piers;
    // A scene need not hold a pier for each island, so missing ones are skipped.
    for (const MapType island : EnumValues<MapType>)
        if (SceneObject* pier = FindNamed(fmt::format("{}Pier", island)))
            piers.push_back(pier);
    if (piers.empty())
        throw ScriptError("there is no pier in this scene");
    return *std::ranges::min(piers, {}, [&](const SceneObject* pier) { return distance(pier->Position(), point); });
}

// Every pier points at the sea between the islands, so neither land nor ice lies between two of these.
Vec3 Offing(const SceneObject& pier)
{
    constexpr float metresOut = 120;
    return pier.Position() + pier.Forward() * metresOut;
}

const BoatController& ThrowBoat(Driver& driver)
{
    constexpr double longestFlight = 6;
    // The first tap may only put away what is in hand.
    for (int taps = 0; taps < 2 && !UI().gameplayPanel->ThrowBoat->IsActive(); ++taps)
        driver.Tap(AimPastPopups(driver, "GameplayPanel/BoatSlot"));
    // This refers to the boat of an earlier throw, if there is one. The new boat counts as afloat
    // only once that one is gone, or the old boat would pass for the new.
    const Ref<BoatController> last = Controller().boatPlayerSpawn;
    driver.Tap(AimPastPopups(driver, "GameplayPanel/ThrowBoat"));
    const auto floats = [&] {
        const BoatController* boat = Controller().boatPlayerSpawn;
        return boat && !last && !boat->IsSpawnStart;
    };
    // An ad stops the boat in mid-air.
    if (!driver.RunUntil(floats, longestFlight))
        DismissPopups(driver);
    // A second full wait, for a flight that a popup had held up. When the boat is already afloat
    // it returns at once.
    if (!driver.RunUntil(floats, longestFlight))
        throw ScriptError("the boat did not land on the water");
    return *Controller().boatPlayerSpawn;
}

} // namespace

void WalkOutOnPier(Driver& driver)
{
    constexpr float runUp = 3;
    SceneObject& pier = PierNearest(ThePlayer().Object().Position());
    // WalkTo may stop short of the pier's middle and from any side. Backing off three metres and
    // then walking to the pier's position turns the player along its forward direction, towards
    // the sea.
    const auto never = [] { return false; };
    WalkTo(driver, pier);
    SteerTo(driver, pier.Position() - pier.Forward() * runUp, never);
    SteerTo(driver, pier.Position(), never);
    driver.SetStick({});
    driver.RunFrames(2);
}

void BoardBoat(Driver& driver)
{
    WalkOutOnPier(driver);
    // The swim ends as soon as the game lets the player board, which is short of the boat's own
    // position.
    const auto isBeside = [] { return ThePlayer().GetInBoat(); };
    if (!isBeside())
        SteerTo(driver, ThrowBoat(driver).Object().Position(), isBeside);
    driver.SetStick({});
    driver.Tap(AimPastPopups(driver, "UIDriveBoat/OnUseBoat"));
}

void SailTo(Driver& driver, SceneObject& target)
{
    constexpr float besidePier = 16, wellInland = 80;
    // Both piers are chosen before boarding moves the player.
    const SceneObject& from = PierNearest(ThePlayer().Object().Position());
    const SceneObject& to = PierNearest(target.Position());
    if (!ThePlayer().IsOnBoat())
        BoardBoat(driver);

    const auto isOff = [] { return !ThePlayer().IsOnBoat(); };
    // The landing lies 16 metres to the side, so that the boat passes the pier and does not run
    // into it.
    const Vec3 abreast = to.Position() + to.Right() * besidePier;
    // Out to sea, across, then in beside the other pier. Leaving the boat on any of these legs
    // counts as a failure, even though SteerTo then returns true.
    for (const Vec3 point : {Offing(from), Offing(to), abreast})
        if (!SteerTo(driver, point, isOff) || isOff())
            throw ScriptError("the boat ran aground on the way");
    // The point 80 metres inland is only a direction to hold: the leg succeeds when the beach puts
    // the player off the boat, and reaching the point while still aboard is an error.
    if (!SteerTo(driver, abreast - to.Forward() * wellInland, isOff) || !isOff())
        throw ScriptError("the boat did not reach the beach");
    WalkTo(driver, target);
}

CommandTable SailCommands()
{
    return {
        {"board", [](Driver& driver, Line&) { BoardBoat(driver); }},
        {"pier", [](Driver& driver, Line&) { WalkOutOnPier(driver); }},
        {"sail", [](Driver& driver, Line& line) { SailTo(driver, Named(line.Text())); }},
    };
}

} // namespace Reelmoor::playtest
