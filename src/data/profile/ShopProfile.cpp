/*
 * Keeps which accessories the player owns and wears, one list for each type, and how many ads were
 * watched toward each. Load merges the saved lists with the catalogue and must run before the
 * other methods can find anything. PurchaseProcess and Equip change the flags through the setters,
 * let ResetPremium settle the pieces of a worn set, and then save. Since the setters raise
 * OutFitChangeEvent, loading raises it too.
 */
#include "data/profile/ShopProfile.h"

#include "core/events/EventManager.h"
#include "data/events/ProfileEvents.h"
#include "data/profile/Saturate.h"
#include "data/profile/StoredRecord.h"
#include "data/tables/ShopData.h"
#include "engine/base/Log.h"

namespace Reelmoor {

namespace {

constexpr std::string_view adCountsKey = "accessory_video_watched";
constexpr int starterId = 0;

// Each flag is stored twice. The capitalised pair has the last word.
struct StoredAccessory {
    int ID = -1;
    // Written on saving but not read back: LoadRecords takes the type from the key that the list
    // is stored under.
    int Type = 0;
    bool isPurchased = false, isUsing = false;
    // LoadRecords reads only this pair, while Save writes the same values to both.
    bool IsPurchased = false, IsUsing = false;
};
BOOST_DESCRIBE_STRUCT(StoredAccessory, (), (ID, Type, isPurchased, isUsing, IsPurchased, IsUsing))

void AddRecord(ShopProfile::Records& records, AccessoryType type, int id, bool owned, bool worn)
{
    AccessoryUnit& unit = records.emplace_back(AccessoryUnit{.ID = id, .Type = type});
    // The order matters: SetIsPurchased also puts the item on, so the worn flag must be set last.
    // Each new record therefore raises OutFitChangeEvent twice.
    unit.SetIsPurchased(owned);
    unit.SetIsUsing(worn);
}

// Finds the first record whose given member has that value. A null list is allowed, so the result
// of GetProfileList can be passed on unchecked.
template <class Value>
AccessoryUnit* FindRecord(ShopProfile::Records* records, Value AccessoryUnit::* field, Value value)
{
    if (!records)
        return nullptr;
    const auto found = std::ranges::find(*records, value, field);
    return found == records->end() ? nullptr : &*found;
}

std::string_view BoolText(bool value)
{
    return value ? "True" : "False";
}

// These names are the keys of the saved map, so another format would leave the existing counts
// unfound.
std::string AdCountName(AccessoryType type, int id)
{
    return fmt::format("{}_{}", type, id);
}

} // namespace

void AccessoryUnit::SetIsPurchased(bool value)
{
    isPurchased = value;
    // Worn before OnPurchased is called, so that a listener already sees the item on. OnUsing thus
    // comes first.
    SetIsUsing(true);
    OnPurchased();
}

void AccessoryUnit::SetIsUsing(bool value)
{
    // Stored before the event, so that listeners read the new state. OnUsing is called for taking
    // off as well.
    isUsing = value;
    Raise(OutFitChangeEvent{.type = Type, .id = ID});
    OnUsing();
}

// Types without a catalogue list get no entry, so an existing entry means that GetShopData is not
// null for its type. Clearing ends the life of the old records and of pointers to them.
void ShopProfile::Load()
{
    shopProfile.clear();
    for (const AccessoryType type : EnumValues<AccessoryType>)
        if (catalogue.GetShopData(type))
            shopProfile[type] = LoadRecords(type);

    adWatchCounts.clear();
    stored::ReadJson(adCountsKey, [&](const JsonNode& json) {
        adWatchCounts = Read<std::map<std::string, int>>(json, RecordStyle::Stored);
    });
    // An unreadable record leaves the map empty. Negative counts are dropped and so read as 0.
    std::erase_if(adWatchCounts, [](const auto& entry) { return entry.second < 0; });
}

ShopProfile::Records ShopProfile::LoadRecords(AccessoryType type) const
{
    std::vector<StoredAccessory> saved;
    stored::ReadJson(EnumName(type), [&](const JsonNode& json) {
        saved = Read<std::vector<StoredAccessory>>(json, RecordStyle::Stored);
    });

    // An item that the catalogue lacks stays owned, but there is nothing to wear.
    Records records;
    for (const StoredAccessory& item : saved)
        AddRecord(records, type, item.ID, item.IsPurchased, item.IsUsing && catalogue.Find(type, item.ID));

    // Gives items that are new to the save a record, with only the starter owned. ResetPremium and
    // LogPiecesOfOtherSets rely on this: they use the record of a catalogue item without a null
    // check.
    for (const ShopUnitData& item : *catalogue.GetShopData(type))
        if (!FindRecord(&records, &AccessoryUnit::ID, item.ID))
            AddRecord(records, type, item.ID, item.ID == starterId, false);

    // The starter steps in when nothing is worn, for example when the saved hat 7 has left the
    // catalogue and was loaded as not worn.
    AccessoryUnit* starter = FindRecord(&records, &AccessoryUnit::ID, starterId);
    if (starter && !FindRecord(&records, &AccessoryUnit::isUsing, true))
        starter->SetIsUsing(true);
    return records;
}

void ShopProfile::Save() const
{
    for (const auto& [type, records] : shopProfile) {
        std::vector<StoredAccessory> saved;
        for (const AccessoryUnit& unit : records) {
            Log::Info("Saving {} ID {}, IsUsing={}, IsPurchased={}", type, unit.ID, BoolText(unit.isUsing),
                      BoolText(unit.isPurchased));
            saved.push_back({unit.ID, int(unit.Type), unit.isPurchased, unit.isUsing, unit.isPurchased, unit.isUsing});
        }
        Prefs::SetString(EnumName(type), ToJson(saved));
    }
    Prefs::SetString(adCountsKey, ToJson(adWatchCounts));
}

ShopProfile::Records* ShopProfile::GetProfileList(AccessoryType type)
{
    const auto found = shopProfile.find(type);
    return found == shopProfile.end() ? nullptr : &found->second;
}

AccessoryUnit* ShopProfile::GetProfile(AccessoryType type, int dataID)
{
    return FindRecord(GetProfileList(type), &AccessoryUnit::ID, dataID);
}

AccessoryUnit* ShopProfile::GetProfileUsing(AccessoryType type)
{
    return FindRecord(GetProfileList(type), &AccessoryUnit::isUsing, true);
}

// Only the type and ID of unitTarget are used, so a copy will do. An item without a record changes
// nothing and is not saved. The new item goes on before the others come off, so for a moment two
// are worn.
void ShopProfile::PurchaseProcess(const AccessoryUnit& unitTarget)
{
    AccessoryUnit* bought = GetProfile(unitTarget.Type, unitTarget.ID);
    if (!bought)
        return;
    bought->SetIsPurchased(true);
    bought->SetIsUsing(true);
    for (AccessoryUnit& other : *GetProfileList(unitTarget.Type))
        if (&other != bought)
            other.SetIsUsing(false);
    ResetPremium(*bought);
    Save();
    Log::Info("Purchased and equipped {} ID {}", bought->Type, bought->ID);
}

// Here unitTarget must be the list's own record, as GetProfile returns it, because the flag is set
// on the reference and not looked up by ID. The target itself goes off and on again.
void ShopProfile::Equip(AccessoryUnit& unitTarget)
{
    Records* records = GetProfileList(unitTarget.Type);
    if (!records)
        return;
    for (AccessoryUnit& unit : *records)
        unit.SetIsUsing(false);
    unitTarget.SetIsUsing(true);
    ResetPremium(unitTarget);
    Save();
    Log::Info("Equipped {} ID {}, IsUsing = {}", unitTarget.Type, unitTarget.ID, BoolText(unitTarget.isUsing));
}

// With set 2 worn and its hat 5 on, a call for hat 3 takes hat 5 off, and the starter hat goes on
// if no hat is worn then. A premium target changes nothing.
void ShopProfile::ResetPremium(const AccessoryUnit& unitTarget)
{
    const AccessoryType type = unitTarget.Type;
    const AccessoryUnit* wornSet = GetProfileUsing(AccessoryType::Premium);
    if (type == AccessoryType::Premium || !wornSet)
        return;

    if (GetProfileList(type)) {
        for (const ShopUnitData& item : *catalogue.GetShopData(type)) {
            AccessoryUnit* piece = GetProfile(type, item.ID);
            if (item.BelongsToSet(wornSet->ID) && item.ID != unitTarget.ID && piece->isUsing)
                piece->SetIsUsing(false);
        }
        // Checked after the loop, because taking off the set's piece may have left the type with
        // nothing worn.
        if (AccessoryUnit* starter = GetProfile(type, starterId); starter && !GetProfileUsing(type))
            starter->SetIsUsing(true);
    }
    LogPiecesOfOtherSets(wornSet->ID);
}

// Changes nothing; it only logs pieces in use that belong to a set other than the worn one.
void ShopProfile::LogPiecesOfOtherSets(int wornSet)
{
    using enum AccessoryType;
    for (const AccessoryType type : {Hat, Shirt, Trousers, Face, Skin, Hair}) {
        // A type with a list also has catalogue data, so the pointer below can be followed.
        if (!GetProfileList(type))
            continue;
        for (const ShopUnitData& item : *catalogue.GetShopData(type))
            if (item.IsPremiumItem && !item.BelongsToSet(wornSet) && GetProfile(type, item.ID)->isUsing)
                Log::Info("Keeping unitPremium {} because item {} from another Premium set is in use.", wornSet,
                          item.ID);
    }
}

int ShopProfile::GetAdWatchCount(AccessoryType type, int id) const
{
    const auto found = adWatchCounts.find(AdCountName(type, id));
    return found == adWatchCounts.end() ? 0 : found->second;
}

void ShopProfile::IncrementAdWatchCount(AccessoryType type, int id)
{
    // A first ad creates the entry at 0. Saving writes the whole wardrobe along with the counts.
    int& count = adWatchCounts[AdCountName(type, id)];
    count = SaturatingAdd(count, 1);
    Save();
}

} // namespace Reelmoor
