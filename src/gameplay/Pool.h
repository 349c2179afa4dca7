#pragma once

#include "data/config/FishMapTemplates.h"
#include "data/types/ItemTypes.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Reelmoor {

class BoatController;
class BotController;
class ChestItem;
class CircleEffect;
class Component;
class Fish;
class FishingRod;
class FishItemInven;
class ParticleSystem;
class PetController;
class TextEffect;
enum class BotType : std::uint8_t;

// The templates of everything that is spawned during play, and the one place where it is spawned and removed.
// A removed object goes back to the pool of the template it came from, except a boat, which is destroyed.
class Pool {
public:
    // Null when there is no template for it.
    FishingRod* InstantiateFishingRod(int id);
    // A random rod for a bot.
    FishingRod* InstantiateFishingRod(Vec3 position);
    void DestroyFishingRod(FishingRod* rod);

    // Null for a fish that does not live at the current island.
    Fish* InstantiateFish(int idFish);
    Fish* RandomFishForBot();
    void DestroyFish(Fish* fish);
    void DestroyFish(FishType fishType, SceneObject* object);
    // The fish that the player carries comes from fishList2.
    Fish* InstantiateFishCalf2(FishType fishType) { return TakeFish(fishList2, fishType); }
    void DestroyFishCalt2(FishType fishType, SceneObject* object) { DestroyFish(fishType, object); }
    Fish* InstantiateFishCalf(FishType fishType) { return TakeFish(fishList, fishType); }
    void DestroyFishCalt(FishType fishType, SceneObject* object) { DestroyFish(fishType, object); }

    BoatController* InstantiateBoat(BoatType boatType, Vec3 position);
    void DestroyBoat(BoatType boatType, SceneObject* object);

    BotController* InstantiateBot(BotType botType, Vec3 position);
    void DestroyBot(BotType botType, SceneObject* object);
    PetController* InstantiatePet(PetType petType, Vec3 position);
    void DestroyPet(PetType petType, SceneObject* object);
    bool CanInstantiatePet(PetType petType) const;

    TextEffect* InstantiateTextEffect(int id);
    void DestroyTextEffect(TextEffect* effect);
    ParticleSystem* InstantiateEffect(const Template& effect);
    void DestroyEffect(ParticleSystem* effect);
    CircleEffect* InstantiateCircleEffect();
    void DestroyCircleEffect(CircleEffect* circle);
    ParticleSystem* InstantiateEffectDestination(Vec3 position, Quat rotation);
    void DestroyEffectDestination(ParticleSystem* marker);

    ChestItem* InstantiateChestItem(Vec3 position);
    void DestroyChestItem(ChestItem* chest);
    FishItemInven* InstantiateFishItem(const Template& cell);

    // For authors: fill fishList or fishList2 from fishData, and give each fish template its key as its type.
    void ConvertFishList();
    void ConvertFishList2();
    void SetFishType();

    // Keyed or indexed by the number of the item's type; fishData by island.
    std::map<int, Template> fishingRodData, fishList, fishList2;
    std::map<int, FishMapTemplates> fishData;
    std::vector<Template> _textEffects, boats, botRod, botPets;
    Template target, circleEffect, fishItem, vfxWater, vfxExplosion, EffectDestination, botTemplate, Chest;

private:
    Fish* TakeFish(const std::map<int, Template>& list, FishType fishType);

    std::map<int, FishType> fishTypes; // by template id
};

// The application root's pool.
Pool& ThePool();

} // namespace Reelmoor
