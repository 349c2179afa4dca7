#pragma once

#include "engine/base/Log.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

// Marks meshes as cheap when the scene is validated. The renderer has no probes or motion vectors and skins
// with one joint a vertex, so a shadow is the only thing there is to switch off.
namespace Reelmoor {

class OptimizeMesh : public Component {
public:
    static void Optimize(const MeshRenderer& renderer)
    {
        if (auto* shadow = renderer.Object().Find<BlobShadow>())
            shadow->SetEnabled(false);
    }

    Ref<MeshRenderer> meshRenderer;

private:
    void OnValidate() override
    {
        if ((meshRenderer = Object().Find<MeshRenderer>()))
            Optimize(*meshRenderer);
        else
            Log::Warning("The renderer of {} is not assigned", Object().Name());
    }
};

// A jointed mesh has the same renderer as any other.
class OptimizeSkinMesh : public OptimizeMesh {};

// For every mesh below it.
class OptimizeMeshManager : public Component {
public:
    std::vector<Ref<MeshRenderer>> meshRenderers;

private:
    void OnValidate() override
    {
        for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>())
            OptimizeMesh::Optimize(*meshRenderers.emplace_back(renderer));
    }
};

} // namespace Reelmoor
