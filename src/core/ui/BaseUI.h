#pragma once

#include "core/ui/UIPanel.h"

namespace Reelmoor {

// The base of a screen. It adds the UIPanel that shows and hides it, and hears that panel's events through the hooks.
class BaseUI : public Widget {
public:
    Ref<UIPanel> uiPanel;

    UIPanel& UiElement() const { return *uiPanel; }
    void Show() { uiPanel->Show(); }
    void Hide() { uiPanel->Hide(); }
    void CloseUIElement() { Hide(); }
    bool IsVisible() const { return uiPanel->IsVisible(); }

    virtual void OnInAnimationStart() {}
    virtual void OnInAnimationFinish() {}
    virtual void OnOutAnimationStart() {}
    virtual void OnOutAnimationFinish() {}

private:
    void OnAttached() final;
};

} // namespace Reelmoor
