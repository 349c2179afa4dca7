#pragma once

#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/player/Player.h"
#include "playtest/Driver.h"
#include "support/EngineTest.h"

namespace Reelmoor {

// The whole game, at its loading scene, with a new profile. Prepare Profile(), then Play("start").
class GameTest : public EngineTest {
protected:
    GameTest() { Launch(); }

    // Runs lines of a playtest script. One that does not hold fails the test and ends it.
    void Play(const std::string& script);
    // Quits as a player would, launches again from what was saved, and waits for the game scene.
    void Relaunch();
    // After Restart, for a test that sets the clock before the game scene starts.
    void Launch();
    // Whether the player can walk away from where they stand, with the HUD up and nothing in the way.
    bool PlayerIsFree();

    std::optional<playtest::Driver> driver;
};

} // namespace Reelmoor
