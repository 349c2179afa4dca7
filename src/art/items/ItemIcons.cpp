#include "art/items/ItemIcons.h"

#include "art/items/ItemModels.h"
#include "art/mesh/ModelIcon.h"
#include "art/mesh/ModelLibrary.h"
#include "engine/base/Enum.h"
#include "engine/ui/SpriteLibrary.h"

namespace Reelmoor {

namespace {

std::string ModelBehind(const ItemFamily& family, std::string_view item)
{
    if (const auto boat = ParseEnum<BoatType>(item); boat && family.folder == "boats")
        return ModelOf(*boat);
    return fmt::format("{}/{}", family.folder, item);
}

} // namespace

Bitmap RenderItemIcon(std::string_view name, int size)
{
    // At its true proportions a rod would be a hairline in a bag slot.
    const Vec3 stoutRod{1.25f, 1, 1.25f};
    // Not from the library, which would keep it.
    const Model model = BuildModel(name);
    MeshData mesh;
    mesh.Append(model.Whole(), Compose({}, {}, name.starts_with("rods/") ? stoutRod : Vec3(1)));
    return RenderIcon(mesh, model.view.value_or(ThreeQuarterView), size);
}

void RegisterItemIcons()
{
    for (const ItemFamily& family : ItemFamilies())
        SpriteLibrary::Current().Register(std::string(family.spritePrefix), [&family](std::string_view item) {
            return RenderItemIcon(ModelBehind(family, item));
        });
}

} // namespace Reelmoor
