#pragma once

#include "data/GameManager.h"
#include "support/EngineTest.h"

namespace Reelmoor {

// A running game with the real tables and a new player's profile, for Tables() and Profile().
class DataTest : public EngineTest {
protected:
    DataTest() { Spawn<GameManager>(); }

    // Quits as a player would and starts again from what was saved.
    void Relaunch()
    {
        Restart();
        Spawn<GameManager>();
    }
};

} // namespace Reelmoor
