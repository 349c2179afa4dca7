/*
 * Gives the pool its chest template, then sets up the manager that handles chests in the world and
 * the panel that belongs to them. The template holds a model for each of three rarities at once,
 * so one template serves them all. The manager gets the chest table, the hover height and the
 * layer masks that tell it where a chest may stand.
 */
#include "scenes/game/GameSceneParts.h"

#include "art/effects/Effects.h"
#include "art/items/ItemModels.h"
#include "art/mesh/ModelObject.h"
#include "art/theme/Theme.h"
#include "art/world/objects/WorldObjects.h"
#include "data/GameData.h"
#include "data/SceneContract.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/ui/WorldCanvas.h"
#include "gameplay/Pool.h"
#include "gameplay/camera/CameraFoward.h"
#include "gameplay/camera/VFXInViewActivator.h"
#include "rewards/chests/ChestController.h"
#include "rewards/chests/ChestItem.h"
#include "rewards/chests/UITreasureChest.h"
#include "rewards/stations/Turntable.h"

namespace Reelmoor {
namespace {

// Shared by the template's shadow and the controller. Change it here only, or the shadow leaves
// the ground.
constexpr float hoverHeight = 0.5f;

void BuildChest(SceneObject& object)
{
    constexpr float modelScale = 1.3f;
    auto& chest = object.Add<ChestItem>();
    chest.visualObject = object.AddChild("visualObject");
    // Set on the common parent, so the three models grow alike while the shadow, the icon and the
    // zone keep their sizes.
    chest.visualObject->SetLocalScale(modelScale);
    chest.visualObject->Add<Turntable>().degreesPerSecond = 20;
    const auto model = [&](std::string name, ChestRarity rarity) -> SceneObject& {
        return AttachModel(chest.visualObject->AddChild(std::move(name)), ModelOf(rarity)).Object();
    };
    chest.rareChest = model("rareChest", ChestRarity::Rare);
    chest.epicChest = model("epicChest", ChestRarity::Epic);
    chest.legendaryChest = model("legendaryChest", ChestRarity::Legendary);
    effects::AddTo(object.AddChild("Sparkle"), effects::ChestSparkle).Object().Add<VFXInViewActivator>();
    // Half a unit below the chest's origin, which is ground level while the chest hovers at
    // hoverHeight.
    world::AddAt(object, "Shadow", {-axis::Up * hoverHeight}).Add<BlobShadow>(1.1f);

    chest.VideoIcon = world::AddAt(object, "VideoIcon", {axis::Up * 2.5f});
    chest.VideoIcon->Add<WorldCanvas>();
    chest.VideoIcon->Add<CameraFoward>();
    theme::Node(*chest.VideoIcon).Icon("icons/ad", 100).Bob();

    // On the chest's root, so the zone neither turns nor scales with the model.
    world::AddZone(object, Bounds::Around({}, Vec3(4)));
}

} // namespace

void AddChests(GameSceneParts& scene)
{
    scene.pool.Chest = Template("Chest", BuildChest);
    auto& chests = scene.AddManager<ChestController>();
    chests.chestData = &Tables().rawChestInfo;
    chests.hoverHeight = hoverHeight;
    // The sea is both: dry land is tried first, and far from any the chest floats instead of lying on the sea bed.
    chests.groundLayer = MaskOf(layers::Default, layers::BaitWater);
    chests.invalidAreaLayer = MaskOf(layers::Obstacle, layers::BaitWater, layers::Boundary);
    scene.ui.treasureChestPanel = scene.AddPanel(BuildTreasureChestLayout);
}

} // namespace Reelmoor
