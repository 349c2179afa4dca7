/*
 * Declares a tab that compares its crateType with the selected one for the highlight, and checks
 * its crate again for the tick whenever a prize becomes owned.
 */
#pragma once

#include "data/events/RewardEvents.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class Image;

// One crate's tab, ticked once all of its prizes are owned.
class CrateTabItem final : public Component {
public:
    void SetInfo(CrateType _barType);
    void OnSelect();
    void UpdateBackgroundState(CrateType selectedType);
    bool HasAllItemsOwned() const;
    void UpdateOwnedAllTick();

    CrateType crateType{};
    Ref<Image> selectItem;
    Ref<Image> TickOwnedAll; // optional

private:
    void OnEnable() override;
    void OnDisable() override;
    // OnEnable sets only the highlight, so the tick gets its first check here.
    void Start() override { UpdateOwnedAllTick(); }
    void SelectCrateEventCallback(const SelectCrateEvent& event) { UpdateBackgroundState(event.CrateSelectType); }
    void OnItemOwned(const CrateItemOwnedEvent&) { UpdateOwnedAllTick(); }
};

} // namespace Reelmoor
