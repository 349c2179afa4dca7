#include "art/mesh/ModelObject.h"

#include "art/mesh/ModelLibrary.h"
#include "art/mesh/SharedCache.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

namespace {

using SharedMesh = std::shared_ptr<const Mesh>;

// The main mesh, then one for each piece.
const std::vector<SharedMesh>& MeshesOf(std::string_view name)
{
    static kit::SharedCache<std::vector<SharedMesh>> cache;
    return cache.Get(name, [name] {
        const Model& model = ModelLibrary::Get(name);
        std::vector meshes{Mesh::Make(model.mesh)};
        for (const ModelPiece& piece : model.pieces)
            meshes.push_back(Mesh::Make(piece.mesh));
        return meshes;
    });
}

} // namespace

MeshRenderer& AttachModel(SceneObject& object, std::string_view name)
{
    const Model& model = ModelLibrary::Get(name);
    const std::vector<SharedMesh>& meshes = MeshesOf(name);
    for (const ModelAnchor& anchor : model.anchors) {
        SceneObject& child = object.AddChild(anchor.name);
        child.SetLocalPosition(anchor.position);
        child.SetLocalRotation(anchor.rotation);
    }
    for (std::size_t i = 0; i < model.pieces.size(); ++i) {
        SceneObject& child = object.AddChild(model.pieces[i].name);
        child.SetLocalPosition(model.pieces[i].pivot);
        child.Add<MeshRenderer>(meshes[i + 1]);
    }
    return object.Add<MeshRenderer>(meshes.front());
}

void PrepareModel(std::string_view name)
{
    MeshesOf(name);
}

SharedMesh WholeMesh(std::string_view name)
{
    static kit::SharedCache<SharedMesh> cache;
    return cache.Get(name, [name] { return Mesh::MakeForDrawing(std::array{BuildModel(name).Whole()}).front(); });
}

} // namespace Reelmoor
