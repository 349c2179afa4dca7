#include "engine/render/gl/GlContext.h"

#include "engine/base/Failure.h"
#include "engine/device/Cores.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

namespace Reelmoor::gl {
namespace {

constexpr int SmoothSamples = 4;

// Plain values, so that they can still be read while static caches are destroyed.
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool onScreen = false;

void Close()
{
    if (context)
        SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window)
        SDL_DestroyWindow(std::exchange(window, nullptr));
}

bool TryOpen(const std::string& title, glm::ivec2 size, int samples)
{
    Close();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    // The driver starts its threads here.
    const device::ThreadsStartedAside aside;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context)
        glFrontFace(GL_CW);
    return context != nullptr;
}

[[noreturn]] void FailWithoutGl()
{
    throw StartupError(fmt::format("OpenGL ES 3.0 is not available ({}). Install libegl1, libgles2 and "
                                   "libgl1-mesa-dri, or the driver of your graphics card.",
                                   SDL_GetError()));
}

void Open(const std::string& title, glm::ivec2 size)
{
    if (!TryOpen(title, size, 0))
        FailWithoutGl();
    // Registered after the driver's own exit handlers, so it runs while the driver is still whole.
    std::atexit([] {
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    });
}

bool IsSoftwareRasteriser()
{
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* name) { return renderer.find(name) != renderer.npos; });
}

// Without a display SDL falls back on a driver that shows nothing, which is only right when it was asked for.
bool FellBackOnNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

void OpenWindow(const std::string& title, glm::ivec2 size)
{
    if (context)
        throw std::logic_error("the window must be opened before anything is drawn");
    // Through GLX a missing driver ends the process before it can be explained.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackOnNoDisplay())
        throw StartupError("There is no display to open a window on. Start the game from a desktop.");
    Open(title, size);
    // Only a context can tell whether there is a graphics card, and smoothing is chosen before there is one.
    if (!IsSoftwareRasteriser() && !TryOpen(title, size, SmoothSamples) && !TryOpen(title, size, 0))
        FailWithoutGl();
    onScreen = true;
}

void EnsureContext()
{
    if (context)
        return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so Ctrl+C must not become one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        FailWithoutGl();
    Open({}, {16, 16});
}

bool IsSoftware()
{
    EnsureContext();
    static const bool isSoftware = IsSoftwareRasteriser();
    return isSoftware;
}

bool HasContext()
{
    return context != nullptr;
}

SDL_Window* Window()
{
    return onScreen ? window : nullptr;
}

} // namespace Reelmoor::gl

#if __has_feature(address_sanitizer)
// Mesa keeps memory in its drivers' globals. Were they unloaded, the leak checker would take it for lost.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif
