#pragma once

#include "engine/math/Math.h"

#include <string>

struct SDL_Window;

namespace Reelmoor {

// The process's one OpenGL ES 3 context and the window it belongs to. It lasts until the process ends, so
// meshes and textures are kept from one game to the next.
namespace gl {

// Before anything has been drawn. Both throw a StartupError that says what is missing.
void OpenWindow(const std::string& title, glm::ivec2 size);
// Makes a context that needs no display, unless there already is one.
void EnsureContext();

bool HasContext();
// Whether there is no graphics card behind the context.
bool IsSoftware();
// Null when drawing is off screen.
SDL_Window* Window();

} // namespace gl

} // namespace Reelmoor
