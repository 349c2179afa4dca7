/*
 * Shows and hides a panel by keeping its wanted state apart from its picture. Show and Hide set
 * visible and elapsed, Play runs a tween over elapsed, and Affect turns that into a pose and alpha
 * for drawing. A list shared by the panels decides which is in front, and a background is borrowed
 * from the IUiManager above until the panel hides or is disabled.
 */
#include "core/ui/UIPanel.h"

#include "core/ui/IUiManager.h"
#include "core/ui/UIBackground.h"
#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace Reelmoor {
namespace {

// A panel and the background just behind it.
constexpr int OrdersPerPanel = 2;
// 200 - 100 = 100 orders, room for 50 panels with their backgrounds.
constexpr int OrdersPerLayer = panel_layers::Prompt - panel_layers::Hud;

struct ShownPanels : System {
    std::vector<Ref<UIPanel>> panels;
};

Vec2 Towards(MoveDirection direction)
{
    switch (direction) {
    case MoveDirection::Left: return {-1, 0};
    case MoveDirection::Right: return {1, 0};
    case MoveDirection::Top: return {0, 1};
    case MoveDirection::Bottom: break;
    }
    return {0, -1};
}

} // namespace

void UIPanel::SetMoveDirection(MoveDirection edge)
{
    inAnimation = PanelAnimation::SlideIn(edge);
    outAnimation = PanelAnimation::SlideOut(edge);
}

void UIPanel::Show(bool instantAction)
{
    // A second request would run the show's hooks again: set up twice, or a timer started anew.
    if (IsVisible() && Object().IsActive())
        return;
    if (!IsVisible())
        elapsed = 0;
    // An object that is already active gets no OnEnable, so the order is set here too.
    if (visible != true)
        BringToFront();
    // Finished lies far beyond an animation's length, so Play starts no tween.
    if (instantAction)
        elapsed = Finished;
    // Set before SetActive, because OnEnable does nothing for a panel that is not visible.
    visible = true;
    Object().SetActive(true);
    if (!IsVisible())
        return; // it hid itself on being enabled
    if (IsActiveAndEnabled())
        TakeBackground(instantAction);
    Play(inAnimation.Seconds(), onInAnimationStart, [this] { onInAnimationFinish(); });
}

void UIPanel::Hide(bool instantAction, bool shouldDisable)
{
    if (!IsVisible())
        return;
    visible = false;
    elapsed = instantAction ? Finished : 0;
    ReturnBackground(instantAction);
    Play(outAnimation.Seconds(), onOutAnimationStart, [this, shouldDisable] {
        onOutAnimationFinish();
        // A listener to the finish may have shown the panel again, and then it must stay active.
        if (shouldDisable && !IsVisible())
            Object().SetActive(false);
    });
}

int UIPanel::SortOrder() const
{
    return canvas->SortOrder();
}

void UIPanel::SetSortOrder(int value)
{
    canvas->SetSortOrder(value);
}

void UIPanel::Affect(DrawState& state) const
{
    const bool shown = IsVisible();
    state.touchable &= shown;
    if (!IsAnimating()) {
        state.alpha *= shown ? 1 : 0;
        return;
    }

    // Runs from 1 to 0 on a show and from 0 to 1 on a hide. PopIn starts at 1, so its scale is
    // Lerp(1, 0.75, 1) = 0.75, and ends at 0 with a scale of 1. The floor on the duration avoids a
    // division by zero.
    const auto away = [&](const auto& track) {
        const float progress = Evaluate(track->ease, (elapsed - track->delay) / std::max(track->duration, 1e-4f));
        return shown ? 1 - progress : progress;
    };
    const auto& [move, rotate, scale, fade] = shown ? inAnimation : outAnimation;
    state.Pose(Rectangle().LocalRect().Center(),
               move ? Towards(move->away) * Screen::Size() / Canvas::Scale() * away(move) : Vec2(),
               scale ? Lerp(1.f, scale->away, away(scale)) : 1, rotate ? rotate->away * away(rotate) : 0);
    // Never quite nothing, so that a panel takes touches from the moment it is shown.
    constexpr float faintest = 0.002f;
    if (fade)
        state.alpha *= std::clamp(Lerp(1.f, fade->away, away(fade)), faintest, 1.f);
}

void UIPanel::OnAttached()
{
    Widget::OnAttached();
    canvas = Object().GetOrAdd<Canvas>();
    const bool untouched =
        Rectangle().SizeDelta() == RectTransform::DefaultSize && Rectangle().AnchoredPosition() == Vec2();
    if (!canvas->IsRoot() && untouched)
        Rectangle().Fill();
}

void UIPanel::Start()
{
    // A show or hide that came before Start wins over startHidden.
    if (visible.has_value())
        return;
    visible = !startHidden;
    if (startHidden && disableWhenHidden)
        Object().SetActive(false);
}

void UIPanel::OnEnable()
{
    if (!IsVisible())
        return;
    BringToFront();
    TakeBackground(false);
}

void UIPanel::Play(float seconds, const Signal<>& started, std::function<void()> finish)
{
    playing.Kill();
    // Numbers this run: if a listener hides the panel during run 1, plays becomes 2 and run 1 must
    // not finish.
    const int play = ++plays;
    const bool animated = elapsed < seconds;
    // Started before the listeners are told, so that a show or hide from one of them replaces this
    // tween and not the reverse.
    if (animated)
        playing = tween::Field(this, elapsed, seconds, seconds - elapsed)
                      .SetEase(Ease::Linear)
                      .InRealTime()
                      .OnComplete(finish);
    started();
    // A listener may have shown or hidden the panel again.
    if (!animated && play == plays)
        finish();
}

void UIPanel::BringToFront()
{
    auto& panels = Runtime::Get<ShownPanels>().panels;
    std::erase_if(panels, [this](const UIPanel* panel) {
        return !panel || panel == this || !panel->IsVisible() || !panel->IsActiveAndEnabled();
    });
    int order = layer;
    for (const UIPanel* other : panels)
        if (other->layer == layer)
            order = std::max(order, other->SortOrder() + OrdersPerPanel);
    // In Window, panels at 300 and 302 put the next at 304, with its background at 303. The cap is
    // 300 + 100 - 2 = 398, which leaves 399 for the background of the next layer's first panel.
    SetSortOrder(std::min(order, layer + OrdersPerLayer - OrdersPerPanel));
    panels.push_back(this);
}

void UIPanel::TakeBackground(bool instantAction)
{
    if (!useBackground)
        return;
    if (!background) {
        auto* manager = Object().FindInParents<IUiManager>();
        if (!manager)
            return Log::Error("Cannot find UiManager");
        background = manager->GetBackgroundPanel();
    }
    if (background) {
        background->Show(backgroundColor, instantAction);
        // Must follow Show, whose BringToFront sets an order of its own.
        background->UiElement().SetSortOrder(SortOrder() - 1);
    }
}

void UIPanel::ReturnBackground(bool instantAction)
{
    // Emptied first, so that the OnDisable after a hide finds nothing and does not queue the same
    // background twice.
    UIBackground* held = std::exchange(background, nullptr);
    auto* manager = held ? held->Object().FindInParents<IUiManager>() : nullptr;
    if (manager)
        manager->HideBackgroundPanel(*held, instantAction);
}

} // namespace Reelmoor
