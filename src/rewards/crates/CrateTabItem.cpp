/*
 * Keeps one tab's highlight and owned tick in step with events rather than with direct calls. A
 * tap only raises SelectCrateEvent; the tab's own listener then moves the highlight, as the other
 * tabs' listeners do.
 */
#include "rewards/crates/CrateTabItem.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "gameplay/sound/SoundManager.h"
#include "rewards/crates/Crates.h"

namespace Reelmoor {

void CrateTabItem::OnEnable()
{
    EventManager::Instance().AddListener(this, &CrateTabItem::SelectCrateEventCallback);
    EventManager::Instance().AddListener(this, &CrateTabItem::OnItemOwned);
    UpdateBackgroundState(CrateType::CosmicCrate);
}

void CrateTabItem::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void CrateTabItem::SetInfo(CrateType _barType)
{
    crateType = _barType;
    // Provisional: UICratePanel::SetInfo raises a selection once the tabs are set, and that event
    // settles the highlight.
    UpdateBackgroundState(CrateType::CosmicCrate);
    UpdateOwnedAllTick();
}

void CrateTabItem::OnSelect()
{
    Raise(SelectCrateEvent{.CrateSelectType = crateType});
    PlayClick();
}

void CrateTabItem::UpdateBackgroundState(CrateType selectedType)
{
    selectItem->SetEnabled(selectedType == crateType);
}

bool CrateTabItem::HasAllItemsOwned() const
{
    return MissingPrizes(crateType).empty();
}

void CrateTabItem::UpdateOwnedAllTick()
{
    if (TickOwnedAll)
        TickOwnedAll->Object().SetActive(HasAllItemsOwned());
}

} // namespace Reelmoor
