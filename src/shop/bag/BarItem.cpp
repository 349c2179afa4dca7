/*
 * Shows a bag tab as open or closed. OnSelect only raises an event; each enabled tab hears it and
 * marks itself open if the type is its own.
 */
#include "shop/bag/BarItem.h"

#include "core/events/EventManager.h"
#include "engine/ui/Image.h"
#include "gameplay/sound/SoundManager.h"

namespace Reelmoor {

void BarItem::SetInfo(BarType type)
{
    barType = type;
    ShowOpenTab(BarType::Rod);
}

void BarItem::OnSelect()
{
    Raise(SelectTapEvent{.TapSelectType = barType});
    PlayClick();
}

void BarItem::OnEnable()
{
    // Selections made while disabled were not heard, so the marks start again from Rod.
    ShowOpenTab(BarType::Rod);
    EventManager::Instance().AddListener<SelectTapEvent>(
        this, [this](const SelectTapEvent& event) { ShowOpenTab(event.TapSelectType); });
}

void BarItem::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void BarItem::ShowOpenTab(BarType open)
{
    selectItem->SetEnabled(open == barType);
    unselectItem->SetEnabled(open != barType);
}

} // namespace Reelmoor
