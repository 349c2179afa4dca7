#include "engine/ui/Toggle.h"

namespace Reelmoor {

void ToggleGroup::Join(Toggle& toggle)
{
    toggle.group = this;
    members.push_back(toggle);
}

void Toggle::SetFaces(SceneObject* shownWhenOn, SceneObject* shownWhenOff)
{
    onFace = shownWhenOn;
    offFace = shownWhenOff;
    ShowFace();
}

void Toggle::OnPointerClick(const PointerEvent& event)
{
    if (IsInteractable())
        SetOn(group || !on);
    Button::OnPointerClick(event);
}

void Toggle::Switch(bool value, bool notify)
{
    if (std::exchange(on, value) == value)
        return;
    if (on && group)
        for (Toggle* other : std::vector(group->members))
            if (other && other != this)
                other->Switch(false, notify);
    ShowFace();
    if (notify)
        onValueChanged(value);
}

void Toggle::ShowFace() const
{
    if (onFace)
        onFace->SetActive(on);
    if (offFace)
        offFace->SetActive(!on);
}

} // namespace Reelmoor
