#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavQuery.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace Reelmoor {

// Offers a baked NavMesh to the agents. They use the graph that was enabled or scanned last, and stand
// still while there is none.
class NavGraph : public Component {
public:
    // What the agents' feet are set down on; the mesh itself only roughly follows the ground.
    LayerMask groundMask = MaskOf(0);

    static Ref<NavGraph> Active();

    void SetMesh(std::shared_ptr<const NavMesh> mesh);
    // Makes this the active graph if it is enabled. The mesh is baked already, so this costs nothing.
    void Scan();
    // Works on an inactive graph too. Null without a mesh.
    const std::shared_ptr<NavQuery>& Query() const { return query; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<NavQuery> query;
};

} // namespace Reelmoor
