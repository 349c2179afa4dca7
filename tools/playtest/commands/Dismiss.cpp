#include "playtest/commands/Dismiss.h"

#include "art/theme/DismissMark.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasQueries.h"
#include "gameplay/UIManager.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "rewards/adbreak/AdBreakPanel.h"

namespace Reelmoor::playtest {
namespace {

std::optional<canvas::Control> FrontmostWayOut()
{
    std::optional<canvas::Control> frontmost;
    for (const canvas::Control& control : canvas::Controls())
        if (control.object->Find<theme::DismissMark>())
            frontmost = control;
    return frontmost;
}

// An ad break has no way out until it has counted down.
std::optional<canvas::Control> AwaitWayOut(Driver& driver)
{
    constexpr double longestCountdown = 5;
    if (IsAdBreakOpen() && !FrontmostWayOut())
        driver.RunUntil([] { return !UI()._adBreakPanel->IsCountingDown(); }, longestCountdown);
    return FrontmostWayOut();
}

} // namespace

bool IsAdBreakOpen()
{
    return UIManager::Instance() && UI()._adBreakPanel->IsVisible();
}

void DismissPopups(Driver& driver)
{
    // A dialogue takes a tap or two for every line.
    constexpr int mostTaps = 60;
    constexpr double settleSeconds = 0.4;
    for (int taps = 0; const auto wayOut = AwaitWayOut(driver); ++taps) {
        if (taps == mostTaps)
            throw ScriptError(wayOut->object->Path() + " does not close its popup");
        driver.Tap(wayOut->rect.Center());
        driver.RunSeconds(settleSeconds);
    }
}

CommandTable DismissCommands()
{
    return {{"dismiss", [](Driver& driver, Line&) { DismissPopups(driver); }}};
}

} // namespace Reelmoor::playtest
