#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Reelmoor {

// A hand that leads to the rod, the cast button, a target and the strength bar in turn, for a scene that binds its
// operations to controls. The game scene uses TutorialManager instead.
class Tutorial : public Component {
public:
    void Play();
    void MoveToArrow();
    void TapTarget(Vec3 position);
    void CompleteTapTarget();
    void TapStrengthBar(Vec3 position);
    void CompleteStrengthBar();
    bool IsTutorial() const { return _isStart; }

    // Each is true while that step is being shown. The setters do nothing before MoveToArrow.
    bool IsBring() const { return _isBring; }
    bool IsHold() const { return _isHold; }
    bool IsTapTarget() const { return _isTapTarget; }
    void SetIsBring(bool value);
    void SetIsHold(bool value);
    void SetIsTapTarget(bool value);

    Ref<SceneObject> _poitingHand, _touchHand, _arrow;
    Vec3 _posHand, _posBring, _posHold;

private:
    void ShowHand(bool isTouching);
    void TapAt(Vec3 position);
    void Dismiss();

    Tween _tweenTap, moving;
    bool _isStart = false, _isBring = false, _isHold = false, _isTapTarget = false;
};

} // namespace Reelmoor
