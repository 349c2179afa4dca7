#pragma once

#include "art/world/plan/IslandLayout.h"

// The small scene objects that islands and the house are put together from.
namespace Reelmoor::world {

// How far off people, doors and furniture are drawn.
inline constexpr float closeSight = 38;

SceneObject& AddAt(SceneObject& parent, std::string name, const Pose& pose);
SceneObject& ShowMesh(SceneObject& object, std::shared_ptr<const Mesh> mesh, Sight sight);

// These put the object on their layer. `box` is in the object's own space.
BoxCollider& AddBox(SceneObject& object, const Bounds& box, int layer);
BoxCollider& AddZone(SceneObject& object, const Bounds& box);
// A box that stands on the origin.
Bounds Standing(Vec3 size);

DoorPlace AddDoor(SceneObject& parent, const Prop& prop, const DoorPlan& door);

} // namespace Reelmoor::world
