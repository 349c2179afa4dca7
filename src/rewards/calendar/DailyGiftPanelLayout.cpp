/*
 * Lays out the calendar tab: six equal cards in a grid, a wider seventh card at their right, and a
 * footer with two claim buttons and the notice. Cells must be appended in day order, because the
 * panel uses the position in dailyGiftItems as the day. Both buttons end in ClaimToday, one
 * directly and the other from a rewarded ad's callback with a multiplier of 2.
 */
#include "rewards/calendar/DailyGiftPanel.h"

#include "art/theme/Confetti.h"
#include "art/theme/Theme.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/hud/widgets/ShinyEffect.h"
#include "rewards/calendar/DailyGiftItem.h"

namespace Reelmoor {
namespace {

using namespace theme;

// Serves both card shapes, which differ here only in the icon's size. The icon and the texts stay
// empty until SetGift fills them.
DailyGiftItem& AddDay(const Node& card, float iconSize)
{
    auto& day = card.Add<DailyGiftItem>();
    auto& shine = card.Add<ShinyEffect>();
    shine.timeRepeat = 2;
    day.shinyEffect = shine;
    day.icon = card.Icon({}, iconSize).Named("icon");
    day.txtDay = card.Label({}, text::Caption).Named("txtDay").FontSize(36).Top(48, 10, 14);
    day.txtValue = card.Label({}, text::Value).Named("txtValue").FontSize(38).Bottom(50, 16, 16);
    day.receivedImg = card.Veil("icons/check").Named("receivedImg");
    day.highlight = card.Highlight().Pulse(0.015f);
    return day;
}

} // namespace

void BuildDailyGiftLayout(DailyGiftPanel& tab)
{
    constexpr float lastDayWidth = 400, gap = 18;
    const Node root(tab);
    tab.canvasGroup = root.Add<CanvasGroup>();

    const Node week = root.Group("Week").Fill({0, 0, 0, 142});
    // The right inset is the last card's width plus one gap, 400 + 18 = 418, which leaves that
    // strip to day 7.
    const LayoutNode grid = week.Grid({314, 233}, gap).Columns(3).Fill({0, 0, lastDayWidth + gap, 0});
    for (int day = 1; day < DailyGiftPanel::daysInWeek; ++day)
        tab.dailyGiftItems.push_back(
            AddDay(grid.Panel("icons/frames/slot_blue").Named(fmt::format("Day{}", day)), 124));
    const Node lastDay = week.Panel("icons/frames/slot_purple").Named("Day7").Right(lastDayWidth);
    lastDay.Rays(390);
    tab.dailyGiftItems.push_back(AddDay(lastDay, 300));

    const LayoutNode footer = root.Row(32).Bottom(130);
    tab.btnClaim =
        footer.Button("OnClaim", Green, "Claim").Named("btnClaim").OnClick(tab, [&tab] { tab.ClaimToday(1); });
    tab.adButton =
        footer.AdButton("OnShowReward", "Claim x2").Named("adButton").Width(400).Pulse(0.03f).OnClick(tab, [&tab] {
            // ClaimToday looks the gift up when the callback runs, so nothing is paid if it has
            // been claimed by then.
            tab.OnShowReward({tab, [&tab] { tab.ClaimToday(2); }});
        });
    tab.txtNotice = footer.Label({}, text::Strong).Named("txtNotice");
    tab.confetti = Confetti(root, anchors::Center);
    tab.confetti->spread = 520;
}

} // namespace Reelmoor
