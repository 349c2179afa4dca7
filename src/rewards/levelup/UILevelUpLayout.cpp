/*
 * Builds the widgets of the level-up popup and ties them to the panel that owns them. The level
 * label, the three cards and the ad button are stored in the panel's public fields, so its own
 * code can change the text and hold back touches. Clicks go to the panel's methods, and the bonus
 * figures come from the constants in UILevelUp, so the cards follow when those change.
 */
#include "rewards/levelup/UILevelUp.h"

#include "art/theme/Confetti.h"
#include "art/theme/Theme.h"

namespace Reelmoor {
namespace {

using namespace theme;

// The card is returned as a button with no handler yet, so that the caller can chain its own
// OnClick onto it.
ButtonNode Choice(const NodeBase& row, std::string name, Sprite frame, Sprite icon, std::string bonus, std::string stat,
                  std::string benefit)
{
    const Node card = row.Panel(frame).Size({360, 420});
    card.Icon(std::move(icon), 170).At(anchors::Top, {0, -28});
    card.Label(std::move(bonus), text::Title).Tint(Good).Top(70, 200, 20);
    card.Label(std::move(stat), text::Heading).Top(60, 268, 20);
    card.Label(std::move(benefit), text::Caption).FontSize(30).Top(44, 334, 20);
    return card.Clickable(std::move(name));
}

} // namespace

void BuildLevelUpLayout(UILevelUp& panel)
{
    const WindowNode window = Celebration(panel, "Level Up!", {1300, 960});
    Confetti(window, anchors::Top, {0, -150}).playOnEnable = true;
    panel.watch = window.Footer()
                      .AdButton("OnWatch", "Take all three")
                      .Width(560)
                      .Pulse(0.03f)
                      .OnClick(panel, &UILevelUp::OnWatch);

    const LayoutNode stack = window.Body().Stack(6);
    const ImageNode star = stack.Group().Height(150).Icon("icons/star", 170);
    panel.levelText = star.Label("2", text::Title).Named("levelText").Fill({36, 48, 36, 28});
    stack.Label("Choose a bonus to keep", text::Value).Height(64);

    // Three cards 360 wide with gaps of 36 take 3 * 360 + 2 * 36 = 1152, which fits the window's
    // 1300. The height matches the 420 set in Choice.
    const LayoutNode row = stack.Row(36).Height(420);
    panel.cards[0] = Choice(row, "GetStrength", "icons/frames/slot_red", "icons/strength",
                            fmt::format("+{}", UILevelUp::StrengthBonus), "Power", "Reel in faster")
                         .Dismisses()
                         .OnClick(panel, &UILevelUp::GetStrength);
    panel.cards[1] = Choice(row, "GetLucky", "icons/frames/slot_purple", "icons/luck",
                            fmt::format("+{}", UILevelUp::LuckBonus), "Luck", "Hook rarer fish")
                         .OnClick(panel, &UILevelUp::GetLucky);
    // SaleBonus is a fraction, so 0.5 is shown as 50 percent, while the other two bonuses are
    // shown as they stand.
    panel.cards[2] = Choice(row, "GetSell", "icons/frames/slot_blue", "icons/coins",
                            fmt::format("+{}%", UILevelUp::SaleBonus * 100), "Sale bonus", "Earn more gold")
                         .OnClick(panel, &UILevelUp::GetSell);
}

} // namespace Reelmoor
