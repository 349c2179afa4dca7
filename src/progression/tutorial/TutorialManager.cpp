/*
 * Runs the first-catch lesson and stores its progress in the profile. It starts when the tutorial
 * quest is completed, or at scene start if the player is already past that quest. A click on the
 * cast button moves it from the cast step to the reel step, and enough taps or the end of a fight
 * completes it. The saved flags decide where a later session resumes, and once the lesson is
 * marked complete no step counts as current.
 */
#include "progression/tutorial/TutorialManager.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "data/events/ProgressionEvents.h"
#include "data/tables/Story.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ParticleImage.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/islands/ScrollingArrow.h"
#include "progression/quests/ChainQuestManager.h"

namespace Reelmoor {
namespace {

TutorialProfile& Flags()
{
    return Profile().tutorialProfile;
}

} // namespace

bool TutorialBase::IsTutorialDone() const
{
    return Flags().isTutorialComplete;
}

// The step index begins at the cast step, so this can hold before StartTutorial has run.
bool TutorialManager::IsWaitingForThrowBaitClick() const
{
    return IsAt(CastStep) && !Flags().isClickThrowBait;
}

bool TutorialManager::IsTutorialActive() const
{
    return IsAt(ReelStep) && Flags().isClickThrowBait;
}

void TutorialManager::OnEnable()
{
    EventManager::Instance().AddListener<ChainQuestCompletedEvent>(this, [this](const ChainQuestCompletedEvent& event) {
        if (event.QuestId == tutorialQuestId)
            StartTutorial();
    });
}

void TutorialManager::OnDisable()
{
    // The listener captures this object, so it must not outlive the time the component is enabled.
    EventManager::Instance().RemoveListeners(this);
}

void TutorialManager::Start()
{
    if (!IsTutorialDone() && Flags().isClickThrowBait)
        UI().gameplayPanel->DisableTextHold();
    const ChainQuestManager* quests = Controller().chainQuestManager;
    // Covers a quest completed in an earlier session, whose event won't come again. An equal id
    // means that the quest is still under way, and then the listener does the job.
    if (quests->currentQuest && quests->currentQuest->QuestId > tutorialQuestId)
        StartTutorial();
}

void TutorialManager::Update()
{
    if (scrollingArrow && scrollingArrow->IsActiveAndEnabled())
        scrollingArrow->UpdateLineTarget();
}

void TutorialManager::StartTutorial()
{
    if (IsTutorialDone())
        return;
    // The flags have to be loaded before the step is chosen from them.
    Flags().Load();
    UI().gameplayPanel->DisableTextHold();
    currentStepIndex = Flags().isClickThrowBait ? ReelStep : CastStep;
    // Clears what an earlier start may have left on, since this can be reached from both the event
    // and Start.
    HideHands();
    castAdvice->SetActive(true);
    if (IsWaitingForThrowBaitClick()) {
        handPointBtnThrowBait->SetActive(true);
        vfxThrowBait->Play();
    }
}

void TutorialManager::OnThrowBaitClicked()
{
    if (!IsAt(CastStep))
        return;
    // Saved at once, so a player who leaves before the catch resumes at the reel step.
    Flags().isClickThrowBait = true;
    Flags().Save();
    HideHands();
    castAdvice->SetActive(true);
    currentStepIndex = ReelStep;
}

void TutorialManager::OnStrengthBarShown()
{
    constexpr float dip = 83, strokeSeconds = 0.3f, restSeconds = 0.1f;
    if (!IsAt(ReelStep))
        return;
    isForceNoFishStruggle = true;
    // Reset before the check below, so every new fight counts from zero even if the hand is still
    // moving.
    tutorialTapCount = 0;
    // Started again in mid-stroke, the hand would sink a little further each time.
    if (handStrengthBarTween.IsActive())
        return;
    SceneObject& hand = *handTapOnStrengthBar;
    // Read while the hand is at rest, as both strokes are measured from this height.
    const Vec3 raised = hand.LocalPosition();
    hand.SetActive(true);
    // Down 0.3 seconds, up 0.3 and a rest of 0.1 make a cycle of 0.7 seconds, with sparkles during
    // the upstroke.
    handStrengthBarTween =
        tween::Sequence(this)
            .Append(tween::LocalMove(this, hand, raised - axis::Up * dip, strokeSeconds).SetEase(Ease::InSine))
            .AppendCallback([this] { vfxStrengthBar->Play(); })
            .Append(tween::LocalMove(this, hand, raised, strokeSeconds).SetEase(Ease::OutSine))
            .AppendCallback([this] { vfxStrengthBar->Stop(); })
            .AppendInterval(restSeconds)
            .SetLoops(Forever);
}

void TutorialManager::OnStrengthBarTapped()
{
    // The step is tested first, so taps outside the reel step aren't counted. Taps 1 to 4 return
    // here and the fifth completes the lesson.
    if (!IsAt(ReelStep) || ++tutorialTapCount < REQUIRED_TAPS)
        return;
    Complete();
    Log::Info("<color=cyan>[TUTORIAL] Hoàn thành hướng dẫn câu cá! Đã bật lại chữ 'Hold to cast'</color>");
}

void TutorialManager::OnTutorialFishReeledSuccessfully()
{
    // Doesn't look at the tap count, so a fight that ends after two taps completes the lesson too.
    Complete();
}

void TutorialManager::HideHands()
{
    // Without this the loop would go on moving the hidden hand and playing its sparkles.
    handStrengthBarTween.Kill();
    handPointBtnThrowBait->SetActive(false);
    handTapOnStrengthBar->SetActive(false);
    vfxThrowBait->Stop();
    vfxStrengthBar->Stop();
}

void TutorialManager::Complete()
{
    HideHands();
    castAdvice->SetActive(false);
    isForceNoFishStruggle = false;
    // From here on IsAt is false for both steps, which turns later clicks and taps into no-ops.
    Flags().isPullFishUp = Flags().isTutorialComplete = true;
    Flags().Save();
    UI().gameplayPanel->ActiveTextHold();
}

} // namespace Reelmoor
