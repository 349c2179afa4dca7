/*
 * Prepares a save and brings the game from its loading scene to a state where a script can play.
 * "pref" lines must come before "start", since they are refused once the game scene is loaded.
 */
#include "data/GameManager.h"
#include "engine/storage/Prefs.h"
#include "gameplay/UIManager.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/Names.h"
#include "scenes/Game.h"
#include "shop/outfits/SelectAvatarPanel.h"

namespace Reelmoor::playtest {
namespace {

bool IsInGameScene()
{
    return Scene::Current().LoadedIndex() == GameSceneIndex;
}

void Start(Driver& driver, Line&)
{
    constexpr double longestBoot = 20, settleSeconds = 0.5;
    const auto showsAd = [] { return FindActive("AdCard") != nullptr; };
    // An ad can cover the loading scene or the game scene, so the loop goes on until the game
    // scene is there with no ad over it. Each round has its own 20 seconds.
    while (!IsInGameScene() || showsAd()) {
        if (!driver.RunUntil([&] { return IsInGameScene() || showsAd(); }, longestBoot))
            throw ScriptError("the loading scene did not end");
        if (showsAd())
            driver.Tap("AdCard/CloseAd");
    }
    driver.RunSeconds(settleSeconds);
    if (UI().selectAvatarPanel->IsVisible()) {
        driver.Tap("SelectAvatarPanel/SelectBoy");
        driver.RunSeconds(settleSeconds);
    }
}

// A whole number, a number with a point, or else text.
void SetPref(Driver&, Line& line)
{
    if (IsInGameScene())
        throw ScriptError("a save is prepared before the game starts");
    const std::string key = line.Word(), text = line.Text();
    // Whole numbers are tried first, because "12" would also parse as a double and be stored as
    // the wrong type.
    if (const auto whole = ParseNumber<std::int64_t>(text))
        Prefs::Set(key, *whole);
    else if (const auto real = ParseNumber<double>(text))
        Prefs::Set(key, *real);
    else
        Prefs::SetString(key, text);
    // Init comes after the write, so that whatever it loads finds the new value.
    GameManager::Instance()->Init();
}

} // namespace

CommandTable StartCommands()
{
    return {
        {"start", Start},
        {"pref", SetPref},
    };
}

} // namespace Reelmoor::playtest
