/*
 * Holds the opening, preview and clean-up that both gear shops share; the shops supply SetSkin and
 * SetInfo.
 */
#include "shop/traders/GearShopPanel.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace Reelmoor {

void GearShopPanel::OnInAnimationStart()
{
    SetSkin();
    SetInfo();
    if (scrollRect)
        scrollRect->ScrollToStart();
    gold = Profile().Gold;
}

void GearShopPanel::Preview(const Sprite& icon, std::string name, std::string rarity, Color rarityColor)
{
    constexpr float bounce = 0.15f, bounceSeconds = 0.3f;
    previewImage->SetSprite(icon);
    previewName->SetText(std::move(name));
    previewRarity->SetText(std::move(rarity)).SetTint(rarityColor);
    // Ends a bounce that is still running, so that quick picks do not start the next one from a
    // half-grown picture.
    tween::Complete(previewImage->Object());
    tween::PunchScale(this, previewImage->Object(), Vec3(bounce), bounceSeconds);
}

void GearShopPanel::OnDisable()
{
    // Drops the listeners that the two shops add in their OnEnable.
    EventManager::Instance().RemoveListeners(this);
}

} // namespace Reelmoor
