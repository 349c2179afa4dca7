/*
 * Gives rods, boats and outfits one set of steps for ownership, ad counts and equipping, although
 * the profile has separate calls for each kind. An item is a variant of the three enums, and the
 * functions visit it to reach the call that fits. Nothing is cached here: the state is in the
 * profile and the tables. A caller must count an ad before announcing it, since the event carries
 * the count as it stands.
 */
#include "shop/cards/Unlocks.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/RewardEvents.h"
#include "data/events/ShopEvents.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/FlyingRewards.h"
#include "rewards/stations/StationManagers.h"
#include "shop/hotbar/ItemSelectInGame.h"

namespace Reelmoor::unlocks {
namespace {

// Merges several lambdas into one callable, from which std::visit picks the overload for the type
// held. Without the using line, call operators inherited from different bases would be ambiguous.
template <class... Cases>
struct ByKind : Cases... {
    using Cases::operator()...;
};

// Calls whichever of the three cases takes the item's kind.
template <class... Cases>
auto Match(Item item, Cases... cases)
{
    // Does not compile when a kind has no case that takes it, so a new kind in Item shows up at
    // each use. The cases must all return the same type.
    return std::visit(ByKind<Cases...>{cases...}, item);
}

} // namespace

Sprite Icon(Item item)
{
    return std::visit([](auto type) { return IconOf(type); }, item);
}

bool IsOwned(Item item)
{
    return Match(
        item, [](FishingRodType rod) { return Profile().GetRodUnlock(rod); },
        [](BoatType boat) { return Profile().GetBoatUnlock(boat); },
        [](CharacterType outfit) { return Profile().GetOutfitUnlock(outfit); });
}

int AdsWatched(Item item)
{
    return Match(
        item, [](FishingRodType rod) { return Profile().GetRodVideoWatchedCount(rod); },
        [](BoatType boat) { return Profile().GetBoatVideoWatchedCount(boat); },
        [](CharacterType outfit) { return Profile().GetOutfitVideoWatchedCount(outfit); });
}

int AdsNeeded(Item item)
{
    // For an outfit the exact lambda wins over the generic one, which is left to take rods and
    // boats. Outfits keep their number of ads in Price, gear in CountVid.
    return Match(
        item, [](CharacterType outfit) { return RowOf(outfit).Price; }, [](auto gear) { return RowOf(gear).CountVid; });
}

int CountAd(Item item)
{
    Match(
        item, [](FishingRodType rod) { Profile().IncrementRodVideoWatchedCount(rod); },
        [](BoatType boat) { Profile().IncrementBoatVideoWatchedCount(boat); },
        [](CharacterType outfit) { Profile().IncrementOutfitVideoWatchedCount(outfit); });
    // Read back from the profile, so the caller gets the count that is really held there.
    return AdsWatched(item);
}

void AnnounceProgress(Item item)
{
    FinishWatchingAd progress{.Icon = Icon(item), .Watched = AdsWatched(item), .Total = AdsNeeded(item)};
    progress.RewardType = Match(
        item, [](FishingRodType) { return RewardType::rod; }, [](BoatType) { return RewardType::Boat; },
        [](CharacterType) { return RewardType::Skin; });
    // The assignment is made inside the visit so that ItemType receives the item's own enum and
    // not the variant.
    std::visit([&](auto type) { progress.ItemType = type; }, item);
    Raise(progress);
}

void RefreshStations(Item item)
{
    Match(
        item, [](FishingRodType) { Controller().rodRewardManager->SetInfo(); },
        [](BoatType) { Controller().boatRewardManager->SetInfo(); },
        [](CharacterType) { Controller().outfitRewardManager->SetInfo(); });
}

bool Own(Item item)
{
    // A second call stops here without a write or a save, and the false tells the caller to give
    // no cups.
    if (IsOwned(item))
        return false;
    Match(
        item, [](FishingRodType rod) { Profile().SetUnlockSkin(rod); },
        [](BoatType boat) { Profile().SetUnlockBoat(boat); },
        [](CharacterType outfit) { Profile().SetUnlockOutfit(outfit); });
    Profile().Save();
    return true;
}

void Win(Item item)
{
    if (Own(item))
        FlyCups(std::visit([](auto type) { return RowOf(type).Cup; }, item));
}

void Equip(Item item)
{
    Match(
        item,
        [](FishingRodType rod) {
            Controller().EquipRod(rod);
            Raise(EquipRodEvent{.rodType = rod});
        },
        [](BoatType boat) {
            // The profile is changed and saved before the event, so a listener that reads it finds
            // the new boat. The hotbar comes last, because its slots take their boat type from the
            // profile.
            Profile().boatType = boat;
            Profile().Save(); // at once, as the rod is
            Raise(EquipBoatEvent{.boatType = boat});
            ItemSelectInGame::UpdateSlots();
        },
        [](CharacterType outfit) { Controller().EquipSkin(outfit); });
}

} // namespace Reelmoor::unlocks
