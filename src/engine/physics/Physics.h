#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/LayerMask.h"

#include <optional>

namespace Reelmoor {

class SceneObject;

struct RayHit {
    Ref<SceneObject> object;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// Whether a query finds trigger volumes as well as solid colliders.
enum class Triggers { Ignore, Include };

// The physics world's settings, and questions about what is where.
namespace physics {

Vec3 Gravity();
void SetGravity(Vec3 gravity);

// Every layer meets every other until told otherwise. From here on `layer` meets just `others`, and they
// meet it. This holds for triggers too, but not for queries.
void SetCollidingLayers(int layer, LayerMask others);

// The nearest hit. A ray does not find the box, sphere or capsule it starts in.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask = AllLayers,
                              Triggers triggers = Triggers::Ignore);
// Whether anything reaches into the shape. A mesh counts by its surface alone.
bool CheckSphere(Vec3 center, float radius, LayerMask mask = AllLayers, Triggers triggers = Triggers::Ignore);
bool CheckBox(Vec3 center, Vec3 halfExtents, LayerMask mask = AllLayers, Triggers triggers = Triggers::Ignore);

} // namespace physics
} // namespace Reelmoor
