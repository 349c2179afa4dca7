/*
 * Answers questions about accessories by matching the item tables with the player's records, and
 * changes neither. The rows returned are pointers into the tables, not copies, so they must not
 * outlive them.
 */
#include "shop/wardrobe/Catalogue.h"

#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "engine/base/Enum.h"

#include <algorithm>

namespace Reelmoor::catalogue {
namespace {

bool IsOwned(AccessoryType type, int id)
{
    const AccessoryUnit* record = Profile().ShopProfile.GetProfile(type, id);
    return record && record->isPurchased;
}

bool IsSetPiece(const ShopUnitData& row)
{
    return row.IsPremiumItem && row.AssociatedPremiumID > 0;
}

template <class Predicate>
Rows RowsWhere(AccessoryType type, Predicate keep)
{
    Rows rows;
    // A type without a table gives an empty list.
    if (const auto* all = Tables().ShopData.GetShopData(type))
        for (const ShopUnitData& row : *all)
            if (keep(row))
                rows.push_back(&row);
    return rows;
}

} // namespace

Rows Listed(AccessoryType type)
{
    // Leaves out items the profile has no record of, and pieces of sets the player does not own.
    Rows rows = RowsWhere(type, [type](const ShopUnitData& row) {
        return Profile().ShopProfile.GetProfile(type, row.ID) &&
               (!IsSetPiece(row) || IsOwned(AccessoryType::Premium, row.AssociatedPremiumID));
    });
    // False sorts before true, so each condition is negated to bring its matches forward. An owned
    // item of rarity 3 thus comes before an unowned one of rarity 1, and full ties keep catalogue
    // order.
    std::ranges::stable_sort(rows, {}, [type](const ShopUnitData* row) {
        return std::tuple(row->ID != 0, !IsSetPiece(*row), !IsOwned(type, row->ID), row->SkinRarity);
    });
    return rows;
}

Rows PiecesOf(int premiumId, AccessoryType type)
{
    return RowsWhere(type, [premiumId](const ShopUnitData& row) { return row.BelongsToSet(premiumId); });
}

int WornId(AccessoryType type)
{
    const AccessoryUnit* worn = Profile().ShopProfile.GetProfileUsing(type);
    return worn ? worn->ID : 0;
}

// A set cannot be taken off as a whole, so without this its wearer could never go back to their own clothes.
int WornBody()
{
    // The set counts as taken off once a slot is at 0 although the player owns the set's piece for
    // it. A slot with another item in it does not count. With set 4 worn, its hat owned and the
    // hat slot at 0, the result is 0.
    const int set = WornId(AccessoryType::Premium);
    for (const AccessoryType type : EnumValues<AccessoryType>)
        for (const ShopUnitData* piece : PiecesOf(set, type))
            if (WornId(type) == 0 && IsOwned(type, piece->ID))
                return 0;
    return set;
}

} // namespace Reelmoor::catalogue
