#include "gameplay/Pool.h"

#include "core/pools/ClonePoolManager.h"
#include "data/GameManager.h"
#include "engine/render/effects/ParticleSystem.h"
#include "gameplay/boats/BoatController.h"
#include "gameplay/pets/PetController.h"
#include "shop/bag/FishItemInven.h"

namespace Reelmoor {
namespace {

ClonePool& PoolOf(const Template& source)
{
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
    if (!object)
        return;
    PoolOf(object->SourceTemplate()).ReturnClone(object);
    object->SetParent(nullptr);
}

void Return(const Component* component)
{
    Return(component ? &component->Object() : nullptr);
}

} // namespace

Pool& ThePool()
{
    return *GameManager::Instance()->pool;
}

BoatController* Pool::InstantiateBoat(BoatType boatType, Vec3 position)
{
    return Take<BoatController>(boats.at(std::size_t(boatType)), position);
}

void Pool::DestroyBoat(BoatType, SceneObject* object)
{
    if (object)
        object->Destroy();
}

PetController* Pool::InstantiatePet(PetType petType, Vec3 position)
{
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
    return std::size_t(petType) < botPets.size() && botPets[std::size_t(petType)];
}

ParticleSystem* Pool::InstantiateEffect(const Template& effect)
{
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

FishItemInven* Pool::InstantiateFishItem(const Template& cell)
{
    return Take<FishItemInven>(cell);
}

} // namespace Reelmoor
