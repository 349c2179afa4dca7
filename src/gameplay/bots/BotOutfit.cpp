/*
 * Gives a bot one random shirt and face, drawn as list indices that serve directly as accessory
 * IDs, and returns its rod when it is destroyed. Later calls to SetRandomOutfit change nothing.
 */
#include "gameplay/bots/BotOutfit.h"

#include "art/characters/Person.h"
#include "data/GameData.h"
#include "engine/base/Random.h"
#include "gameplay/Pool.h"
#include "gameplay/fishing/FishingRod.h"

namespace Reelmoor {

void BotOutfit::SetRandomOutfit()
{
    if (std::exchange(isOutfitSet, true))
        return;
    // Both lists are in the order of the accessories' IDs.
    const auto& sprites = Tables().SpriteCollection;
    const int shirt = Random::Int(0, int(sprites.clothesSprites.size()));
    // The draw includes 0, so a bot may keep the outfit's own shirt or face.
    ChangeBody(shirt, Random::Int(0, int(sprites.faceSprites.size())));
}

void BotOutfit::ChangeBody(int shirt, int face)
{
    for (Person* body : skinMesh)
        if (body)
            body->Wear(AccessoryType::Shirt, shirt);
    if (faceMesh)
        faceMesh->Wear(AccessoryType::Face, face);
}

void BotOutfit::OnDestroy()
{
    if (_selectedRod)
        ThePool().DestroyFishingRod(_selectedRod);
}

} // namespace Reelmoor
