#pragma once

#include "core/ui/BaseUI.h"

namespace Reelmoor {

class DailyGiftPanel;
class DailyQuestPanel;

// The gift calendar and the daily missions, a tab each. It stays enabled while hidden, so the missions keep counting.
class DailyPanel final : public BaseUI {
public:
    void OnDailyGift() { SelectTab(true); }
    void OnDailyQuest() { SelectTab(false); }

    Ref<SceneObject> yellowGift, yellowQuest; // the tabs' selected faces
    Ref<SceneObject> unselectGift, unselectQuest;
    Ref<DailyGiftPanel> dailyGiftPanel;
    Ref<DailyQuestPanel> dailyQuestPanel;
    Ref<SceneObject> redGift, redQuest; // active while there is something to claim
    Ref<SceneObject> panel;

private:
    void Awake() override { OnDailyGift(); }
    void SelectTab(bool gifts);
};

void BuildDailyLayout(DailyPanel& panel);

} // namespace Reelmoor
