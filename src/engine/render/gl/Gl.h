#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <optional>

namespace Reelmoor {

// The state of the process's one OpenGL ES context. Everything under gl/ is for the main thread, and makes
// a windowless context when it is first used without a window.
namespace gl {

enum class Depth { Ignore, Test, TestAndWrite };
enum class Cull { None, Back, Front };

struct State {
    // Shaders write premultiplied colour; with an alpha of 0 it is added to what is there.
    bool blend = false;
    Depth depth = Depth::Ignore;
    Cull cull = Cull::None;
};

struct Counters {
    int drawCalls = 0, triangles = 0;
};

void SetState(const State& state);
void SetViewport(int width, int height);
// Pixels from the bottom left; nothing switches clipping off.
void SetScissor(const std::optional<Rect>& area);
// Colour and depth.
void Clear(Color color);
// Waits until everything asked for so far has been drawn.
void Finish();
// Lets a software rasteriser's filling threads start on what has been asked for so far. Called before work that
// hands them little, it saves them waiting for the end of the frame.
void HandOver();
// Since the frame's drawing began.
Counters& FrameCounters();

} // namespace gl

} // namespace Reelmoor
