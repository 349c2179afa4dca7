#include "art/mesh/ModelObject.h"

#include "art/mesh/ModelLibrary.h"
#include "art/mesh/SharedCache.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

namespace {

using SharedMesh = std::shared_ptr<const Mesh>;

// What a model's objects are made of. Its meshes take the triangles of a model built for them alone, so that
// nothing keeps a second copy.
struct Attachable {
    struct Piece {
        std::string name;
        Vec3 pivot;
    };

    std::vector<ModelAnchor> anchors;
    std::vector<Piece> pieces;
    std::vector<SharedMesh> meshes; // the main mesh, then one for each piece
};

const Attachable& AttachableOf(std::string_view name)
{
    static kit::SharedCache<Attachable> cache;
    return cache.Get(name, [name] {
        Model model = BuildModel(name);
        Attachable attachable{std::move(model.anchors), {}, {Mesh::Make(std::move(model.mesh))}};
        for (ModelPiece& piece : model.pieces) {
            attachable.pieces.push_back({std::move(piece.name), piece.pivot});
            attachable.meshes.push_back(Mesh::Make(std::move(piece.mesh)));
        }
        return attachable;
    });
}

} // namespace

MeshRenderer& AttachModel(SceneObject& object, std::string_view name)
{
    const Attachable& model = AttachableOf(name);
    for (const ModelAnchor& anchor : model.anchors) {
        SceneObject& child = object.AddChild(anchor.name);
        child.SetLocalPosition(anchor.position);
        child.SetLocalRotation(anchor.rotation);
    }
    for (std::size_t i = 0; i < model.pieces.size(); ++i) {
        SceneObject& child = object.AddChild(model.pieces[i].name);
        child.SetLocalPosition(model.pieces[i].pivot);
        child.Add<MeshRenderer>(model.meshes[i + 1]);
    }
    return object.Add<MeshRenderer>(model.meshes.front());
}

void PrepareModel(std::string_view name)
{
    AttachableOf(name);
}

SharedMesh WholeMesh(std::string_view name)
{
    static kit::SharedCache<SharedMesh> cache;
    return cache.Get(name, [name] { return Mesh::MakeForDrawing(std::array{BuildModel(name).Whole()}).front(); });
}

} // namespace Reelmoor
