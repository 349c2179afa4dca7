/*
 * Drives the whole game from a test, by script lines or by the stick. Launch starts the game on
 * the current runtime and then binds a new driver to it, so a Restart must be followed by Launch
 * before Play is used again.
 */
#include "support/GameTest.h"

#include "playtest/Runner.h"
#include "scenes/Game.h"

#include <iostream>
#include <sstream>

namespace Reelmoor {

void GameTest::Play(const std::string& script)
{
    std::istringstream lines(script);
    std::ostringstream errors;
    if (!playtest::RunScript(*driver, lines, "script", errors))
        throw std::runtime_error(errors.str());
}

void GameTest::Relaunch()
{
    Restart();
    Launch();
    Play("start");
}

bool GameTest::PlayerIsFree()
{
    constexpr float leastMetres = 0.5f;
    Play("expect visible GameplayPanel");
    // Each push starts where the last one ended, and one that covers more than half a metre along
    // the ground is enough.
    for (const Vec2 direction : {Vec2(0, -1), Vec2(0, 1), Vec2(1, 0)}) {
        const Vec3 before = ThePlayer().Object().Position();
        driver->SetStick(direction);
        driver->RunSeconds(0.25);
        driver->SetStick({});
        driver->RunFrames(2);
        if (glm::length(Flattened(ThePlayer().Object().Position() - before)) > leastMetres)
            return true;
    }
    return false;
}

void GameTest::Launch()
{
    StartGame({});
    driver.emplace(*runtime, 1, std::cout);
}

} // namespace Reelmoor
