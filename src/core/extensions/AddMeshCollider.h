#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

// Tools for the active objects of its own subtree.
class AddMeshCollider : public Component {
public:
    // Gives every drawn mesh that has no collider one of its own shape.
    void AddMesh();
    void DestroyMeshCollider();
    // Puts them all on layer 0.
    void AddGroundLayer();
};

} // namespace Reelmoor
