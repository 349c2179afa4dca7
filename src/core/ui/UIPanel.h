#pragma once

#include "core/ui/PanelAnimation.h"
#include "engine/base/Signal.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"

namespace Reelmoor {

class Canvas;
class UIBackground;

// Sort orders, back to front. Within a layer the panel shown last is in front.
namespace panel_layers {
inline constexpr int Hud = 100, Prompt = 200, Window = 300, Wallet = 400, Popup = 500, Effects = 600, System = 700,
                     Ads = 800;
}

// Shows and hides its object, in real time. It fills its parent unless placed otherwise. The animations move only
// the picture, so positions read while one plays are final. It takes no touches from the start of a hide.
class UIPanel final : public Widget {
public:
    // A panel that starts hidden still wakes and starts with the scene. Leave its object active.
    bool startHidden = true;
    bool disableWhenHidden = true;
    bool useBackground = false; // dims and blocks what is behind; comes from the IUiManager above it
    std::optional<Color> backgroundColor;
    int layer = panel_layers::Window;
    PanelAnimation inAnimation = PanelAnimation::PopIn(), outAnimation = PanelAnimation::PopOut();

    Signal<> onInAnimationStart, onInAnimationFinish, onOutAnimationStart, onOutAnimationFinish;

    // Slides in from that edge and out to it.
    void SetMoveDirection(MoveDirection edge);

    // Nothing happens to a panel that is already shown.
    void Show(bool instantAction = false);
    // Nothing happens to a panel that is already hidden.
    void Hide(bool instantAction = false) { Hide(instantAction, disableWhenHidden); }
    void Hide(bool instantAction, bool shouldDisable);
    // From the start of a show until a hide.
    bool IsVisible() const { return visible.value_or(!startHidden); }
    bool IsAnimating() const { return playing.IsActive(); }

    int SortOrder() const;
    // Until the next show.
    void SetSortOrder(int value);

    void Affect(DrawState& state) const override;
    int ExecutionOrder() const override { return 10000; } // last, so that the rest has started before it deactivates

private:
    static constexpr float Finished = 1e9f;

    void OnAttached() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { ReturnBackground(true); }
    void Play(float seconds, const Signal<>& started, std::function<void()> finish);
    void BringToFront();
    void TakeBackground(bool instantAction);
    void ReturnBackground(bool instantAction);

    Ref<Canvas> canvas;
    Ref<UIBackground> background;
    std::optional<bool> visible; // unset until the first show or hide
    Tween playing;
    float elapsed = Finished; // of the latest animation
    int plays = 0;
};

} // namespace Reelmoor
