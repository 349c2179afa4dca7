#include "progression/dialogue/TalkPrompt.h"

#include "art/theme/Theme.h"

namespace Reelmoor {

void BuildTalkPromptLayout(TalkPrompt& prompt)
{
    using namespace theme;
    const Node bubble = Prompt(prompt, {600, 236});
    prompt.portrait = bubble.Slot("icons/frames/slot_blue").At(anchors::Left, {24, 2}, Vec2(184)).Picture();
    prompt.txtDetail = bubble.Label({}, text::Body).Named("txtDetail").At(anchors::TopRight, {-24, -20}, {352, 56});
    prompt.btn = bubble.Button("OnTalkClick", Green, "Talk", "icons/speech")
                     .Named("btn")
                     .At(anchors::BottomRight, {-26, 26}, {348, 128})
                     .Pulse(0.03f)
                     .OnClick(prompt, &TalkPrompt::OnTalkClick);
}

} // namespace Reelmoor
