#include "engine/scene/SceneObject.h"
#include "platform/Reachability.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/Names.h"

namespace Reelmoor::playtest {

namespace {

void EndAd(Driver& driver, Line& line)
{
    constexpr double secondsToAppear = 10, longestAd = 300;
    const bool watch = line.Choice("watch", "skip");
    if (!driver.RunUntil([] { return FindActive("AdCard") != nullptr; }, secondsToAppear))
        throw ScriptError("there is no ad on screen");

    // This very card: another may follow it at once.
    const Ref<SceneObject> card = Named("AdCard");
    if (!watch)
        driver.Tap("AdCard/CloseAd");
    if (!driver.RunUntil([card] { return !card; }, longestAd))
        throw ScriptError("the ad did not end");
    // The game hears of it in the next frame.
    driver.RunFrames();
}

void SetNetwork(Driver& driver, Line& line)
{
    Reachability::Report(line.Choice("on", "off"));
    driver.RunFrames();
}

} // namespace

CommandTable ServiceCommands()
{
    return {
        {"ad", EndAd},
        {"network", SetNetwork},
    };
}

} // namespace Reelmoor::playtest
