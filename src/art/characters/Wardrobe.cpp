/*
 * Loads costumes, accessories and Premium sets from JSON and merges them into the garments that a
 * look shows. Load reads the accessories before the sets, because a set is a list of accessory IDs
 * that must already exist. Resolve starts from the costume and replaces or removes garments slot
 * by slot, while WornId settles whether the look or its set decides. Faults in the files are
 * raised on loading, with the place where they stand.
 */
#include "art/characters/Wardrobe.h"

#include "art/mesh/ModelLibrary.h"
#include "art/mesh/SharedCache.h"
#include "engine/base/ParseNumber.h"
#include "engine/storage/Assets.h"

namespace Reelmoor {
namespace {

constexpr std::string_view Folder = "models/people/wardrobe";

// Skin has no entry, because ReadGarment returns before it looks here. Any other slot that is
// missing would make at() throw.
const std::map<AccessoryType, std::string_view> SlotRecipes{
    {AccessoryType::Hair, "people/hair"},  {AccessoryType::Hat, "people/hats"},
    {AccessoryType::Face, "people/faces"}, {AccessoryType::Bag, "people/backs"},
    {AccessoryType::Shirt, "people/tops"}, {AccessoryType::Trousers, "people/legs"}};

JsonNode Read(std::string_view file)
{
    return Assets::ReadJson(fmt::format("{}/{}.json", Folder, file));
}

// Premium is a value of the enum but not a slot: a set fills the other slots.
AccessoryType ReadSlot(std::string_view name, const JsonNode& where)
{
    const auto slot = ParseEnum<AccessoryType>(name);
    if (!slot || slot == AccessoryType::Premium)
        where.Fail("is not a slot");
    return *slot;
}

// In a look, 0 means the costume's own piece and -1 a bare slot, so IDs in the files start at 1.
// Text that is no number becomes 0 and fails the same test.
int ReadId(std::string_view text, const JsonNode& where)
{
    const int id = ParseNumber<int>(text).value_or(0);
    if (id < 1)
        where.Fail("should be a number from 1");
    return id;
}

Garment ReadGarment(AccessoryType slot, const JsonNode& json)
{
    // A skin is written as a bare colour, not as an object, and brings the head with it.
    if (slot == AccessoryType::Skin)
        return {.pieces = {{"people/faces:head"}}, .colors = {{"skin", json.AsColor()}}};

    json.AllowOnly({"wear", "back", "crown", "covers", "colors"});
    Garment garment;
    garment.covers = json["covers"].AsEnum(HatCover::None);
    // Each key sets the least cover that hides its pieces. Under a hat that covers Crown, "crown"
    // pieces vanish and "back" pieces stay; under All both vanish. Pieces under "wear" show with
    // any hat.
    for (const auto& [key, hiddenBy] :
         {std::pair{"wear", HatCover::None}, {"back", HatCover::All}, {"crown", HatCover::Crown}})
        for (const JsonNode& piece : json[key].Items()) {
            garment.pieces.push_back({fmt::format("{}:{}", SlotRecipes.at(slot), piece.AsString()), hiddenBy});
            if (!ModelLibrary::Exists(garment.pieces.back().model))
                piece.Fail(fmt::format("unknown piece \"{}\"", garment.pieces.back().model));
        }
    for (const auto& [name, color] : json["colors"].Members())
        garment.colors[name] = color.AsColor();
    return garment;
}

Costume ReadCostume(const JsonNode& json)
{
    Costume costume{json["body"].AsEnum<BodyType>(), {}};
    for (const auto& [key, garment] : json.Members()) {
        if (key == "body")
            continue;
        const AccessoryType slot = ReadSlot(key, garment);
        costume.garments[slot] = ReadGarment(slot, garment);
    }
    // Hat and Bag may be left out. Skin and Hair also give their colours to pieces in other slots,
    // so a person can't do without them.
    for (const std::string_view needed : {"Skin", "Hair", "Face", "Shirt", "Trousers"})
        if (!json.Has(needed))
            json[needed].Fail("is missing");
    return costume;
}

} // namespace

const Wardrobe& Wardrobe::Current()
{
    static kit::SharedCache<Wardrobe> cache;
    return cache.Get(Folder, Load);
}

Wardrobe Wardrobe::Load()
{
    Wardrobe wardrobe;
    // Both files share one map, so a name found in both ends up with the costume from npcs.
    for (const std::string_view file : {"outfits", "npcs"})
        for (const auto& [name, costume] : Read(file).Members())
            wardrobe.costumes[name] = ReadCostume(costume);

    const JsonNode catalogue = Read("accessories");
    for (const auto& [type, items] : catalogue.Members()) {
        if (type == EnumName(AccessoryType::Premium))
            continue;
        const AccessoryType slot = ReadSlot(type, items);
        for (const auto& [id, garment] : items.Members())
            wardrobe.accessories[slot][ReadId(id, garment)] = ReadGarment(slot, garment);
    }
    // A set is entered with its first piece, so one without pieces gets no entry and AccessoryIds
    // does not list it.
    for (const auto& [id, set] : catalogue[EnumName(AccessoryType::Premium)].Members())
        for (const auto& [type, piece] : set.Members()) {
            const AccessoryType slot = ReadSlot(type, piece);
            if (!wardrobe.accessories[slot].contains(piece.AsInt()))
                piece.Fail("is no accessory");
            wardrobe.premiumSets[ReadId(id, set)][slot] = piece.AsInt();
        }
    return wardrobe;
}

Costume Wardrobe::Resolve(const Look& look) const
{
    const auto found = costumes.find(look.costume);
    if (found == costumes.end())
        throw ContentError(fmt::format("{}: nobody is called \"{}\"", Folder, look.costume));
    // A copy, so that the changes below do not reach the shared wardrobe.
    Costume costume = found->second;
    costume.body = look.body.value_or(costume.body);

    // A chosen hairstyle is meant to be seen, so it takes off the costume's own hat.
    if (look.Accessory(AccessoryType::Hair) != 0 && costume.garments[AccessoryType::Hat].covers != HatCover::None)
        costume.garments.erase(AccessoryType::Hat);
    // Runs after the costume's hat has been taken off, so a hat that the look or its set chooses
    // still goes on over a chosen hairstyle. IDs in the catalogue start at 1, so 0 and Bare find
    // no item: 0 leaves the costume's garment in place, and Bare removes it.
    for (const auto& [slot, items] : accessories)
        if (const auto item = items.find(WornId(look, slot)); item != items.end())
            costume.garments[slot] = item->second;
        else if (look.Accessory(slot) == Look::Bare)
            costume.garments.erase(slot);

    // Added last, since the loop may have replaced or removed these garments. Indexing makes an
    // empty garment where there is none, so a person with a bare shirt slot still has hands.
    costume.garments[AccessoryType::Shirt].pieces.push_back({"people/tops:hands"});
    if (costume.body == BodyType::Girl)
        costume.garments[AccessoryType::Face].pieces.push_back({"people/faces:lashes"});
    return costume;
}

// The look's own choice comes before the set's. If the set gives hat 12, a look with Hat at 0
// wears 12, one with Hat at 3 wears 3, and one with Hat at -1 wears none.
int Wardrobe::WornId(const Look& look, AccessoryType slot) const
{
    const auto set = premiumSets.find(look.Accessory(AccessoryType::Premium));
    const bool setDecides = look.Accessory(slot) == 0 && set != premiumSets.end() && set->second.contains(slot);
    return setDecides ? set->second.at(slot) : look.Accessory(slot);
}

std::vector<std::string> Wardrobe::CostumeNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, costume] : costumes)
        names.push_back(name);
    return names;
}

std::vector<int> Wardrobe::AccessoryIds(AccessoryType type) const
{
    // The map's keys follow in order and start at 1, so the list stays ascending and without
    // duplicates, as a binary search needs.
    std::vector<int> ids{0};
    const auto addKeys = [&ids](const auto& items) {
        for (const auto& [id, item] : items)
            ids.push_back(id);
    };
    if (type == AccessoryType::Premium)
        addKeys(premiumSets);
    else if (accessories.contains(type))
        addKeys(accessories.at(type));
    return ids;
}

} // namespace Reelmoor
