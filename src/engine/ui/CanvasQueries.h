#pragma once

#include "engine/math/Rect.h"

#include <string>
#include <vector>

namespace Reelmoor {

class SceneObject;

// What is on the screen canvases, as a player sees it. Pixels count from the bottom left corner.
namespace canvas {

struct Control {
    SceneObject* object = nullptr;
    Rect rect; // the part that is on screen
};

// The control that would take a touch there, else what blocks it, else null.
SceneObject* TouchTargetAt(Vec2 pixel);
// The interactable controls that a touch at their centre would reach, back to front.
std::vector<Control> Controls();
// Without markup, back to front.
std::vector<std::string> VisibleTexts();
// Active, in no hidden panel, not faded out or scaled to nothing, and neither masked away nor off the screen.
// For an object that is on no screen canvas, whether it is active.
bool IsVisible(const SceneObject& object);
// Scrolls every list around the object so that it shows.
void ScrollIntoView(const SceneObject& object);

} // namespace canvas

} // namespace Reelmoor
