/*
 * Builds the daily window and switches between its gift and mission tabs. Both contents exist from
 * the start and fill the same area under the tab bar, so a switch creates nothing: SelectTab swaps
 * the tabs' faces and tells one content to show and the other to close.
 */
#include "rewards/calendar/DailyPanel.h"

#include "art/theme/Theme.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/missions/DailyQuestPanel.h"
#include "rewards/calendar/DailyGiftPanel.h"

namespace Reelmoor {

// One flag drives all four faces, so exactly one tab looks selected. Closing the gift tab only
// sets its alpha to 0; its object stays active.
void DailyPanel::SelectTab(bool gifts)
{
    yellowGift->SetActive(gifts);
    unselectGift->SetActive(!gifts);
    yellowQuest->SetActive(!gifts);
    unselectQuest->SetActive(gifts);
    gifts ? dailyGiftPanel->OnShow() : dailyGiftPanel->OnClose();
    gifts ? dailyQuestPanel->OnClose() : dailyQuestPanel->OnShow();
}

void BuildDailyLayout(DailyPanel& panel)
{
    using namespace theme;
    const WindowNode window = Window(panel, "Daily", {1500, 920});
    panel.UiElement().disableWhenHidden = false;
    panel.panel = window;
    window.CloseButton("CloseUIElement")
        .Named("Close")
        .OnClick(panel, &DailyPanel::CloseUIElement)
        .OnClick(panel, PlayClick);

    const LayoutNode tabs = window.Body().Row().Top(TouchSize).Align(anchors::Left);
    const ButtonNode gifts = tabs.Tab("OnDailyGift", "Gifts", "icons/gift").Width(340);
    gifts.OnClick(panel, &DailyPanel::OnDailyGift).OnClick(panel, PlayClick);
    panel.yellowGift = gifts.Selected().Named("yellowGift");
    panel.unselectGift = gifts.Unselected().Named("unselectGift");
    // DailyGiftPanel::UpdateClaimButton switches this dot through UI().dailyPanel.
    panel.redGift = gifts.RedDot().Named("redGift");

    const ButtonNode missions = tabs.Tab("OnDailyQuest", "Missions", "icons/missions").Width(340);
    missions.OnClick(panel, &DailyPanel::OnDailyQuest).OnClick(panel, PlayClick);
    panel.yellowQuest = missions.Selected().Named("yellowQuest");
    panel.unselectQuest = missions.Unselected().Named("unselectQuest");
    panel.redQuest = missions.RedDot().Named("redQuest");

    // Both contents begin 14 units below the tab bar, whose height is TouchSize.
    const Insets belowTabs{0, TouchSize + 14, 0, 0};
    // The field has to be set before the next line, which dereferences it to build the tab's
    // content.
    panel.dailyGiftPanel = window.Body().Group("dailyGiftPanel").Fill(belowTabs).Add<DailyGiftPanel>();
    BuildDailyGiftLayout(*panel.dailyGiftPanel);
    panel.dailyQuestPanel = window.Body().Group("dailyQuestPanel").Fill(belowTabs).Add<DailyQuestPanel>();
    BuildDailyQuestLayout(*panel.dailyQuestPanel);
}

} // namespace Reelmoor
