/*
 * Shows a short remark beside the speaker's portrait and takes it down again after six seconds of
 * game time.
 */
#include "progression/dialogue/RemarkToast.h"

#include "art/theme/Theme.h"
#include "engine/tween/Tweens.h"
#include "progression/dialogue/NpcName.h"

namespace Reelmoor {

void RemarkToast::Say(QuestNpc speaker, std::string words)
{
    constexpr float readingSeconds = 6;
    portrait->SetSprite(PortraitOf(speaker));
    remark->SetText(std::move(words));
    Show();
    // Drops the timer of an earlier remark, which would otherwise hide this one too soon: a remark
    // made 4 seconds after another would vanish after only 2.
    end.Kill();
    end = tween::Delay(this, readingSeconds, [this] { Hide(); }).InGameTime();
}

void BuildRemarkLayout(RemarkToast& toast)
{
    using namespace theme;
    const Node bubble = Toast(toast, {860, 190}, 180).Panel(frames::Bubble);
    toast.UiElement().layer = panel_layers::Prompt; // behind whatever the player opens
    toast.portrait = bubble.Slot("icons/frames/slot_blue").At(anchors::Left, {22, 2}, Vec2(146)).Picture();
    toast.remark = bubble.Label().Fill({190, 14, 26, 20}).Wrap().Align(anchors::Left);
}

} // namespace Reelmoor
