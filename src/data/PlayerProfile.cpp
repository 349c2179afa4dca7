/*
 * Runs the loading and saving of the profile's subjects in a fixed order; the profile keeps a
 * reference to the tables, which must outlive it.
 */
#include "data/PlayerProfile.h"

#include "data/GameData.h"
#include "data/profile/PlayerProfileParamater.h"
#include "engine/storage/Prefs.h"

namespace Reelmoor {

PlayerProfile::PlayerProfile(const GameData& tables)
    : ShopProfile(tables.ShopData), tables(tables), boatVideos(ProfileKeys::BoatVideos),
      rodVideos(ProfileKeys::RodVideos), outfitVideos(ProfileKeys::OutfitVideos)
{
}

void PlayerProfile::Load()
{
    LoadBelongings();
    LoadWallet();
    LoadFish();
    LoadWheel();
    LoadProgress();
}

void PlayerProfile::Save()
{
    SaveProgress();
    SaveWallet();
    SaveBelongings();
    SaveFishRecords();
    // Flushes last, so that it covers what the four saves have written.
    Prefs::Flush();
}

} // namespace Reelmoor
