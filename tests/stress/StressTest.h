#pragma once

#include "engine/storage/Prefs.h"
#include "scenes/Game.h"
#include "support/GameTest.h"

#include <span>

namespace Reelmoor {

// Something sold, bought or claimed, as the lines of a script that starts with the player free.
struct Deal {
    const char* name;
    const char* approach; // changes nothing that the player owns
    const char* act;
    bool flies = false;          // what it pays is owed while it flies to the HUD
    const char* save = "";       // lines of "key value" over the rich save
    const char* resume = "";     // what the player does again when the next start offers it
    void (*prepare)() = nullptr; // after the approach
};

// Every test in this folder has a short form and a full one, which scripts/stress asks for.
class StressTest : public GameTest, public testing::WithParamInterface<int> {
public:
    static bool IsFull();
    // The parameters of a suite with that many cases in the full form, and one in the short.
    static auto Cases(int full) { return testing::Range(0, IsFull() ? full : 1); }

protected:
    // Past the tutorial and the story, with money for anything and fish to sell.
    static PrefValues RichSave();
    // They can be made one after another from the rich save.
    static std::span<const Deal> Deals();

    // A line for the summary that scripts/stress prints.
    static void Note(std::string_view kind, std::string_view what);

    // Drops the running game without saving, and brings a new one to its loading scene.
    void Boot(const PrefValues& save, const GameOptions& options = {}, int seed = 1);
    // Closes what is open, with plain buttons only, until the HUD, the stick, the camera and time are the
    // player's again. Throws if they never are.
    void GetFree();
    // Sells first if the bag is full.
    void CatchAFish();
};

} // namespace Reelmoor
