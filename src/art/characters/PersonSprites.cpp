/*
 * Draws people and accessories as square bitmaps and offers them to the sprite library by name. A
 * look becomes a mesh, which is posed by a fresh NPC playback, framed from a chosen direction and
 * rendered. The registered functions turn a name into a look or an accessory, then use the same
 * drawing functions that other code can call directly.
 */
#include "art/characters/PersonSprites.h"

#include "art/characters/PersonMesh.h"
#include "art/characters/Wardrobe.h"
#include "art/mesh/ModelIcon.h"
#include "data/tables/SpriteCollection.h"
#include "engine/animation/AnimationPlayback.h"
#include "engine/render/Snapshot.h"
#include "engine/ui/SpriteLibrary.h"

#include <stdexcept>

namespace Reelmoor {
namespace {

using enum AccessoryType;

constexpr int SpriteSize = 256;
constexpr std::array HeadSlots{Skin, Hair, Hat, Face};
// Directions from the figure towards the viewer. People face +z, so a negative z shows their back.
const Vec3 FromTheFront{0.38f, 0.14f, 1}, FromBehind{0.8f, 0.25f, -1};

MeshData Standing(const Look& look, std::span<const AccessoryType> slots = EnumValues<AccessoryType>)
{
    return Posed(BuildPersonMesh(look, slots), AnimationPlayback(AnimationGraph::Load("person/npc")));
}

Bitmap Framed(const MeshData& mesh, Vec3 towardsViewer, int size)
{
    // The outline grows with the picture: at 256 pixels it is 256 * 0.012, about 3 pixels.
    constexpr float outlineShare = 0.012f;
    return Outlined(Snapshot(mesh, FrameMesh(mesh, towardsViewer, 1, 0.94f), {.width = size, .height = size}),
                    float(size) * outlineShare);
}

constexpr std::string_view GirlSuffix = "/Girl";

// Finds the name by formatting each known type and ID. "Hat/3/Girl" first loses its suffix, then
// matches type Hat with ID 3. ID 0 is matched too, and shows the costume's own piece. A name that
// matches nothing throws.
Bitmap AccessorySprite(std::string_view name)
{
    const BodyType body = name.ends_with(GirlSuffix) ? BodyType::Girl : BodyType::Boy;
    if (body == BodyType::Girl)
        name.remove_suffix(GirlSuffix.size());
    for (const AccessoryType type : EnumValues<AccessoryType>)
        for (const int id : Wardrobe::Current().AccessoryIds(type))
            if (name == fmt::format("{}/{}", type, id))
                return DrawAccessory(type, id, SpriteSize, body);
    throw std::invalid_argument(fmt::format("No accessory is called \"{}\"", name));
}

Bitmap PortraitSprite(std::string_view name)
{
    const bool isPlayer = name == "boy" || name == "girl";
    // Names other than these two are taken as costumes, and one that the wardrobe lacks throws
    // when the mesh is built.
    return DrawPortrait(isPlayer ? Look::Of(name == "boy" ? BodyType::Boy : BodyType::Girl) : Look::Named(name),
                        SpriteSize);
}

} // namespace

Bitmap DrawFigure(const Look& look, int size)
{
    return Framed(Standing(look), FromTheFront, size);
}

Bitmap DrawPortrait(const Look& look, int size)
{
    constexpr float headShare = 0.8f;
    // The view is fitted to the head slots, but the whole figure is drawn with it, so that the
    // body runs out of the picture instead of ending at the neck.
    const View view = FrameMesh(Standing(look, HeadSlots), {0.25f, 0.04f, 1}, 1, headShare);
    return Snapshot(Standing(look), view, {.width = size, .height = size});
}

Bitmap DrawAccessory(AccessoryType type, int id, int size, BodyType body)
{
    // The accessory goes on the body's default costume, and the slots passed below decide how much
    // of that is drawn with it.
    const Look look = Look::Of(body).With(type, id);
    switch (type) {
    case Premium: return DrawFigure(look, size);
    case Bag: return Framed(Standing(look, std::array{Shirt, Bag}), FromBehind, size);
    case Shirt:
    case Trousers: return Framed(Standing(look, std::array{type}), FromTheFront, size);
    default:
        // Hair is turned further, so that what hangs behind shows.
        const Vec3 towardsViewer = type == Hair ? Vec3(1, 0.14f, 0.45f) : FromTheFront;
        return Framed(Standing(look, HeadSlots), towardsViewer, size);
    }
}

Sprite AccessoryIcon(AccessoryType type, int id, BodyType body)
{
    const Sprite boys = IconOf(type, id);
    // The suffix goes at the very end, where AccessorySprite looks for it.
    return body == BodyType::Boy ? boys : Sprite(fmt::format("{}{}", boys.Name(), GirlSuffix));
}

void RegisterPersonSprites()
{
    SpriteLibrary& sprites = SpriteLibrary::Current();
    sprites.Register("outfit", [](std::string_view name) { return DrawFigure(Look::Named(name), SpriteSize); });
    sprites.Register("portrait", PortraitSprite);
    sprites.Register("accessory", AccessorySprite);
}

} // namespace Reelmoor
