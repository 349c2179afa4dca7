#pragma once

#include "data/tables/RewardTables.h"
#include "engine/base/Random.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <string>

namespace Reelmoor::prizes {

// What the crates, the wheel and the calendar ask of a prize row.

// Gold or gems.
bool IsCurrency(const PrizeRow& prize);
// Whatever is not a boat, rod, outfit or pet counts as owned, so that a crate never yields it in place of one.
bool IsOwned(const PrizeRow& prize);

// How a prize is shown. All but items have only their kind's name.
struct Facts {
    std::string name;
    Sprite frame;
    Color color = colors::White; // of its rarity
    float power = 0, luck = 0;
};
Facts Describe(const PrizeRow& prize);
Sprite Icon(const PrizeRow& prize);

// A crate or the wheel puts a boat or rod to use; the calendar only adds it to the bag. The wheel's currency is
// credited when its fly-in lands.
enum class Source { Crate, Wheel, Calendar };
// Saves the profile. The multiplier applies to currency.
void Grant(const PrizeRow& prize, Source source, int multiplier = 1);

// By percentGet, whatever those add up to. None from an empty list.
template <class Row>
std::optional<Row> Draw(const std::vector<Row>& rows)
{
    if (rows.empty())
        return {};
    float total = 0;
    for (const Row& row : rows)
        total += row.percentGet;
    const float roll = Random::Range(0.f, total);
    float reached = 0;
    for (const Row& row : rows) {
        reached += row.percentGet;
        if (reached >= roll)
            return row;
    }
    return rows.back();
}

// "12.5%"
std::string OddsText(float percent);

} // namespace Reelmoor::prizes
