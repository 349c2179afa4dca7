/*
 * Builds the popup for a new species and ties its two buttons to Claim and WatchVideo. The
 * picture, names and amounts start out blank or zero, and NewFishPanel::ShowNext fills them in for
 * each fish.
 */
#include "gameplay/fishing/NewFishPanel.h"

#include "art/theme/Confetti.h"
#include "art/theme/Theme.h"

namespace Reelmoor {
namespace {

using namespace theme;

// A button under the gems that it pays.
LabelNode Offer(const LayoutNode& column)
{
    // Returns the number's label rather than the whole row, so that the panel can set its text
    // directly.
    return column.Amount("icons/gem", "0", 76).Height(76).Text();
}

} // namespace

void BuildNewFishLayout(NewFishPanel& panel)
{
    const WindowNode window = Celebration(panel, "New Fish!", {1200, 940});
    Confetti(window, anchors::Top, {0, -150}).playOnEnable = true;
    const Node body = window.Body();
    panel.aura = body.Icon("icons/glow", 640).At(anchors::Center, {0, 180});
    // Shares its centre with the aura, which ShowNext tints by rarity, so the two must be moved
    // together.
    const ImageNode fish = body.Icon({}, 440).Named("newFishImage").At(anchors::Center, {0, 180}).Bob();
    fish.Animation().rockDegrees = 4;
    panel.newFishImage = fish;
    panel.fishName = body.Label("", text::Title).Named("fishName").FontSize(76).Bottom(90, 268);
    panel.rarity = body.Label("", text::Heading).Named("rarity").Bottom(56, 216);

    const LayoutNode offers = body.Row(48).Bottom(216, -10);
    const LayoutNode plain = offers.Stack(6).Width(380), tripled = offers.Stack(6).Width(380);
    panel.defaultGemReward = Offer(plain).Named("defaultGemReward");
    plain.Button("Claim", Green, "Claim").Dismisses().OnClick(panel, &NewFishPanel::Claim);
    panel.trippleGemReward = Offer(tripled).Named("trippleGemReward").Tint(Gold);
    // The text repeats NewFishPanel::AdMultiplier by hand, so a change to one needs a change to
    // the other.
    tripled.AdButton("WatchVideo", "Claim x3").Pulse(0.03f).OnClick(panel, &NewFishPanel::WatchVideo);
}

} // namespace Reelmoor
