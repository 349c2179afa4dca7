/*
 * Shows a ring on the HUD that grows and fades where the player taps, borrowed from the pool and
 * handed back once its scaling tween completes.
 */
#include "gameplay/fishing/CircleEffect.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "gameplay/Pool.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"

namespace Reelmoor {

void CircleEffect::ShowTapAt(Vec2 pixel)
{
    constexpr float size = 1.2f, seconds = 0.1f;
    const RectTransform& hud = UI().gameplayPanel->Rectangle();
    const Vec2 point = hud.ScreenToLocal(pixel);
    // The sum is not a number as soon as either coordinate is, so one test covers both, before a
    // ring is taken.
    if (std::isnan(point.x + point.y))
        return;
    CircleEffect& ring = *ThePool().InstantiateCircleEffect();
    ring.Object().SetParent(&hud.Object());
    ring.Object().SetLocalPosition(Vec3(point, 0));
    ring.Glow(size, seconds, true);
}

void CircleEffect::Glow(float size, float duration, bool isDestroy)
{
    Object().SetLocalRotation({});
    tween::Fade(this, *_circle, 0, duration).SetEase(Ease::Linear);
    tween::Scale(this, Object(), size, duration).SetEase(Ease::Linear).OnComplete([this, isDestroy] {
        if (isDestroy)
            ThePool().DestroyCircleEffect(this);
    });
}

// Glow animates from this state, so a reused ring starts small and opaque again.
void CircleEffect::OnEnable()
{
    constexpr float startSize = 0.5f;
    Object().SetLocalScale(startSize);
    _circle->SetAlpha(1);
}

} // namespace Reelmoor
