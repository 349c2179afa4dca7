#pragma once

namespace Reelmoor::playtest {

class Driver;

// One cast near the top of the luck meter and its fight, at five taps a second. True when a fish was landed.
bool PlayTurn(Driver& driver);
// Throws a ScriptError when the bag is full or nothing can be landed from here.
void LandFish(Driver& driver, int count);

} // namespace Reelmoor::playtest
