/*
 * Turns touches on two sliders into volumes, and keeps the mute switches in step with the
 * SoundManager. A press picks the slider, ValueAt turns its position into a value, and the setter
 * clamps that and sends both volumes on through DrawAndApply. The volumes are held here, while the
 * mute states are read back from the manager. SetInfor stops game time, so the way out must be
 * Close, which starts it again.
 */
#include "gameplay/hud/SettingPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "gameplay/sound/SoundManager.h"

namespace Reelmoor {

void SettingPanel::SetInfor()
{
    UpdateTogglePositions();
    Show();
    Time::SetScale(0);
}

void SettingPanel::Close()
{
    PlayClick();
    Hide();
    Time::SetScale(1);
}

void SettingPanel::ChangeSound()
{
    SoundManager::Instance()->ChangeMusicSound();
    UpdateTogglePositions();
}

void SettingPanel::ChangeMusic()
{
    SoundManager::Instance()->ChangeBGSound();
    UpdateTogglePositions();
}

// The manager's "sound" is the music, and its "music" the effects.
void SettingPanel::UpdateTogglePositions()
{
    // Set without notifying, since this only mirrors the manager's state and must not count as
    // another flip.
    musicToggle->SetOnWithoutNotify(SoundManager::Instance()->IsSoundOn());
    soundToggle->SetOnWithoutNotify(SoundManager::Instance()->IsMusicOn());
}

void SettingPanel::SetMusicValue(float value)
{
    musicValue = Clamp01(value);
    DrawAndApply();
}

void SettingPanel::SetSoundValue(float value)
{
    soundValue = Clamp01(value);
    DrawAndApply();
}

void SettingPanel::OnPointerDown(const PointerEvent& event)
{
    // The choice holds until the next press, so a drag that leaves the track still moves its
    // slider.
    if (musicBg->ContainsScreenPoint(event.position))
        activeSlider = SliderType::Music;
    else
        activeSlider = soundBg->ContainsScreenPoint(event.position) ? SliderType::Sound : SliderType::None;
    OnDrag(event);
}

void SettingPanel::OnDrag(const PointerEvent& event)
{
    if (activeSlider == SliderType::Music)
        SetMusicValue(ValueAt(*musicBg, event.position));
    else if (activeSlider == SliderType::Sound)
        SetSoundValue(ValueAt(*soundBg, event.position));
}

float SettingPanel::ValueAt(const RectTransform& track, Vec2 pixel) const
{
    const Rect ends = track.LocalRect();
    // Measured between the padded ends: a centred track 440 wide with padding 15 runs from -205 to
    // 205, so x = 102.5 gives 307.5 / 410 = 0.75.
    return InverseLerp(ends.min.x + handlePadding, ends.max.x - handlePadding, track.ScreenToLocal(pixel).x);
}

void SettingPanel::DrawSlider(Image& fill, RectTransform& handle, const RectTransform& track, float value) const
{
    // The reverse of ValueAt: for that same track reach is 205, and 0.75 puts the handle at 102.5.
    const float reach = track.Size().x / 2 - handlePadding;
    fill.SetFillAmount(value);
    handle.SetAnchoredPosition({Lerp(-reach, reach, value), handle.AnchoredPosition().y});
}

void SettingPanel::DrawAndApply()
{
    DrawSlider(*musicFill, *musicHandler, *musicBg, musicValue);
    DrawSlider(*soundFill, *soundHandler, *soundBg, soundValue);

    SoundManager& sounds = *SoundManager::Instance();
    sounds.sound_source->SetVolume(musicValue);
    sounds.SetVolumeSound(soundValue);
    sounds.footStep_source->SetVolume(soundValue);
    sounds.footSwiming_source->SetVolume(soundValue);
}

void SettingPanel::SetTogglePosition(RectTransform& handle, bool isOn, bool animate)
{
    const Vec2 target(isOn ? toggleOnX : toggleOffX, handle.AnchoredPosition().y);
    // The move runs in real time because the time scale is 0 while the panel is open.
    if (animate)
        tween::AnchoredMove(this, handle, target, animationDuration).SetEase(Ease::InOutQuad).InRealTime();
    else
        handle.SetAnchoredPosition(target);
    PlayClick();
}

void SettingPanel::UpdateTextVisibility(SceneObject* onText, SceneObject* offText, bool isOn)
{
    if (onText)
        onText->SetActive(isOn);
    if (offText)
        offText->SetActive(!isOn);
}

} // namespace Reelmoor
