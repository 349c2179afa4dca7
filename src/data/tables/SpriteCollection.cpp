/*
 * Builds icon names from enum values and files them in tables by item. AddItemIcons runs the
 * IconOf overloads over the values of five enums, and GetSpriteGift reads the maps that this
 * fills. Before that call only Diamond and Gold prizes can find an icon, since theirs come from
 * giftSprites.
 */
#include "data/tables/SpriteCollection.h"

#include "engine/base/Enum.h"

namespace Reelmoor {

namespace {

template <class Item>
Sprite NamedUnless(std::string_view folder, Item item, Item nothing)
{
    return item == nothing ? Sprite() : Sprite(fmt::format("{}/{}", folder, item));
}

template <class Item>
std::map<Item, Sprite> IconsByItem()
{
    std::map<Item, Sprite> icons;
    for (const Item item : EnumValues<Item>)
        icons[item] = IconOf(item);
    return icons;
}

template <class Item>
std::vector<Sprite> InValueOrder(const std::map<Item, Sprite>& icons)
{
    std::vector<Sprite> list;
    // A map is walked in ascending key order, and its keys are a whole enum counted from 0, so
    // position equals value: Raft, value 1, lands at index 1, behind the empty sprite of Default.
    for (const auto& entry : icons)
        list.push_back(entry.second);
    return list;
}

template <class Key>
Sprite Lookup(const std::map<Key, Sprite>& sprites, Key key)
{
    const auto found = sprites.find(key);
    // A missing key gives an empty sprite and leaves the table as it was.
    return found == sprites.end() ? Sprite() : found->second;
}

} // namespace

Sprite IconOf(FishType fish)
{
    return NamedUnless("fish", fish, FishType::Default);
}

Sprite IconOf(FishingRodType rod)
{
    return fmt::format("rod/{}", rod);
}

Sprite IconOf(BoatType boat)
{
    return NamedUnless("boat", boat, BoatType::Default);
}

Sprite IconOf(CharacterType outfit)
{
    return fmt::format("outfit/{}", outfit);
}

Sprite IconOf(PetType pet)
{
    return NamedUnless("pet", pet, PetType::Default);
}

Sprite IconOf(MapType island)
{
    return NamedUnless("island", island, MapType::None);
}

Sprite IconOf(AccessoryType type, int id)
{
    return fmt::format("accessory/{}/{}", type, id);
}

void SpriteCollection::AddItemIcons()
{
    characterOutfitSprites = IconsByItem<CharacterType>();
    fishSprites = IconsByItem<FishType>();
    boatSprites = IconsByItem<BoatType>();
    fishingRodSprites = IconsByItem<FishingRodType>();
    pets = IconsByItem<PetType>();
    // Copied out of the maps above, so both must be filled first.
    rewards[RewardType::rod] = InValueOrder(fishingRodSprites);
    rewards[RewardType::Boat] = InValueOrder(boatSprites);
}

Sprite SpriteCollection::GetSpriteGift(const PrizeRow& gift) const
{
    switch (gift.GiftType) {
    case GiftType::Diamond:
    case GiftType::Gold: return Lookup(giftSprites, gift.GiftType);
    case GiftType::Ship: return Lookup(boatSprites, gift.BoatType);
    case GiftType::FishingRod: return Lookup(fishingRodSprites, gift.FishingRodType);
    case GiftType::CharacterType: return Lookup(characterOutfitSprites, gift.CharacterType);
    case GiftType::Pet: return Lookup(pets, gift.PetType);
    // Outfit, Premium and the accessory kinds from Hair to Skin end here.
    default: return {};
    }
}

} // namespace Reelmoor
