#include "gameplay/hud/SaveNotice.h"

#include "art/theme/Theme.h"
#include "engine/tween/Tweens.h"

namespace Reelmoor {

void SaveNotice::Follow(bool isFailing)
{
    constexpr float readingSeconds = 7;
    if (isFailing && !wasFailing) {
        Show();
        ending.Kill();
        ending = tween::Delay(this, readingSeconds, [this] { Hide(); });
    }
    wasFailing = isFailing;
}

void BuildSaveNoticeLayout(SaveNotice& notice)
{
    using namespace theme;
    // Below the catch toast and clear of the quest strip, whatever the screen's shape.
    const Node toast = Toast(notice, {1080, 150}, 360);
    notice.UiElement().layer = panel_layers::System; // above whatever opens at the start
    toast.Panel(frames::Plate);                      // twice, as the catch toast, for the distant labels
    toast.Icon("icons/exclamation", 110).At(anchors::Left, {24, 0}).Bob();
    const LayoutNode words = toast.Stack(2).Fill({150, 12, 28, 14});
    words.Label("Progress cannot be saved until space is freed", text::Value).Align(anchors::Left);
    words.Label("Play on: nothing is lost. It is saved as soon as there is room.", text::Caption).Align(anchors::Left);
}

} // namespace Reelmoor
