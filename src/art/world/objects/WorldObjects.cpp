/*
 * Builds small scene objects in layers. AddAt makes a child and places it, ShowMesh gives it a
 * renderer, and AddBox and AddZone give it a collider; each hands back what it made or changed, so
 * that calls can be nested. AddDoor puts them all together into a frame, a hinge and a leaf.
 */
#include "art/world/objects/WorldObjects.h"

#include "data/SceneContract.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor::world {

SceneObject& AddAt(SceneObject& parent, std::string name, const Pose& pose)
{
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLayer(layers::Default);
    object.SetLocalPosition(pose.position);
    object.SetLocalRotation(pose.Rotation());
    return object;
}

SceneObject& ShowMesh(SceneObject& object, std::shared_ptr<const Mesh> mesh, Sight sight)
{
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh));
    if (sight == Sight::close)
        renderer.drawDistance = closeSight;
    return object;
}

BoxCollider& AddBox(SceneObject& object, const Bounds& box, int layer)
{
    object.SetLayer(layer);
    auto& collider = object.Add<BoxCollider>();
    collider.center = box.Center();
    collider.size = box.Size();
    return collider;
}

BoxCollider& AddZone(SceneObject& object, const Bounds& box)
{
    BoxCollider& zone = AddBox(object, box, layers::Zone);
    zone.SetTrigger(true);
    return zone;
}

Bounds Standing(Vec3 size)
{
    return Bounds::Around(axis::Up * size.y / 2.f, size);
}

DoorPlace AddDoor(SceneObject& parent, const Prop& prop, const DoorPlan& door)
{
    // A runner covers this much while the door is still opening.
    constexpr Vec3 approach{4, 0, 0};
    // Pose carries no scale, so the hinge's offset is scaled by hand: at scale 2, a hinge 1 from
    // the prop's origin lands 2 away.
    SceneObject& frame = AddAt(parent, "DoorFrame", prop.pose * Pose{door.hinge.position * prop.scale, door.hinge.yaw});
    frame.SetLocalScale(prop.scale);
    SceneObject& hinge = frame.AddChild("Door");
    const Bounds& leaf = door.leaf->LocalBounds();
    BoxCollider& solid = AddBox(ShowMesh(hinge.AddChild("Leaf"), door.leaf, Sight::island), leaf, layers::Obstacle);
    // The leaf blocks nothing until the collider that DoorPlace carries is enabled.
    solid.SetEnabled(false);
    // The zone hangs on the frame, not the hinge, so it stays put while the door moves.
    return {frame, hinge, AddZone(frame, {leaf.min - approach, leaf.max + approach}), solid, door.sinks};
}

} // namespace Reelmoor::world
