/*
 * Hands out the game's clones, such as rods, fish, bots, pets and effects, and takes them back.
 * Most Instantiate methods choose a template and call Take, and most Destroy methods end in
 * Return, which finds the right pool from the template the object remembers. Fish need more care,
 * as their record depends on the current island and is written anew each time one is taken. Boats
 * are destroyed instead of returned.
 */
#include "gameplay/Pool.h"

#include "core/pools/ClonePoolManager.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "gameplay/GameController.h"
#include "gameplay/boats/BoatController.h"
#include "gameplay/bots/BotController.h"
#include "gameplay/fishing/CircleEffect.h"
#include "gameplay/fishing/Fish.h"
#include "gameplay/fishing/FishingRod.h"
#include "gameplay/fishing/TextEffect.h"
#include "gameplay/pets/PetController.h"
#include "rewards/chests/ChestItem.h"
#include "shop/bag/FishItemInven.h"

namespace Reelmoor {
namespace {

ClonePool& PoolOf(const Template& source)
{
    // A missing pool is a mistake in the setup and throws, so Take and Return need not check for
    // one.
    ClonePool* pool = ClonePoolManager::GetPool(source, 0, true);
    if (!pool)
        throw std::logic_error("the pool has no such template");
    return *pool;
}

template <class T>
T* Take(const Template& source, Vec3 position = {}, Quat rotation = {})
{
    return PoolOf(source).TakeClone<T>(position, rotation);
}

// Parked at the root, so that it neither wakes under its last holder nor is destroyed with it.
void Return(SceneObject* object)
{
    // Null is accepted, so the Destroy methods built on this can be called with nothing to give
    // back.
    if (!object)
        return;
    PoolOf(object->SourceTemplate()).ReturnClone(object);
    object->SetParent(nullptr);
}

void Return(const Component* component)
{
    // It is the whole object that goes back, not the component the caller happens to hold.
    Return(component ? &component->Object() : nullptr);
}

std::map<int, Template> AllIslands(const std::map<int, FishMapTemplates>& fishData)
{
    std::map<int, Template> all;
    for (const auto& [map, island] : fishData)
        for (const auto& fish : island.fishs)
            if (!all.insert(fish).second)
                throw std::logic_error(fmt::format("duplicate key: fish {} lives at two islands", fish.first));
    return all;
}

} // namespace

Pool& ThePool()
{
    return *GameManager::Instance()->pool;
}

FishingRod* Pool::InstantiateFishingRod(int id)
{
    // An unknown id is logged and gives null, so callers must be ready for a missing rod.
    if (!fishingRodData.contains(id)) {
        Log::Error("FishingRod prefab not found for ID: {}", id);
        return nullptr;
    }
    auto* rod = Take<FishingRod>(fishingRodData.at(id));
    rod->Initialize(FishingRodType(id), Tables().fishingRodConfig.GetFishingRodInformation(id));
    return rod;
}

FishingRod* Pool::InstantiateFishingRod(Vec3 position)
{
    if (botRod.empty()) {
        Log::Warning("botRod list is empty or null!");
        return nullptr;
    }
    // Any of the bots' rods will do. Unlike the overload above, it gets neither a type nor a
    // configuration here.
    return Take<FishingRod>(Random::Pick(botRod), position);
}

void Pool::DestroyFishingRod(FishingRod* rod)
{
    // The bait is reset while the rod is still out, so the next holder does not inherit its state.
    if (rod)
        rod->Bait().InstantKillAndReset();
    Return(rod);
}

Fish* Pool::InstantiateFish(int idFish)
{
    // The same island number picks the record and the template, so a fish is only available where
    // the player is.
    const int map = Controller().Map;
    const FishInformation record = Tables().fishConfig.GetFishInformation(idFish, map);
    // A fish with an appearance rate of 0 is never made, and neither is one on an island without
    // fish data.
    if (record.type == FishType::Default || record.AppearRate < 1 || !fishData.contains(map))
        return nullptr;
    Fish* fish = TakeFish(fishData.at(map).fishs, record.type);
    // Replaces the record that TakeFish has just written with the one for this island.
    if (fish)
        fish->SetInformation(record);
    return fish;
}

Fish* Pool::TakeFish(const std::map<int, Template>& list, FishType fishType)
{
    const auto source = list.find(int(fishType));
    if (source == list.end())
        return nullptr;
    auto* fish = Take<Fish>(source->second);
    // A reused clone still carries the record of its last use, so its type is put back to the one
    // SetFishType noted for the template. Without such a note the type stays as it is.
    FishInformation record = fish->Information();
    if (const auto authored = fishTypes.find(source->second.Id()); authored != fishTypes.end())
        record.type = authored->second;
    fish->SetInformation(record);
    // Switched on whatever state the clone was returned in.
    fish->SetEnabled(true);
    return fish;
}

Fish* Pool::RandomFishForBot()
{
    // The island must have fish data, or at() throws. The result can still be null when the fish
    // drawn is turned down by InstantiateFish.
    return InstantiateFish(fishData.at(Controller().Map).GetRandomFish());
}

void Pool::DestroyFish(Fish* fish)
{
    Return(fish);
}

void Pool::DestroyFish(FishType, SceneObject* object)
{
    Return(object);
}

void Pool::ConvertFishList()
{
    fishList = AllIslands(fishData);
}

void Pool::ConvertFishList2()
{
    fishList2 = AllIslands(fishData);
}

void Pool::SetFishType()
{
    // Keyed by the template's id, so that TakeFish can look a type up from the template alone.
    for (const auto& [map, island] : fishData)
        for (const auto& [id, source] : island.fishs)
            fishTypes[source.Id()] = FishType(id);
}

TextEffect* Pool::InstantiateTextEffect(int id)
{
    // The id is a position in the list. One outside it throws, and so does a negative one, which
    // the cast turns into a huge number.
    return Take<TextEffect>(_textEffects.at(std::size_t(id)));
}

void Pool::DestroyTextEffect(TextEffect* effect)
{
    Return(effect);
}

CircleEffect* Pool::InstantiateCircleEffect()
{
    return Take<CircleEffect>(circleEffect);
}

void Pool::DestroyCircleEffect(CircleEffect* circle)
{
    Return(circle);
}

BoatController* Pool::InstantiateBoat(BoatType boatType, Vec3 position)
{
    return Take<BoatController>(boats.at(std::size_t(boatType)), position);
}

void Pool::DestroyBoat(BoatType, SceneObject* object)
{
    // The boat does not go back to its pool, so no pointer to it may be used afterwards.
    // GameController::DestroyBoat clears its own first.
    if (object)
        object->Destroy();
}

BotController* Pool::InstantiateBot(BotType, Vec3 position)
{
    // Without a template there are no bots, and callers get null.
    return botTemplate ? Take<BotController>(botTemplate, position) : nullptr;
}

void Pool::DestroyBot(BotType, SceneObject* object)
{
    // With no template a bot cannot have come from InstantiateBot, so it is destroyed, with an
    // error in the log.
    if (botTemplate) {
        Return(object);
    } else if (object) {
        Log::Error("Bot Prefab chưa được gán trong Pool, không thể ReturnClone!");
        object->Destroy();
    }
}

PetController* Pool::InstantiatePet(PetType petType, Vec3 position)
{
    // The check comes first because the list is then indexed without one.
    if (!CanInstantiatePet(petType))
        return nullptr;
    auto* pet = Take<PetController>(botPets[std::size_t(petType)], position);
    pet->SetInfo();
    return pet;
}

void Pool::DestroyPet(PetType, SceneObject* object)
{
    Return(object);
}

bool Pool::CanInstantiatePet(PetType petType) const
{
    // The size is tested before the slot is read. With five slots, types 0 to 4 pass if their slot
    // holds a template; a negative type becomes huge and fails.
    return std::size_t(petType) < botPets.size() && botPets[std::size_t(petType)];
}

ParticleSystem* Pool::InstantiateEffect(const Template& effect)
{
    // The caller brings the template, but DestroyEffect needs only the effect, as the clone knows
    // its source.
    return Take<ParticleSystem>(effect);
}

void Pool::DestroyEffect(ParticleSystem* effect)
{
    Return(effect);
}

ParticleSystem* Pool::InstantiateEffectDestination(Vec3 position, Quat rotation)
{
    return Take<ParticleSystem>(EffectDestination, position, rotation);
}

void Pool::DestroyEffectDestination(ParticleSystem* marker)
{
    Return(marker);
}

ChestItem* Pool::InstantiateChestItem(Vec3 position)
{
    return Take<ChestItem>(Chest, position);
}

void Pool::DestroyChestItem(ChestItem* chest)
{
    Return(chest);
}

FishItemInven* Pool::InstantiateFishItem(const Template& cell)
{
    return Take<FishItemInven>(cell);
}

} // namespace Reelmoor
