/*
 * Builds the talk prompt: portrait on the left, name in the middle, and a pulsing button wired to
 * OnTalkClick.
 */
#include "progression/dialogue/TalkPrompt.h"

#include "art/theme/Theme.h"

namespace Reelmoor {

void BuildTalkPromptLayout(TalkPrompt& prompt)
{
    using namespace theme;
    const Node bubble = Prompt(prompt, {740, 170});
    prompt.portrait = bubble.Slot("icons/frames/slot_blue").At(anchors::Left, {22, 2}, Vec2(128)).Picture();
    // The insets clear both neighbours: the portrait ends at 22 + 128 = 150, and the button takes
    // 24 + 300 = 324 from the right.
    prompt.txtDetail = bubble.Label({}, text::Strong).Named("txtDetail").FontSize(44).Fill({160, 16, 334, 20}).Wrap();
    prompt.btn = bubble.Button("OnTalkClick", Green, "Talk", "icons/speech")
                     .Named("btn")
                     .At(anchors::Right, {-24, 2}, {300, 126})
                     .Pulse(0.03f)
                     .OnClick(prompt, &TalkPrompt::OnTalkClick);
}

} // namespace Reelmoor
