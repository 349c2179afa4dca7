/*
 * Shows the gameplay panel's notice at full strength for one second, then fades it out over
 * another.
 */
#include "gameplay/hud/NotEnoughMoney.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"

namespace Reelmoor {

void FlashNotEnoughMoney()
{
    constexpr float holdSeconds = 1, fadeSeconds = 1;
    SceneObject& notice = UI().gameplayPanel->txtNotMoney->Object();
    if (notice.IsActive())
        return;
    notice.SetActive(true);
    auto& group = notice.GetOrAdd<CanvasGroup>();
    // An earlier fade leaves the group at 0, so it must be made opaque again.
    group.SetAlpha(1);
    // Real time keeps the fade moving while the time scale is 0.
    tween::Fade(notice, group, 0, fadeSeconds)
        .SetDelay(holdSeconds)
        .SetEase(Ease::Linear)
        .InRealTime()
        .OnComplete([&notice] { notice.SetActive(false); });
}

} // namespace Reelmoor
