#include "art/characters/PersonMesh.h"

#include "art/characters/Wardrobe.h"
#include "art/mesh/Coarsen.h"
#include "art/mesh/ModelLibrary.h"
#include "engine/animation/AnimationPlayback.h"

namespace Reelmoor {
namespace {

std::vector<std::string> JointNames()
{
    std::vector<std::string> names;
    for (const auto& joint : AnimationGraph::Load("person/npc")->skeleton.joints)
        names.push_back(joint.name);
    return names;
}

// Darker towards the feet and on undersides. Done over the whole figure, so that its pieces match.
void BakeShading(MeshData& mesh)
{
    constexpr float footShade = 0.88f, undersideShade = 0.86f, fullLightHeight = 1.2f;
    for (Vertex& vertex : mesh.vertices) {
        const float shade = Lerp(footShade, 1.f, Clamp01(vertex.position.y / fullLightHeight)) *
                            Lerp(1.f, undersideShade, Clamp01(-vertex.normal.y));
        vertex.color = vertex.color.Shaded(Lerp(shade, 1.f, vertex.glow));
    }
}

} // namespace

MeshData BuildPersonMesh(const Look& look, std::span<const AccessoryType> slots)
{
    auto garments = Wardrobe::Current().Resolve(look).garments;
    const HatCover cover = garments[AccessoryType::Hat].covers;
    ModelOptions options{.joints = JointNames()};

    MeshData mesh;
    for (const AccessoryType slot : slots) {
        // Bare arms and legs take the skin's colour, and brows and beards the hair's.
        options.palette = garments[slot].colors;
        options.palette.try_emplace("skin", garments[AccessoryType::Skin].colors["skin"]);
        options.palette.try_emplace("hair", garments[AccessoryType::Hair].colors["hair"]);
        for (const Garment::Piece& piece : garments[slot].pieces)
            if (piece.hiddenBy == HatCover::None || cover < piece.hiddenBy)
                mesh.Append(BuildModel(piece.model, options).mesh);
    }
    BakeShading(mesh);
    return mesh;
}

MeshData BuildDistantPersonMesh(const Look& look)
{
    using enum AccessoryType;
    constexpr float smallestFeature = 0.1f;
    MeshData mesh =
        Coarsened(BuildPersonMesh(look, std::array{Skin, Hair, Hat, Bag, Shirt, Trousers}), smallestFeature);
    // A face is all small features, and a blank one is noticed from far away.
    mesh.Append(BuildPersonMesh(look, std::array{Face}));
    return mesh;
}

MeshData Posed(MeshData mesh, const AnimationPlayback& playback)
{
    std::vector<Mat4> palette(playback.Rig().joints.size());
    playback.FillPalette(palette);
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = TransformPoint(palette[vertex.joint], vertex.position);
        vertex.normal = Normalized(glm::mat3(palette[vertex.joint]) * vertex.normal);
    }
    return mesh;
}

} // namespace Reelmoor
