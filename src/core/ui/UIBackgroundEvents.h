/*
 * Event data for a background's show and hide: the panel concerned and whether to skip the
 * animation.
 */
#pragma once

#include "core/events/GameEvent.h"
#include "engine/base/Ref.h"

namespace Reelmoor {

class UIPanel;

struct UIBackgroundShowEvent : GameEvent {
    Ref<UIPanel> uiElement;
    bool instantAction = false;
};

struct UIBackgroundHideEvent : GameEvent {
    Ref<UIPanel> uiElement;
    bool instantAction = false;
};

} // namespace Reelmoor
