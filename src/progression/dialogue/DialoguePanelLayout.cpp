/*
 * Lays out the talk box that the dialogue panels share; DialoguePanel fills in the name, portrait
 * and text when a talk begins.
 */
#include "progression/dialogue/DialoguePanel.h"

#include "art/theme/Theme.h"

namespace Reelmoor {

void BuildDialogueLayout(DialoguePanel& panel, std::string next, const Action& onNext)
{
    using namespace theme;
    const Node screen = Screen(panel, panel_layers::Window);
    // A tap anywhere does what the button does.
    const ButtonNode anywhere = screen.Group().Clickable("TapAnywhere").OnClick(panel, onNext);
    // A scale of 1 keeps this screen-wide button from changing size under a tap.
    anywhere->pressedScale = 1;

    const Node box = screen.Panel(frames::Bubble).At(anchors::Bottom, {0, 130}, {1640, 260});
    // From 32 up, the 270 square reaches 302 in a box 260 high, so the picture stands 42 above the
    // box's edge.
    panel.portrait = box.Slot("icons/frames/slot_blue").At(anchors::BottomLeft, {28, 32}, Vec2(270)).Picture();
    const AmountNode name = box.Tag({}, Orange).At(anchors::TopLeft, {320, 42}, {460, 80});
    panel.npcNameText = name.Text().Named("npcNameText").FontSize(46);
    // The left margin of 330 clears the portrait, which ends at 28 + 270 = 298, and the 200 on the
    // right leaves room for the button.
    panel.dialogueText = box.Label({}, text::Strong)
                             .Named("dialogueText")
                             .FontSize(44)
                             .Fill({330, 64, 200, 24})
                             .Wrap()
                             .Align(anchors::TopLeft);
    panel.nextButton = box.RoundButton(std::move(next), "icons/next", {}, Green)
                           .Named("nextButton")
                           .At(anchors::Right, {-36, 0})
                           .Pulse()
                           .Dismisses()
                           .OnClick(panel, onNext);
}

} // namespace Reelmoor
