#pragma once

#include "engine/math/Math.h"

#include <functional>

namespace Reelmoor {
class SceneObject;
}

namespace Reelmoor::playtest {

class Driver;

// Holds the stick straight towards the point until the player is there or `isDone`, and closes any popup that takes
// the stick away meanwhile. False when the player stops getting nearer. The stick is left pushed.
bool SteerTo(Driver& driver, Vec3 point, const std::function<bool()>& isDone);
// Steers the player there by the islands' paths; throws a ScriptError when stuck.
void WalkTo(Driver& driver, SceneObject& target);
// Puts the player there, facing as the target does.
void TeleportTo(Driver& driver, const SceneObject& target);

} // namespace Reelmoor::playtest
