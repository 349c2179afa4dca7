/*
 * Shows the player's luckForce on a meter, which it reads afresh in each LateUpdate and never
 * changes. Show and Hide switch the object on and off and move the camera in and out with it, so
 * whoever charges a cast should call them as a pair.
 */
#include "gameplay/fishing/LuckBar.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/camera/CameraCollider.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {

void LuckBar::Show()
{
    constexpr float popSeconds = 0.18f;
    Object().SetActive(true);
    Object().SetLocalScale(0.5f);
    tween::Scale(this, Object(), 1, popSeconds).SetEase(Ease::OutBack);
    FollowPlayer::Instance()->CameraCollider().ZoomIn(true);
}

void LuckBar::Hide()
{
    FollowPlayer::Instance()->CameraCollider().ZoomOut();
    Object().SetActive(false);
}

void LuckBar::LateUpdate()
{
    constexpr float fontSize = 52, glowFrom = 0.7f;
    const float luck = _player->playerFishing->luckForce;
    // Rounded to whole percents: a luck of 7.34 fills 0.73 of the bar. The text still gets the
    // unrounded value.
    const float fill = Clamp01(std::round(luck / PlayerFishing::MaxLuckForce * 100) / 100);
    _imgLuckBar->SetFillAmount(fill);
    glow->SetAlpha(InverseLerp(glowFrom, 1, fill));
    _txtLuck->SetText(fmt::format("x{:.1f}Luck", luck)).SetFontSize(fontSize * (0.8f + 0.4f * fill));
    _txtLuck->SetTint(Lerp(colors::Red, colors::Yellow, fill));

    // Measured from the middle of the bar: a fill of 0 is half its height below, 1 half its height
    // above.
    const float level = _imgLuckBar->Rectangle().Size().y * (fill - 0.5f);
    for (const Widget* rider : std::initializer_list<const Widget*>{_txtLuck, _imgIndicator})
        if (rider)
            rider->Rectangle().SetAnchoredPosition({rider->Rectangle().AnchoredPosition().x, level});
}

} // namespace Reelmoor
