/*
 * Turns one prize record into a row of the odds list, and words prizes for the wheel's own screen
 * through static methods. The row and the toast take the coloured markup, while the jackpot text
 * takes the plain name.
 */
#include "rewards/wheel/ItemLuckyInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/prizes/Prizes.h"
#include "rewards/wheel/ItemOnSpin.h"

namespace Reelmoor {

void ItemLuckyInfo::SetInfo(const RawLuckySpinData& data)
{
    itemIcon->SetSprite(GetItemSprite(data));
    itemName->SetText(GetFormattedName(data));
    percent->SetText(prizes::OddsText(data.percentGet));
    // A spin requirement takes the place of the amount: 50 spins and a value of 3 read "after 50
    // spins", no spins and 3 read "x3".
    if (data.minCountSpin > 0)
        detail->SetText(fmt::format("after {} spins", data.minCountSpin));
    else
        detail->SetText(data.ValueGift > 1 ? fmt::format("x{}", data.ValueGift) : "");
}

Sprite ItemLuckyInfo::GetItemSprite(const RawLuckySpinData& data)
{
    return ItemOnSpin::GetItemSprite(data);
}

std::string ItemLuckyInfo::GetReadableName(const RawLuckySpinData& data)
{
    return data.GiftType == GiftType::Diamond ? "Gem" : prizes::Describe(data).name;
}

std::pair<std::string, Color> ItemLuckyInfo::GetNameAndColor(const RawLuckySpinData& data)
{
    if (data.GiftType == GiftType::Diamond)
        return {"Gem", {1, 0.41f, 0.71f, 1}};
    if (data.GiftType == GiftType::Gold)
        return {"Dollar", {0, 1, 0, 1}};
    const prizes::Facts facts = prizes::Describe(data);
    return {facts.name, facts.color};
}

std::string ItemLuckyInfo::GetFormattedName(const RawLuckySpinData& data)
{
    const auto [name, color] = GetNameAndColor(data);
    // Alpha is clamped so that it fits two hex digits: 1 gives FF, 0.5 rounds to 128 and gives 80.
    return fmt::format("<color=#{}{:02X}>{}</color>", color.ToHex(), std::lround(Clamp01(color.a) * 255), name);
}

} // namespace Reelmoor
