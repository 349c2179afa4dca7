/*
 * Holds what item cards share: starting a purchase by currency, dropping event listeners on
 * disable, and drawing the icon and the in-use marks.
 */
#include "shop/cards/shopItem.h"

#include "core/events/EventManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Reelmoor {

void shopItem::OnBuy()
{
    if (buyType == BuyType::Video)
        OnWatchVideo();
    else if (buyType == BuyType::Gold)
        OnBuyGold();
}

void shopItem::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void shopItem::ShowItem(const Sprite& icon, const Sprite& frame)
{
    itemImg->SetSprite(icon);
    // The rarity frame is optional, unlike the icon, which is used unchecked.
    if (rarityBg)
        rarityBg->SetSprite(frame);
}

void shopItem::ShowInUse(bool inUse)
{
    SelectingBg->SetActive(inUse);
    SelectingTick->SetActive(inUse);
    if (useText)
        useText->SetText(inUse ? inUseWords : useWords);
}

} // namespace Reelmoor
