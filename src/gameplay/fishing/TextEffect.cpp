/*
 * Plays a rating word once over the HUD and gives it back to the pool. The three tweens run in
 * turn for 0.5, 0.2 and 0.3 seconds, one second in all, and the last one's end returns the object.
 */
#include "gameplay/fishing/TextEffect.h"

#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Pool.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"

namespace Reelmoor {

void TextEffect::Play(float rise)
{
    constexpr float tiltDegrees = -10, scatter = 1.f / 8;
    if (!UI().gameplayPanel)
        return;
    const RectTransform& hud = UI().gameplayPanel->Rectangle();
    // Each axis strays by up to an eighth of the HUD's size, so on a width of 1600 the word starts
    // within 200 units of the centre.
    const Vec2 offset{Random::Range(-scatter, scatter), Random::Range(-scatter, scatter)};
    const Vec3 start(hud.LocalRect().Center() + offset * hud.Size(), 0);
    SceneObject& text = Object();
    // Parented first, because the angles, position and scale that follow are local to the HUD.
    text.SetParent(&hud.Object());
    text.SetLocalEulerAngles({0, 0, tiltDegrees});
    text.SetLocalPosition(start);
    // A pooled word comes back at scale 0 from its last play and would stay invisible without
    // this.
    text.SetLocalScale(1);
    tween::Sequence(this)
        .Append(tween::LocalMove(this, text, start + axis::Up * rise, 0.5f).SetEase(Ease::InQuad))
        .Append(tween::Scale(this, text, 1.2f, 0.2f))
        .Append(tween::Scale(this, text, 0, 0.3f))
        .OnComplete([this] { ThePool().DestroyTextEffect(this); });
}

} // namespace Reelmoor
