/*
 * Draws the pictures of islands and house pieces and registers them by name. Registering draws
 * nothing: an island is rendered, and the bake waited for, when its sprite is asked for.
 */
#include "art/world/WorldIcons.h"

#include "art/items/ItemIcons.h"
#include "art/mesh/ModelIcon.h"
#include "art/terrain/SeaLevel.h"
#include "art/world/BakedWorld.h"
#include "engine/ui/SpriteLibrary.h"

namespace Reelmoor {

Bitmap RenderIslandIcon(MapType id)
{
    // At their true size the houses and trees would be specks.
    constexpr float toyScale = 1.7f, toyHeight = 1.35f, shallows = 1.5f, facetSide = 5;
    constexpr Color water = Color::Rgb(0x3FD6E0);
    const IslandLayout& layout = BakedWorld::Get().Island(id).layout;
    MeshData mesh = layout.paint.PaintRoughly(Terrain(layout.landform, facetSide).FacetsAbove(SeaLevel - shallows));
    // Only landmarks above the water are drawn. One with a radius over 10 keeps its own scale; the
    // others all get 1.7 in place of theirs.
    for (const Prop& prop : layout.props)
        if (prop.kind->sight == Sight::horizon && prop.pose.position.y > SeaLevel)
            mesh.Append(prop.kind->details[0], prop.pose.Matrix(prop.kind->radius > 10 ? prop.scale : toyScale));
    for (Vertex& vertex : mesh.vertices) {
        // Ground under water is lifted to sea level and turned to face up, which makes the
        // shallows a flat sheet of water around the shore.
        if (vertex.position.y < SeaLevel)
            vertex = {Raised(Plan(vertex.position), SeaLevel), axis::Up, water};
        vertex.position.y *= toyHeight;
    }
    return RenderIcon(mesh, {12, 32, 0}, 384);
}

void RegisterWorldIcons()
{
    SpriteLibrary& sprites = SpriteLibrary::Current();
    sprites.Register("island",
                     [](std::string_view name) { return RenderIslandIcon(ParseEnum<MapType>(name).value()); });
    sprites.Register("house", [](std::string_view name) { return RenderItemIcon(HousePieceModel(std::string(name))); });
}

} // namespace Reelmoor
