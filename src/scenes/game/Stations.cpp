/*
 * Furnishes the reward stations on the islands with a progress ring, a sign with prices, glows and
 * a model of the item on offer. The managers are created first, then the type of each place's item
 * picks the Furnish overload, and AddStation does the work common to all three and registers the
 * station with its manager. The gift rod goes through the same path as the other rods and is
 * marked afterwards.
 */
#include "scenes/game/GameSceneParts.h"

#include "art/characters/Person.h"
#include "art/effects/Effects.h"
#include "art/items/ItemModels.h"
#include "art/mesh/ModelObject.h"
#include "art/theme/Theme.h"
#include "art/world/objects/WorldObjects.h"
#include "data/DisplayName.h"
#include "engine/ui/WorldCanvas.h"
#include "gameplay/camera/CameraFoward.h"
#include "gameplay/camera/VFXInViewActivator.h"
#include "rewards/stations/ProgressReward.h"
#include "rewards/stations/StationManagers.h"
#include "rewards/stations/Turntable.h"
#include "rewards/stations/UpgradeBasePanel.h"

namespace Reelmoor {
namespace {

using namespace theme;

constexpr Color epicGlow = Color::Rgb(0xD59BFF), mythicGlow = Color::Rgb(0xFF8A8A);

// Hands the object back as a Node, so that callers can go on adding pictures and text to the
// canvas.
Node AddCanvas(SceneObject& object, Vec2 size)
{
    auto& canvas = object.Add<WorldCanvas>();
    canvas.drawDistance = world::closeSight;
    canvas.Rectangle().SetSize(size);
    return object;
}

// Lays a canvas flat on the ground, lifted by 0.12 so that the two surfaces do not coincide. The
// dim ring goes in first and the gold one after it with a radial fill, so the dim one marks the
// part still to be filled.
ProgressReward& AddRing(const StationPlace& place)
{
    constexpr float diameter = 500, clearOfTheGround = 0.12f;
    SceneObject& object = world::AddAt(*place.object, "progressReward", {axis::Up * clearOfTheGround});
    object.SetLocalEulerAngles({90, 0, 0});
    const Node ground = AddCanvas(object, Vec2(diameter));
    // A canvas that turned to the camera would lose the flat pose set above.
    object.Get<WorldCanvas>().facesCamera = false;
    ground.Image("icons/ring", Color::Rgb(0x1C2B52, 0.35f));
    auto& ring = object.Add<ProgressReward>();
    ring.sprite = ground.Image("icons/ring", Gold);
    ring.sprite->fill = Image::Fill::Radial;
    return ring;
}

SceneObject& AddTurntable(const StationPlace& place)
{
    return place.display->AddChild("Turntable").Add<Turntable>().Object();
}

// Leaning by `tilt` degrees, and scaled so that its longest side is `length`.
void ShowModel(const StationPlace& place, std::string_view name, float length, float tilt)
{
    // Takes two nested objects: the outer one carries height, scale and tilt, the inner one moves
    // the mesh's centre to the origin, so the tilt turns the item about its middle. A mesh of 4 x
    // 1 x 2 shown at length 2.8 gets the scale 0.7 and its middle at 0.35, which puts its
    // underside at height 0. That height is worked out before the tilt. The mesh must have some
    // extent, since its longest side is the divisor.
    const auto mesh = WholeMesh(name);
    const Bounds& bounds = mesh->LocalBounds();
    const Vec3 size = bounds.max - bounds.min;
    const float scale = length / std::max({size.x, size.y, size.z});
    SceneObject& middle = world::AddAt(AddTurntable(place), "Item", {axis::Up * scale * size.y / 2.f});
    middle.SetLocalScale(scale);
    middle.SetLocalEulerAngles({0, 0, tilt});
    // The offset is in unscaled mesh units, because the parent's scale applies to it as well.
    world::ShowMesh(world::AddAt(middle, "Model", {-(bounds.min + size / 2.f)}), mesh, Sight::close);
}

SceneObject& AddGlow(const StationPlace& place, std::string name, Color tint)
{
    SceneObject& glow = place.display->AddChild(std::move(name));
    effects::AddTo(glow, effects::ChestSparkle);
    // The tint can be set only once the effect has been added, and it goes to all the particle
    // systems found under it, so one sparkle serves for several rarities.
    for (ParticleSystem* particles : glow.FindAllInChildren<ParticleSystem>()) {
        particles->tint = tint;
        particles->drawDistance = world::closeSight;
    }
    glow.Add<VFXInViewActivator>();
    return glow;
}

// The item's name over a plate, which is returned for the prices to go on.
Node AddSign(const StationPlace& place)
{
    const Node sign = AddCanvas(place.overhead->AddChild("Sign"), {520, 170});
    sign.Add<CameraFoward>();
    sign.Object().SetLocalScale(0.7f);
    sign.Object().SetLocalPosition(-axis::Up * 0.2f);
    // The item is a variant, and the visit finds the DisplayName overload for whichever type it
    // holds.
    sign.Label(std::visit([](auto item) { return std::string(DisplayName(item)); }, place.item), text::Title).Top(76);
    return sign.Panel(frames::Plate).At(anchors::Bottom, {}, {260, 90});
}

// A price fills the plate inside its margins, so the prices of one station lie over each other and
// can be read only one at a time. Without words the amount starts out blank.
AmountNode AddPrice(const Node& plate, std::string name, Sprite icon, std::string words = {})
{
    return plate.Amount(std::move(icon), std::move(words), 72).Named(std::move(name)).Fill({12, 8});
}

// The manager passed in decides the type of station that is added. The ring, the ad count and the
// mythic glow are in place before the station is registered; the caller sets the remaining fields
// on the returned reference.
template <class Station>
Station& AddStation(const StationPlace& place, StationManager<Station>& manager, const AmountNode& adPrice)
{
    auto& station = place.object->Add<Station>();
    station.progressReward = AddRing(place);
    station.adCountText = adPrice.Text().Named("adCountText");
    station.mythicEffect = AddGlow(place, "mythicEffect", mythicGlow);
    manager.rewardOnMaps.emplace_back(station);
    return station;
}

// Returns the station, unlike the other two overloads, because the gift rod needs it for further
// settings.
RodRewardController& Furnish(GameController& game, const StationPlace& place, FishingRodType rod)
{
    const Node plate = AddSign(place);
    const AmountNode ads = AddPrice(plate, "Adtext", "icons/ad");
    auto& station = AddStation(place, *game.rodRewardManager, ads);
    station.rodType = rod;
    station.Adtext = ads;
    station.freeText = AddPrice(plate, "freeText", "icons/gift", "FREE");
    station.EpicEffect = AddGlow(place, "EpicEffect", epicGlow);
    ShowModel(place, ModelOf(rod), 2.6f, 20);
    return station;
}

void Furnish(GameController& game, const StationPlace& place, BoatType boat)
{
    const Node plate = AddSign(place);
    const AmountNode ads = AddPrice(plate, "cost", "icons/ad"), gems = AddPrice(plate, "DiamondObj", "icons/gem"),
                     gold = AddPrice(plate, "DollaObj", "icons/coin");
    auto& station = AddStation(place, *game.boatRewardManager, ads);
    station.boatType = boat;
    station.cost = ads;
    station.DiamondObj = gems;
    station.DollaObj = gold;
    // The texts belong to the same amounts as DiamondObj and DollaObj, so the station can switch
    // an amount as a whole and write its number separately.
    station.gemCountText = gems.Text();
    station.dollaCountText = gold.Text();
    station.EpicEffect = AddGlow(place, "EpicEffect", epicGlow);
    ShowModel(place, ModelOf(boat), 2.8f, 0);
}

// Shows a dressed person in place of a mesh, so ShowModel's scaling is not used here.
void Furnish(GameController& game, const StationPlace& place, CharacterType outfit)
{
    auto& station = AddStation(place, *game.outfitRewardManager, AddPrice(AddSign(place), "cost", "icons/ad"));
    station.characterType = outfit;
    station.legendaryEffect = AddGlow(place, "legendaryEffect", colors::White);
    Person::AddTo(AddTurntable(place), Look::Of(outfit)).drawDistance = world::closeSight;
}

} // namespace

// The managers have to exist before the loop, since Furnish dereferences them. A new type of item
// in the variant needs its own Furnish overload, or the visit will not compile.
void AddStations(GameSceneParts& scene)
{
    GameController& game = scene.controller;
    game.rodRewardManager = scene.AddManager<RodRewardManager>();
    game.boatRewardManager = scene.AddManager<BoatRewardManager>();
    game.outfitRewardManager = scene.AddManager<OutfitRewardManager>();
    for (const IslandPlaces& island : scene.world.islands)
        for (const StationPlace& place : island.stations)
            std::visit([&](auto item) { Furnish(game, place, item); }, place.item);

    const StationPlace& gift = scene.world.giftRod;
    // The gift place must hold a rod, or std::get throws std::bad_variant_access. It must not be
    // listed among an island's stations too, or it would be furnished twice.
    game.giftRodController = Furnish(game, gift, std::get<FishingRodType>(gift.item));
    game.giftRodController->isGiftRod = true;

    scene.ui.upgradeBasePanel = scene.AddPanel(BuildUpgradeLayout);
}

} // namespace Reelmoor
