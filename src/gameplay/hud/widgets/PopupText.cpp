/*
 * Plays a text's pop as one tween sequence: the object swells, rises and fades, then shrinks, goes
 * back to its resting place and switches itself off, ready for the next activation.
 */
#include "gameplay/hud/widgets/PopupText.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace Reelmoor {

void PopupText::PlayPopupEffect()
{
    constexpr float growShare = 0.3f;
    // Cut short, it starts again from where it first stood.
    if (!playing.IsActive())
        home = Object().LocalPosition();
    // The old sequence must be gone before the resets below, or it could go on writing position,
    // scale and alpha against the new one.
    playing.Kill();
    Object().SetLocalPosition(home);
    Object().SetLocalScale(Vec3(0));
    text->SetAlpha(1);
    playing = tween::Sequence(this)
                  .Append(tween::Scale(this, Object(), 1.2f, growShare * duration).SetEase(Ease::OutBack))
                  .Join(tween::Fade(this, *text, 0, duration).SetEase(Ease::InQuad))
                  .Join(tween::LocalMove(this, Object(), home + axis::Up * moveUpDistance, duration))
                  .Append(tween::Scale(this, Object(), 0, (1 - growShare) * duration).SetEase(Ease::InBack))
                  .OnComplete([this] {
                      Object().SetLocalPosition(home);
                      Object().SetActive(false);
                  });
}

} // namespace Reelmoor
