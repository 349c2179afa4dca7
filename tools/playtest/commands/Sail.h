#pragma once

namespace Reelmoor {
class SceneObject;
}

namespace Reelmoor::playtest {

class Driver;

// To the end of the nearest pier, facing open water.
void WalkOutOnPier(Driver& driver);
// Throws the boat from the nearest pier, swims to it and climbs aboard.
void BoardBoat(Driver& driver);
// Boards if need be, crosses to the beach beside the target's pier, and walks the rest.
void SailTo(Driver& driver, SceneObject& target);

} // namespace Reelmoor::playtest
