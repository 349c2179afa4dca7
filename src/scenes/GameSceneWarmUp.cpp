#include "scenes/GameScene.h"

#include "art/characters/Person.h"
#include "art/characters/PersonMeshes.h"
#include "art/characters/PersonSprites.h"
#include "art/characters/Wardrobe.h"
#include "art/items/ItemModels.h"
#include "art/mesh/ModelObject.h"
#include "art/world/BakedWorld.h"
#include "data/GameData.h"
#include "engine/device/Cores.h"
#include "engine/render/PassWarmUps.h"
#include "engine/render/gl/Shader.h"
#include "engine/storage/Assets.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/paint/Font.h"
#include "rewards/crates/Crates.h"
#include "shop/outfits/SelectAvatarPanel.h"

#include <thread>

namespace Reelmoor {
namespace {

void AddSprite(std::vector<WarmUpStep>& steps, const Sprite& sprite)
{
    if (sprite)
        steps.emplace_back([sprite] { SpriteLibrary::Current().Find(sprite); });
}

template <class Item>
void AddIconsOf(std::vector<WarmUpStep>& steps)
{
    for (const Item item : EnumValues<Item>)
        AddSprite(steps, IconOf(item));
}

template <class Item>
void ModelAll(const std::stop_token& stop, auto model)
{
    for (const Item item : EnumValues<Item>)
        if (!stop.stop_requested() && EnumName(item) != "Default")
            model(ModelOf(item));
}

// The game scene's first frame would otherwise make these itself: the rods and boats on show at the stations, and
// the people of HomePort, which is the island that it shows, in both their forms.
void ModelFirstView(const std::stop_token& stop, PersonMeshes& people)
{
    const BakedWorld* baked = BakedWorld::Await(stop);
    if (!baked)
        return;
    const BakedWorld& world = *baked;
    const auto showItem = [](auto item) {
        if constexpr (!std::is_same_v<decltype(item), CharacterType>)
            WholeMesh(ModelOf(item));
    };
    for (const BakedIsland& island : world.islands)
        for (const StationSite& station : island.layout.stations)
            if (!stop.stop_requested())
                std::visit(showItem, station.item);

    std::vector<Look> looks{Look::Of(BodyType::Boy), Look::Of(BodyType::Girl)};
    for (const TraderRole trader : EnumValues<TraderRole>)
        looks.push_back(Look::Of(trader));
    for (const Site& giver : world.Island(MapType::HomePort).layout.questGivers)
        if (const auto npc = ParseEnum<QuestNpc>(giver.name))
            looks.push_back(Look::Of(*npc));
    for (const Look& look : looks)
        for (const bool isDistant : {false, true})
            if (!stop.stop_requested())
                people.MakeAhead(look, isDistant);
}

void ModelItems(const std::stop_token& stop, PersonMeshes& people)
{
    device::LeaveGameCore();
    try {
        ModelAll<FishType>(stop, WholeMesh);
        ModelAll<FishingRodType>(stop, PrepareModel);
        ModelAll<PetType>(stop, PrepareModel);
        ModelAll<BoatType>(stop, PrepareModel);
        ModelAll<ChestRarity>(stop, PrepareModel);
        ModelFirstView(stop, people);
    } catch (const std::exception&) {
        // The main thread meets a broken recipe again when it needs the model, and can report it.
    }
}

// A system, so that the thread ends with the game. The people's meshes, made first, outlast it.
struct ItemModeller : System {
    std::jthread worker{ModelItems, std::ref(PersonMeshes::Current())};
};

} // namespace

void StartModellingItems()
{
    Runtime::Get<ItemModeller>();
}

// What is seen soonest comes first, since a slow machine will not get to the end.
std::vector<WarmUpStep> GameSceneWarmUp()
{
    // The letters and the pictures from files are made on other threads from the first step, and their own steps
    // only collect them: the main thread's steps all need the graphics device.
    std::u32string letters;
    for (char32_t code = U'!'; code <= U'z'; ++code)
        letters += code;
    std::vector<Sprite> fromFiles;
    for (const std::string folder : {"icons/frames", "icons"})
        for (const std::string& name : Assets::List(folder, ".svg"))
            fromFiles.emplace_back(folder + '/' + name);
    for (const char* portrait : {"portrait/boy", "portrait/girl"})
        fromFiles.emplace_back(portrait);
    std::vector<WarmUpStep> steps{[letters, fromFiles] {
        Font::Get().ShapeAhead(letters);
        SpriteLibrary::Current().MakeInTurn(fromFiles);
    }};
    std::ranges::move(PassWarmUps(), std::back_inserter(steps));
    steps.emplace_back([] { CanvasSystem::Current().RehearsePainting(); });
    steps.emplace_back(Shader::ReleaseCompiler);
    for (const PersonRole role : {PersonRole::Player, PersonRole::Bot, PersonRole::Npc})
        steps.emplace_back([role] { Person::PrepareAnimations(role); });
    for (const char32_t code : letters)
        steps.emplace_back([code] { Font::Get().Shape(code); });
    for (const Sprite& sprite : fromFiles)
        AddSprite(steps, sprite);
    AddIconsOf<FishType>(steps);
    AddIconsOf<FishingRodType>(steps);
    AddIconsOf<CharacterType>(steps);
    AddIconsOf<BoatType>(steps);
    AddIconsOf<PetType>(steps);
    AddIconsOf<CrateType>(steps);
    for (const MapType island : allIslands)
        AddSprite(steps, IconOf(island));
    // The wardrobe pictures its accessories on the player's own body.
    const BodyType body = SelectAvatarPanel::GetSavedGender() ? BodyType::Boy : BodyType::Girl;
    for (const AccessoryType type : EnumValues<AccessoryType>)
        for (const int id : Wardrobe::Current().AccessoryIds(type))
            AddSprite(steps, AccessoryIcon(type, id, body));
    return steps;
}

} // namespace Reelmoor
