/*
 * Hands a won prize to the player. Grant picks a helper by the row's kind, and the source decides
 * how far that helper goes: whether the item is put to use, which events are raised and which
 * fly-in plays. The helpers change the profile first and notify or animate afterwards, and Grant
 * ends with a save.
 */
#include "rewards/prizes/Prizes.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "data/events/ShopEvents.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/FlyingRewards.h"
#include "gameplay/hud/ParticleImageController.h"
#include "shop/cards/Unlocks.h"
#include "shop/outfits/ShopOutfitPanel.h"

namespace Reelmoor::prizes {
namespace {

void GrantCurrency(bool isGold, int amount, Source source)
{
    // This returns before the profile is touched, because the fly-in brings the wheel's amount;
    // changing the balance here too would pay it twice.
    if (source == Source::Wheel)
        return isGold ? FlyGold(amount) : FlyGems(amount);
    isGold ? Profile().ChangeGold(amount) : Profile().ChangeGem(amount);
    Profile().Save();
    if (source == Source::Calendar)
        isGold ? FlyIns().PlayDollaAttraction() : FlyIns().PlayDiamonAttraction();
}

// For the calendar this ends after owning the boat and playing its fly-in, so no purchase event is
// raised here and the boat in use stays the same.
void GrantBoat(const PrizeRow& prize, Source source)
{
    unlocks::Own(prize.BoatType);
    if (source == Source::Calendar)
        return FlyIns().PlayBoatAttraction(Icon(prize));
    Profile().boatType = prize.BoatType; // those who hear of the purchase already see it in use
    Raise(BoatPurchasedEvent{.PurchasedBoatType = prize.BoatType});
    unlocks::Equip(prize.BoatType);
}

void GrantRod(const PrizeRow& prize, Source source)
{
    unlocks::Own(prize.FishingRodType);
    if (source == Source::Calendar)
        return FlyIns().PlayRodAttraction(Icon(prize));
    Profile().rodType = prize.FishingRodType;
    Raise(RodPurchasedEvent{.PurchasedRodType = prize.FishingRodType});
    unlocks::Equip(prize.FishingRodType);
}

// Unlike a boat or a rod, an outfit is put on whatever the source. No event is raised for it here,
// so the calendar's path refreshes the stations and the outfit shop by direct calls.
void GrantOutfit(const PrizeRow& prize, Source source)
{
    unlocks::Own(prize.CharacterType);
    unlocks::Equip(prize.CharacterType);
    if (source != Source::Calendar)
        return;
    unlocks::RefreshStations(prize.CharacterType);
    UI().shopSkinPanel->SetOutfitsInfo();
    FlyIns().PlayCupAttraction();
}

// The pet is unlocked and spawned before the events go out, so listeners find it already there.
// The source matters only for the fly-in.
void GrantPet(const PrizeRow& prize, Source source)
{
    Profile().SetUnlockPet(prize.PetType);
    Controller().SpawnAndEquipPetFromGacha(prize.PetType);
    Raise(ActivePetsChangedEvent{});
    Raise(SelectPetEvent{.PetType = prize.PetType});
    if (source == Source::Calendar)
        FlyIns().PlayPettAttraction(Icon(prize));
}

} // namespace

void Grant(const PrizeRow& prize, Source source, int multiplier)
{
    switch (prize.GiftType) {
    case GiftType::Diamond:
    // A row worth 100 with a multiplier of 2 grants 200. The other helpers are not given the
    // multiplier, so an item is granted once.
    case GiftType::Gold: GrantCurrency(prize.GiftType == GiftType::Gold, prize.ValueGift * multiplier, source); break;
    case GiftType::Ship: GrantBoat(prize, source); break;
    case GiftType::FishingRod: GrantRod(prize, source); break;
    case GiftType::CharacterType: GrantOutfit(prize, source); break;
    case GiftType::Pet: GrantPet(prize, source); break;
    default: break;
    }
    // The item helpers leave saving to this line. GrantCurrency has already saved by itself,
    // except for the wheel.
    Profile().Save();
}

} // namespace Reelmoor::prizes
