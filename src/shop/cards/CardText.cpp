/*
 * Builds the rich-text strings that item cards show and gives price labels their payable or
 * refused look. The text helpers only return strings, while the others change a label that the
 * caller owns. The card tint and the refusal both go through the plain price tint, so a change of
 * colour there reaches all three.
 */
#include "shop/cards/CardText.h"

#include "art/theme/Palette.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

namespace Reelmoor {

std::string StatText(std::string_view stat, float bonus)
{
    return fmt::format("{} <pos=100%><color=#00FF00>+{}</color>", stat, bonus);
}

void ShowStat(Label& label, std::string_view stat, float bonus)
{
    label.Object().SetActive(bonus > 0);
    if (bonus > 0)
        label.SetText(StatText(stat, bonus));
}

std::string CupsText(int cups)
{
    return fmt::format("<pos=100%><color=#00FF00>+{}</color>", cups);
}

std::string CountText(int count, int total)
{
    return fmt::format("{}/{}", count, total);
}

void TintPrice(Label& label, bool affordable)
{
    label.SetTint(affordable ? colors::White : theme::Bad);
}

void TintCardPrice(Label& label, bool affordable)
{
    TintPrice(label, affordable);
    // The button face is the nearest Image up the hierarchy, and the result is used unchecked, so
    // a card's price label must sit under one.
    label.Object().FindInParents<Image>()->SetSprite(theme::ButtonSprite(affordable ? theme::Green : theme::Navy));
}

void RefusePrice(Label& label)
{
    constexpr float swell = 0.35f, seconds = 0.5f;
    TintPrice(label, false);
    // Ends a punch still running from an earlier tap before the next one starts.
    tween::Complete(label.Object());
    tween::PunchScale(label, label.Object(), Vec3(swell), seconds);
}

} // namespace Reelmoor
