/*
 * Answers questions about a prize row without changing anything: whether it is currency, whether
 * it is owned, and how it looks. The row's GiftType tells which of its type fields counts, so the
 * functions switch on it before reading one. Describe looks the item up in the game tables and
 * passes its rarity through ItemFacts, which turns it into a frame and a colour.
 */
#include "rewards/prizes/Prizes.h"

#include "data/DisplayName.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "shop/cards/Unlocks.h"

namespace Reelmoor::prizes {
namespace {

// A rarity that is missing from a table gives an empty sprite or white. The contains checks are
// needed because at() throws on a missing key.
template <class Rarity>
Facts ItemFacts(std::string name, Rarity rarity, const std::map<Rarity, Sprite>& frames,
                const std::map<Rarity, Color>& palette, int power = 0, float luck = 0)
{
    return {.name = std::move(name),
            .frame = frames.contains(rarity) ? frames.at(rarity) : Sprite(),
            .color = palette.contains(rarity) ? palette.at(rarity) : colors::White,
            .power = float(power),
            .luck = luck};
}

// One template serves outfits and pets because their rows share field names and both take frames
// and colours from the same two rarity tables.
template <class OutfitOrPet>
Facts SkinFacts(OutfitOrPet type)
{
    const auto& row = RowOf(type);
    return ItemFacts(DisplayName(type), row.SkinRarity, Tables().SpriteCollection.outfitRarities,
                     Tables().gameConfig.SkinRarityyColors, row.Power, float(row.Luck));
}

} // namespace

bool IsCurrency(const PrizeRow& prize)
{
    return prize.GiftType == GiftType::Diamond || prize.GiftType == GiftType::Gold;
}

bool IsOwned(const PrizeRow& prize)
{
    switch (prize.GiftType) {
    case GiftType::Ship: return unlocks::IsOwned(prize.BoatType);
    case GiftType::FishingRod: return unlocks::IsOwned(prize.FishingRodType);
    case GiftType::CharacterType: return unlocks::IsOwned(prize.CharacterType);
    case GiftType::Pet: return Profile().GetPetUnlock(prize.PetType);
    default: return true;
    }
}

Facts Describe(const PrizeRow& prize)
{
    const SpriteCollection& sprites = Tables().SpriteCollection;
    const GameConfig& config = Tables().gameConfig;
    switch (prize.GiftType) {
    case GiftType::Ship:
        // A boat passes no power or luck, so both stay 0 in its facts.
        return ItemFacts(DisplayName(prize.BoatType), RowOf(prize.BoatType).BoatRarity, sprites.boatRarities,
                         config.BoatRarityyColors);
    case GiftType::FishingRod: {
        const RawFishingRodInfo& rod = RowOf(prize.FishingRodType);
        return ItemFacts(DisplayName(prize.FishingRodType), rod.FishingRodRarity, sprites.rodRarities,
                         config.FishingRodRarityColors, rod.FishingRodStrength, rod.luck);
    }
    case GiftType::CharacterType: return SkinFacts(prize.CharacterType);
    case GiftType::Pet: return SkinFacts(prize.PetType);
    // Currency and other kinds get a name alone; the frame, colour and stats keep their defaults.
    default: return {.name = DisplayName(prize.GiftType)};
    }
}

Sprite Icon(const PrizeRow& prize)
{
    return Tables().SpriteCollection.GetSpriteGift(prize);
}

// The value is already in percent and is not scaled: 12.5 goes in as 12.5, not as 0.125.
std::string OddsText(float percent)
{
    return fmt::format("{}%", percent);
}

} // namespace Reelmoor::prizes
