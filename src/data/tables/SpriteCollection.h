#pragma once

#include "data/tables/RewardTables.h"
#include "data/types/WorldTypes.h"
#include "engine/render/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace Reelmoor {

// An item's icon is named after it, "fish/Crab", and rendered from its model. Empty for "no fish", "no boat", "no pet".
Sprite IconOf(FishType fish);
Sprite IconOf(FishingRodType rod);
Sprite IconOf(BoatType boat);
Sprite IconOf(CharacterType outfit);
Sprite IconOf(PetType pet);
Sprite IconOf(MapType island);
Sprite IconOf(AccessoryType type, int id);

// The icon catalogue.
struct SpriteCollection {
    // From tables/sprites.json.
    std::map<SkinRarity, Sprite> outfitRarities; // frames, for pets and accessories too
    std::map<FishRarity, Sprite> fishRarities;
    std::map<BoatRarity, Sprite> boatRarities;
    std::map<FishingRodRarity, Sprite> rodRarities;
    std::map<RewardType, Sprite> rewardSprites;
    std::map<GiftType, Sprite> giftSprites;
    std::vector<Sprite> faceSprites, clothesSprites, skinSprites; // to dress bots at random

    // From AddItemIcons.
    std::map<CharacterType, Sprite> characterOutfitSprites;
    std::map<FishType, Sprite> fishSprites;
    std::map<BoatType, Sprite> boatSprites;
    std::map<FishingRodType, Sprite> fishingRodSprites;
    std::map<PetType, Sprite> pets;
    std::map<RewardType, std::vector<Sprite>> rewards; // for rod and Boat, indexed by the item's value

    void AddItemIcons();
    // The icon of a calendar, crate or wheel prize; empty for the kinds that nothing grants.
    Sprite GetSpriteGift(const PrizeRow& gift) const;
};
BOOST_DESCRIBE_STRUCT(SpriteCollection, (),
                      (outfitRarities, fishRarities, boatRarities, rodRarities, rewardSprites, giftSprites, faceSprites,
                       clothesSprites, skinSprites))

// The names of materials to dress a crowd with. The game ships none.
struct MaterialCollection {
    std::vector<std::string> randomClothes, randomFace;
};

} // namespace Reelmoor
