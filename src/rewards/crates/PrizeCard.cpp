/*
 * Draws a prize onto a card and builds the card's widgets, for the shop and the strip alike.
 * BuildPrizeCardLayout has to run first, because Draw writes through the references that it fills.
 */
#include "rewards/crates/PrizeCard.h"

#include "art/theme/Theme.h"
#include "rewards/prizes/Prizes.h"

namespace Reelmoor {
namespace {

void ShowBonus(Label& line, std::string_view stat, float bonus)
{
    // A bonus of zero or less hides its line.
    line.Object().SetActive(bonus > 0);
    line.SetText(fmt::format("{}<color=#00FF00> +{}</color>", stat, bonus));
}

} // namespace

void PrizeCard::Draw(const PrizeRow& prize, bool markOwned)
{
    const prizes::Facts facts = prizes::Describe(prize);
    // Both must hold: a caller that passes false keeps the mark off even for an owned prize.
    alreadyOwned->SetActive(markOwned && prizes::IsOwned(prize));
    if (!prizes::IsCurrency(prize) && prizes::Icon(prize))
        itemIcon->SetSprite(prizes::Icon(prize));
    if (Rarity) {
        Rarity->SetSprite(facts.frame);
        // Without a frame the image is switched off.
        Rarity->Object().SetActive(bool(facts.frame));
    }
    nameTxt->SetText(facts.name);
    ShowBonus(*powerTxt, "Power", facts.power);
    ShowBonus(*LuckTxt, "Luck", facts.luck);
}

void BuildPrizeCardLayout(PrizeCard& card)
{
    using namespace theme;
    const Node root(card);
    card.Rarity = root.Image(frames::Slot).Named("Rarity");
    root.Icon("icons/glow", 250).Tint(colors::White.WithAlpha(0.6f)).At(anchors::Top, {0, 10});
    constexpr float pictureTop = 14, pictureSize = 180;
    card.itemIcon = root.Icon({}, pictureSize).Named("itemIcon").At(anchors::Top, {0, -pictureTop});

    root.Panel(frames::Round, Ink.WithAlpha(0.78f)).Bottom(140, 16, 12);
    const LayoutNode words = root.Stack(0).Bottom(134, 20, 14);
    card.nameTxt = words.Label({}, text::Caption).Named("nameTxt").FontSize(30).Flexible().Wrap();
    card.powerTxt = words.Label({}, text::Caption).Named("powerTxt").FontSize(30).Height(33);
    card.LuckTxt = words.Label({}, text::Caption).Named("LuckTxt").FontSize(30).Height(33);
    const Node owned = root.Veil("icons/check").Named("alreadyOwned").Hidden();
    card.alreadyOwned = owned;
    // The tick goes on the picture: a long name reaches up the card's middle.
    const Node tick(*owned.Object().FindChild("Icon"));
    // Half the height difference is added to the picture's top, so both share a centre: a tick 60
    // high would go to -14 - (180 - 60) / 2 = -74.
    tick.Named("Tick").At(anchors::Top, {0, -pictureTop - (pictureSize - tick.Rectangle().Size().y) / 2});
}

} // namespace Reelmoor
