/*
 * Runs the reeling fight as one number, strength, kept between 0 and _strengthMax. SetInfo must
 * come first: it sets the limits, starts at half and raises _isStart. Show then starts the
 * routines for wriggles and automatic taps. Taps and wriggles both go through Tug to
 * UpdateStrengthBar, which moves the fill and, at either end, closes the fight and leads to
 * EndReel. Once _isStart is down, Tug changes nothing.
 */
#include "gameplay/fishing/StrengthBar.h"

#include "art/theme/Palette.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/camera/CameraCollider.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/camera/TouchField.h"
#include "gameplay/fishing/CircleEffect.h"
#include "gameplay/fishing/FightRules.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/tutorial/TutorialManager.h"

namespace Reelmoor {
namespace {

TutorialManager& TheTutorial()
{
    return *Controller().tutorialManager;
}

// NaN, infinity, zero and negative values all give way to the fallback. A strengthMax of 0 becomes
// 100, so the bar starts at 50 and Progress has a divisor above zero.
float PositiveOr(float value, std::string_view name, float fallback)
{
    if (std::isfinite(value) && value > 0)
        return value;
    Log::Warning("StrengthBar.SetInfo() {} invalid ({}) -> force {}", name, value, fallback);
    return fallback;
}

} // namespace

void StrengthBar::SetInfo(float strengthMax, float strengthFish, float strengthPlayer)
{
    Object().SetActive(true);
    _strengthMax = PositiveOr(strengthMax, "strengthMax", 100);
    _strengthFish = PositiveOr(strengthFish, "strengthFish", 50);
    _strengthPlayer = strengthPlayer;
    strength = _strengthMax / 2;
    // Set directly rather than tweened, so the picture agrees with the starting strength at once,
    // whatever the last fight left there.
    _imgStrengthBar->SetFillAmount(0.5f);
    _imgStrengthBa2->SetFillAmount(0.5f);
    const float ratio = StrengthRatio(_strengthFish, strengthPlayer);
    _wriggleInterval = WriggleInterval(ratio);
    _isStart = true;
    Log::Info("[SETINFO FIXED] max={:.0f} fish={:.0f} player={:.0f} ratio={:.1f} interval={:.2f}", _strengthMax,
              _strengthFish, _strengthPlayer, ratio, _wriggleInterval);

    Object().SetLocalScale(0.6f);
    tween::Scale(this, Object(), 1, 0.25f).SetEase(Ease::OutBack);
    // A tick of zero length puts the fish and the cheer text in place now, without waiting for the
    // next frame.
    OnTickableUpdated(0);
}

void StrengthBar::Show()
{
    // A call that arrives after the fight has ended, such as the one at the end of the bite
    // warning, must not start routines or zoom the camera.
    if (!fishing->IsReeling() || !Object().IsActive())
        return;
    FollowPlayer::Instance()->CameraCollider().ZoomIn(false);
    _isCanPress = _isStart;
    StartRoutine(IeFishWriggling());
    StartRoutine(IeTouchScreen());
    PlaySound(MusicSoundType::ReelFish);
    if (TheTutorial().CanShowStrengthBarTutorial())
        TheTutorial().OnStrengthBarShown();
}

void StrengthBar::Hide()
{
    FollowPlayer::Instance()->CameraCollider().ZoomOut();
    _isStart = _isCanPress = false;
    Object().SetActive(false);
    UI().gameplayPanel->ShowCastButton();
}

void StrengthBar::OnDisable()
{
    TickableBehaviour::OnDisable();
    _isStart = false;
    // Ends the pop-in and fill tweens along with the bar, so that they do not run on into its next
    // use.
    tween::KillOwnedBy(this);
}

// A popup may take the player's taps in mid-fight, or the bag hide the bar. The fish waits until it is gone.
Routine StrengthBar::IeFishWriggling()
{
    while (true) {
        // A covered screen holds the fish back only in manual play, since automatic taps need no
        // free screen. A wriggle missed this way is dropped, not saved up.
        if ((fishing->IsAutoFishing() || !UI().IsScreenCovered()) && !TheTutorial().IsTutorialNoFishStruggle())
            FishWriggling();
        co_await Seconds(_wriggleInterval);
    }
}

Routine StrengthBar::IeTouchScreen()
{
    constexpr float tapSeconds = 0.1f;
    while (true) {
        // The loop also runs in manual fights and merely skips its taps, so auto fishing switched
        // on in mid-fight takes hold within a tenth of a second.
        if (_isStart && fishing->IsReeling() && fishing->IsAutoFishing())
            Touch();
        co_await Seconds(tapSeconds);
    }
}

void StrengthBar::FishWriggling()
{
    Tug(-_strengthFish);
}

void StrengthBar::ReelingFish()
{
    constexpr float tutorialStrength = 15;
    if (!_isStart)
        return;
    // In the tutorial a tap is worth 15 whatever the player's strength. With a maximum of 100 and
    // no wriggles, four taps go 50, 65, 80, 95, 100 and land the fish.
    const bool isTutorial = TheTutorial().IsTutorialActive();
    if (isTutorial)
        TheTutorial().OnStrengthBarTapped();
    PlaySound(MusicSoundType::Tap);
    Tug(isTutorial ? tutorialStrength : _strengthPlayer);
}

void StrengthBar::ReelingFish2()
{
    constexpr float fixedStrength = 25;
    Tug(fixedStrength);
}

void StrengthBar::Touch()
{
    // The ring is drawn at the centre of the touch field because an automatic tap has no finger
    // position.
    CircleEffect::ShowTapAt(UI().touchField->Rectangle().ScreenRect().Center());
    ReelingFish();
}

void StrengthBar::Tug(float amount)
{
    if (!_isStart)
        return;
    strength += amount;
    // Only the direction matters to the animation. The size of the pull shows in the fill.
    jolt = amount > 0 ? 1 : -1;
    UpdateStrengthBar();
}

void StrengthBar::UpdateStrengthBar()
{
    constexpr float fillSeconds = 0.1f;
    if (!_isStart)
        return;
    if (_strengthMax <= 0)
        return Log::Error("UpdateStrengthBar: _strengthMax bằng 0, không thể tính toán fillAmount.");
    // Clamping makes the tests for either end exact: 95 plus a tap of 15 gives 110, which becomes
    // 100 and a Progress of 1.
    strength = std::clamp(strength, 0.f, _strengthMax);
    // The previous fills are dropped first, or two tweens would pull the same image towards
    // different amounts.
    tween::Kill(_imgStrengthBar);
    tween::Kill(_imgStrengthBa2);
    const Tween filling = tween::Fill(this, *_imgStrengthBar, Progress(), fillSeconds);
    tween::Fill(this, *_imgStrengthBa2, Progress(), fillSeconds);
    if (const bool isLost = strength <= 0; isLost || strength >= _strengthMax) {
        // The flags fall at once, although EndReel waits for the fill to finish. A tap or wriggle
        // within that tenth of a second is turned away by Tug, so it can neither kill the closing
        // fill nor reverse the result.
        _isStart = _isCanPress = false;
        filling.OnComplete([this, isLost] { EndReel(isLost); });
    }
}

void StrengthBar::EndReel(bool isLost)
{
    fishing->Reel(isLost);
    Hide();
    TheTutorial().OnTutorialFishReeledSuccessfully();
}

// Only the looks: the fish rides the fill, swells at a tap and thrashes at a wriggle.
void StrengthBar::OnTickableUpdated(float dt)
{
    constexpr float joltSeconds = 0.2f, losing = 0.3f, winning = 0.75f;
    // Fades to 0 in 0.2 seconds from either side. A frame of 0.05 seconds takes off 0.25.
    jolt = MoveTowards(jolt, 0, dt / joltSeconds);
    // Taken from the image and not from strength, so the fish stays on the visible edge while the
    // fill is still moving.
    const float fill = _imgStrengthBar->FillAmount();
    _pos->SetAnchors({fill, 0.5f}, {fill, 0.5f});
    _pos->Object().SetLocalScale(1 + 0.25f * std::max(jolt, 0.f));
    // Only a negative jolt tilts the fish, and the cosine swings it: -22 degrees at -1, +11 at
    // -0.5 and level at 0.
    _pos->Object().SetLocalEulerAngles({0, 0, 22 * std::min(jolt, 0.f) * std::cos(jolt * 2 * Pi)});
    _imgStrengthBa2->SetAlpha(0.55f * std::max(jolt, 0.f));

    if (fill < losing)
        cheer->SetText("It's getting away!").SetTint(theme::Bad);
    else if (fill > winning)
        cheer->SetText("Almost there!").SetTint(theme::Good);
    else
        cheer->SetText(fishing->IsAutoFishing() ? "Reeling in..." : "Tap fast to reel!").SetTint(colors::White);
}

} // namespace Reelmoor
