#include "playtest/commands/Dismiss.h"

#include "art/theme/DismissMark.h"
#include "engine/input/TextEntry.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/UIManager.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "rewards/adbreak/AdBreakPanel.h"
#include "rewards/crates/UIGachaAnimPanel.h"
#include "rewards/levelup/UILevelUp.h"
#include "rewards/wheel/UILuckyPanel.h"

namespace Reelmoor::playtest {
namespace {

// An ad break has no way out while it counts down, nor has the wheel while it turns, a crate as it opens or the
// level-up popup before its cards take touches.
bool MustBeSatThrough()
{
    return UIManager::Instance() &&
           ((UI()._adBreakPanel->IsVisible() && UI()._adBreakPanel->IsCountingDown()) ||
            UI().uILuckyPanel->IsVisible() || UI().gachaAnimPanel->IsVisible() || UI().levelUpPanel->IsGuarding());
}

std::optional<canvas::Control> AwaitWayOut(Driver& driver)
{
    constexpr double tenSpins = 90, glance = 0.1;
    for (double waited = 0; waited < tenSpins && MustBeSatThrough() && !FrontmostWayOut(); waited += glance)
        driver.RunSeconds(glance);
    return FrontmostWayOut();
}

} // namespace

std::optional<canvas::Control> FrontmostWayOut()
{
    std::optional<canvas::Control> frontmost;
    // The keyboard is not made of the theme's widgets, so its way out bears no mark.
    for (const canvas::Control& control : canvas::Controls())
        if (control.object->Find<theme::DismissMark>() || (TextEntry::Current() && control.object->Name() == "Cancel"))
            frontmost = control;
    return frontmost;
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

void ClearScreen(Driver& driver)
{
    driver.AwaitExpectedPopups();
    DismissPopups(driver);
}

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

CommandTable DismissCommands()
{
    return {{"dismiss", [](Driver& driver, Line&) { ClearScreen(driver); }}};
}

} // namespace Reelmoor::playtest
