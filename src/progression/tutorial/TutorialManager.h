#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Reelmoor {

class ParticleImage;
class RectTransform;
class ScrollingArrow;

class TutorialBase : public Component {
public:
    bool IsTutorialDone() const;

protected:
    TutorialBase() = default;
};

// Teaches the first catch in two steps: hold the cast button, then tap the fish in.
class TutorialManager : public TutorialBase {
public:
    static constexpr int CastStep = 0, ReelStep = 1;
    static constexpr int REQUIRED_TAPS = 5;

    void StartTutorial();

    // All false once the tutorial is done.
    bool IsWaitingForThrowBaitClick() const;
    bool CanShowStrengthBarTutorial() const { return IsTutorialActive(); }
    // The next bite is the easy one.
    bool IsTutorialActive() const;
    bool IsTutorialNoFishStruggle() const { return !IsTutorialDone() && isForceNoFishStruggle; }

    void OnThrowBaitClicked();
    void OnStrengthBarShown();
    void OnStrengthBarTapped();
    // The end of any tug of war, won or lost.
    void OnTutorialFishReeledSuccessfully();

    int currentStepIndex = CastStep;

    Ref<SceneObject> handPointBtnThrowBait, handTapOnStrengthBar;
    Ref<ParticleImage> vfxThrowBait, vfxStrengthBar;
    Ref<SceneObject> castAdvice; // outstays the hand, for whoever taps instead of holding
    Ref<ScrollingArrow> scrollingArrow;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    bool IsAt(int step) const { return currentStepIndex == step && !IsTutorialDone(); }
    void HideHands();
    void Complete();

    Tween handStrengthBarTween;
    int tutorialTapCount = 0;
    bool isForceNoFishStruggle = false;
};

void BuildTutorialLayout(TutorialManager& tutorial, SceneObject& castButton, SceneObject& strengthBar);

} // namespace Reelmoor
