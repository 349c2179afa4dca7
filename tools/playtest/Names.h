#pragma once

#include <string_view>
#include <vector>

namespace Reelmoor {
class SceneObject;
}

// A NAME is steps joined by '/'. Each matches, at any depth below the one before, an object by its own
// name, by an alias or by the class of one of its components.
namespace Reelmoor::playtest {

// Active or not, oldest first.
std::vector<SceneObject*> AllNamed(std::string_view name);
// An active match before an inactive one; then one that can be seen; then the nearest to the player.
// Null when there is none.
SceneObject* FindNamed(std::string_view name);
// The same among active objects only, which is quick enough to ask every frame.
SceneObject* FindActive(std::string_view name);
// FindNamed, but throws a ScriptError.
SceneObject& Named(std::string_view name);

// The object tagged "Player", or null.
SceneObject* FindPlayer();

} // namespace Reelmoor::playtest
