/*
 * Loads and saves what the player owns, has equipped and has built. One table ties each ownership
 * list to its key and item count, so loading and saving walk the same rows. Active pets and built
 * room items are also written as soon as they change, and the room items are not part of
 * SaveBelongings.
 */
#include "data/profile/KeyValueStoreExtension.h"
#include "data/profile/PlayerProfileParamater.h"
#include "data/profile/StoredRecord.h"
#include "engine/base/Log.h"

namespace Reelmoor {

namespace {

// Loading and saving share this member name, so that one finds what the other wrote.
constexpr std::string_view petsMember = "pets";

// The store key, the profile member that holds the list, and how many values the item's enum has.
struct OwnershipList {
    std::string_view key;
    std::vector<int> PlayerProfile::* list;
    std::size_t itemCount;
};

constexpr OwnershipList ownershipLists[]{
    {ProfileKeys::BOAT_SHOP, &PlayerProfile::Boats, EnumValues<BoatType>.size()},
    {ProfileKeys::ROD_SHOP, &PlayerProfile::Rods, EnumValues<FishingRodType>.size()},
    {ProfileKeys::FISH_SHOP, &PlayerProfile::Fishs, EnumValues<FishType>.size()},
    {ProfileKeys::OUTFIT_SHOP, &PlayerProfile::Characters, EnumValues<CharacterType>.size()},
    {ProfileKeys::PET_SHOP, &PlayerProfile::Pets, EnumValues<PetType>.size()},
};

} // namespace

void PlayerProfile::LoadBelongings()
{
    for (const auto& [key, list, itemCount] : ownershipLists) {
        // A list shorter than the enum is padded with zeros: 3 stored entries against 5 items
        // become 5, the last two 0.
        std::vector<int>& owned = this->*list;
        owned = KeyValueStoreExtension::GetListInt(key).value_or(std::vector<int>());
        // Never cut: a longer list was written by a later version of the game.
        owned.resize(std::max(owned.size(), itemCount));
    }
    rodType = stored::Enum(ProfileKeys::ROD_TYPE, FishingRodType::Rod_Normal);
    boatType = stored::Enum(ProfileKeys::BOAT_TYPE, BoatType::Raft);
    characterType = stored::Enum(ProfileKeys::OUTFIT_TYPE, CharacterType::Default);

    ShopProfile.Load();
    boatVideos.Load();
    rodVideos.Load();
    outfitVideos.Load();
    builtRoomItems = stored::LoadList<BuiltRoomItem>(ProfileKeys::BuiltRoomItems);

    // Cleared first, so that a second load does not append the same pets again.
    activePetTypes.clear();
    for (const int value : stored::LoadList<int>(ProfileKeys::ActivePets, petsMember))
        if (const PetType pet = EnumFromInt<PetType>(value).value_or(PetType::Default); pet != PetType::Default)
            activePetTypes.push_back(pet);
}

void PlayerProfile::SaveBelongings() const
{
    for (const OwnershipList& owned : ownershipLists)
        KeyValueStoreExtension::SetListInt(owned.key, this->*owned.list);
    Prefs::SetInt(ProfileKeys::FISH_TYPE, int(fishType));
    Prefs::SetInt(ProfileKeys::ROD_TYPE, int(rodType));
    Prefs::SetInt(ProfileKeys::BOAT_TYPE, int(boatType));
    Prefs::SetInt(ProfileKeys::OUTFIT_TYPE, int(characterType));
    SaveActivePets();
}

void PlayerProfile::SetActivePetTypes(std::vector<PetType> pets)
{
    activePetTypes = std::move(pets);
    SaveActivePets();
}

void PlayerProfile::SaveActivePets() const
{
    stored::SaveList(ProfileKeys::ActivePets, activePetTypes, {}, petsMember);
}

void PlayerProfile::MarkRoomItemBuilt(HouseRoom room, int id, const std::string& itemName)
{
    // A repeat stops here, before the list grows and the store is written.
    if (IsRoomItemBuilt(room, id, itemName))
        return;
    builtRoomItems.push_back({int(room), id, itemName});
    stored::SaveList(ProfileKeys::BuiltRoomItems, builtRoomItems);
    Prefs::Flush();
    Log::Info("Marked as built: HouseRoom={}, id={}, itemName={}", room, id, itemName);
}

bool PlayerProfile::IsRoomItemBuilt(HouseRoom room, int id, const std::string& itemName) const
{
    // The room is kept as its number, so the value to look for is built the same way as a stored
    // entry.
    return std::ranges::find(builtRoomItems, BuiltRoomItem{int(room), id, itemName}) != builtRoomItems.end();
}

} // namespace Reelmoor
