/*
 * Fills one cell of the wheel, and picks the prize sprite that the odds list and the jackpot
 * picture use too.
 */
#include "rewards/wheel/ItemOnSpin.h"

#include "data/GameData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/prizes/Prizes.h"

namespace Reelmoor {

void ItemOnSpin::SetInfo(const RawLuckySpinData& data)
{
    itemIcon->SetSprite(GetItemSprite(data));
    if (!qualityTxt)
        return;
    // A single prize shows no amount; 5 shows "x5".
    qualityTxt->Object().SetActive(data.ValueGift > 1);
    qualityTxt->SetText(fmt::format("x{}", data.ValueGift));
}

Sprite ItemOnSpin::GetItemSprite(const RawLuckySpinData& data)
{
    if (!prizes::IsCurrency(data))
        return prizes::Icon(data);
    const auto& icons = Tables().SpriteCollection.rewardSprites;
    // Gold has its own entry, and the other currency takes Diamond's. A missing entry gives an
    // empty sprite.
    const auto icon = icons.find(data.GiftType == GiftType::Gold ? RewardType::Gold : RewardType::Diamond);
    return icon == icons.end() ? Sprite() : icon->second;
}

} // namespace Reelmoor
