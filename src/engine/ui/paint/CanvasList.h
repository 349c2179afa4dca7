#pragma once

#include "engine/ui/Widget.h"

#include <optional>

namespace Reelmoor {

struct DrawItem {
    const RectTransform* rectangle;
    DrawState state;
};

// The rectangles that show, back to front. Drawing and touching both go by it.
using CanvasList = std::vector<DrawItem>;

enum class Posing { Posed, AtRest };

CanvasList ListScreen(Posing posing);
// `state` stands in for the root's own placement.
CanvasList ListCanvas(const SceneObject& root, const DrawState& state);
// At rest. Nothing for an object that is on no screen canvas.
std::optional<DrawState> StateOnScreen(const SceneObject& object);

} // namespace Reelmoor
