/*
 * Looks accessories up by type, then by ID; Find goes through GetShopData, so a type without a
 * list is logged on that path too.
 */
#include "data/tables/ShopData.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace Reelmoor {

const std::vector<ShopUnitData>* ShopData::GetShopData(AccessoryType type) const
{
    if (const auto found = shopdata.find(type); found != shopdata.end())
        return &found->second;
    Log::Error("Data shop not found {}", type);
    return nullptr;
}

const ShopUnitData* ShopData::Find(AccessoryType type, int id) const
{
    const auto* items = GetShopData(type);
    if (!items)
        return nullptr;
    const auto found = std::ranges::find(*items, id, &ShopUnitData::ID);
    // Points into the table's own vector, so it holds only while that list is unchanged.
    return found == items->end() ? nullptr : &*found;
}

} // namespace Reelmoor
