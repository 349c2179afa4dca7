#pragma once

#include "core/ui/BaseUI.h"
#include "engine/ui/PointerListener.h"

namespace Reelmoor {

class Image;
class Toggle;

// The volumes and mute switches. Game time stands still while it is open.
class SettingPanel : public BaseUI {
public:
    enum class SliderType { None, Music, Sound };

    // Opens it.
    void SetInfor();
    void Close();

    // These flip the mute switches of the effects and of the music.
    void ChangeSound();
    void ChangeMusic();

    // From 0 to 1.
    void SetMusicValue(float value);
    void SetSoundValue(float value);
    void OnPointerDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);

    // For a switch with a sliding handle and a word for each state.
    void SetTogglePosition(RectTransform& handle, bool isOn, bool animate);
    static void UpdateTextVisibility(SceneObject* onText, SceneObject* offText, bool isOn);

    float musicValue = 1, soundValue = 1;
    float handlePadding = 15; // the ends of a slider that its handle does not travel
    float toggleOffX = -51, toggleOnX = 49.8f, animationDuration = 0.3f;

    Ref<Image> musicFill, soundFill;
    Ref<RectTransform> musicHandler, musicBg, soundHandler, soundBg;
    Ref<Toggle> musicToggle, soundToggle;

private:
    void Start() override { DrawAndApply(); }
    float ValueAt(const RectTransform& track, Vec2 pixel) const;
    void DrawSlider(Image& fill, RectTransform& handle, const RectTransform& track, float value) const;
    void DrawAndApply();
    void UpdateTogglePositions();

    SliderType activeSlider = SliderType::None;
};

// Hands the touches on a slider to the panel.
class SettingSlider final : public Widget, public IPointerListener {
public:
    explicit SettingSlider(SettingPanel& panel) : panel(panel) {}

    void OnPointerDown(const PointerEvent& event) override { panel->OnPointerDown(event); }
    void OnDrag(const PointerEvent& event) override { panel->OnDrag(event); }
    bool WantsDrag(Vec2) const override { return true; }

private:
    Ref<SettingPanel> panel;
};

void BuildSettingLayout(SettingPanel& panel);

} // namespace Reelmoor
