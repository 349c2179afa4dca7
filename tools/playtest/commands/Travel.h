#pragma once

namespace Reelmoor {
class SceneObject;
}

namespace Reelmoor::playtest {

class Driver;

// Steers the player there with the stick; throws a ScriptError when stuck.
void WalkTo(Driver& driver, SceneObject& target);
// Puts the player there, facing as the target does.
void TeleportTo(Driver& driver, const SceneObject& target);

} // namespace Reelmoor::playtest
