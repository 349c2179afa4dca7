/*
 * Turns the engine's small state values into OpenGL ES calls. The setters and Clear first make
 * sure there is a context, while Finish and HandOver do nothing without one, as nothing can be
 * waiting then.
 */
#include "engine/render/gl/Gl.h"

#include "engine/render/gl/GlContext.h"

#include <GLES3/gl3.h>

namespace Reelmoor::gl {
namespace {

void Switch(GLenum capability, bool on)
{
    EnsureContext();
    (on ? glEnable : glDisable)(capability);
}

} // namespace

void SetState(const State& state)
{
    Switch(GL_BLEND, state.blend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, state.depth != Depth::Ignore);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depth == Depth::TestAndWrite);
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void SetViewport(int width, int height)
{
    EnsureContext();
    glViewport(0, 0, width, height);
}

void SetScissor(const std::optional<Rect>& area)
{
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (!area)
        return;
    // Both corners are rounded before the size is taken, so areas that share an edge meet exactly:
    // 0.4 to 10.6 starts at 0 and is 11 wide. An inverted area becomes size 0, as GL rejects
    // negative sizes.
    const glm::ivec2 corner = glm::round(area->min), size = glm::max(glm::ivec2(glm::round(area->max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Clear(Color color)
{
    EnsureContext();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // glClear obeys the depth mask, which SetState may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Finish()
{
    if (HasContext())
        glFinish();
}

void HandOver()
{
    if (HasContext() && IsSoftware())
        glFlush();
}

Counters& FrameCounters()
{
    static Counters counters;
    return counters;
}

} // namespace Reelmoor::gl
