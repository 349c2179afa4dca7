#pragma once

#include "engine/ui/Button.h"

namespace Reelmoor {

class Toggle;

// Of the toggles that joined it, at most one is on, and a tap cannot switch that one off.
class ToggleGroup final : public Component {
public:
    void Join(Toggle& toggle);

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members;
};

class Toggle final : public Button {
public:
    Signal<bool> onValueChanged;

    // Either may be null.
    void SetFaces(SceneObject* shownWhenOn, SceneObject* shownWhenOff = nullptr);

    bool IsOn() const { return on; }
    void SetOn(bool value) { Switch(value, true); }
    void SetOnWithoutNotify(bool value) { Switch(value, false); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    friend class ToggleGroup;

    void Switch(bool value, bool notify);
    void ShowFace() const;

    Ref<SceneObject> onFace, offFace;
    Ref<ToggleGroup> group;
    bool on = false;
};

} // namespace Reelmoor
