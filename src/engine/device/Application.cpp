/*
 * Opens the game's window and runs the loop that drives the runtime. Each turn empties SDL's event
 * queue, runs one frame, shows it and sleeps until the next is due. Events go to the input queue,
 * and those about focus, visibility or quitting also change the runtime, whose flags steer the
 * loop. The window must be open before anything here measures the screen or sets an icon.
 */
#include "engine/device/Application.h"

#include "engine/base/ParseNumber.h"
#include "engine/device/Screen.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlContext.h"
#include "engine/storage/Assets.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace Reelmoor {
namespace {

using WallClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int SmallestSide = 64, LargestSide = 8192;
constexpr int IconSize = 128;

void SetIcon(const std::string& asset)
{
    // The surface only borrows the bitmap's pixels, so `icon` has to outlive it. SDL keeps a copy
    // of its own for the window, which is why the surface can be freed at once.
    Bitmap icon = Bitmap::LoadSvg(Assets::Path(asset), IconSize, IconSize);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), icon.Width(), icon.Height(), 32,
                                                              icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(gl::Window(), surface);
    SDL_FreeSurface(surface);
}

// Takes the drawable's size, in pixels, and not the window's, whose units differ on a dense
// display. If SDL cannot tell the density, `dpi` stays 0, which Screen passes on as unknown.
void MeasureScreen()
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(gl::Window(), &width, &height);
    Screen::SetSize(width, height);
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(gl::Window()), &dpi, nullptr, nullptr);
    Screen::SetDpi(dpi);
}

// Losing focus alone does not pause; only a window that is hidden or minimised does. A change of
// display is measured like a change of size, since the density may differ there.
void HandleWindowEvent(Runtime& runtime, Uint8 event)
{
    switch (event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: runtime.SetFocus(false); break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: runtime.SetPaused(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: runtime.SetPaused(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: MeasureScreen(); break;
    default: break;
    }
}

} // namespace

std::optional<glm::ivec2> ParseScreenSize(std::string_view text)
{
    // Text that is no number and a side out of range both become 0, so one test below refuses
    // either: "32x720" gives 0 and 720, hence nothing.
    const auto side = [](std::string_view digits) {
        const int value = ParseNumber<int>(digits).value_or(0);
        return value >= SmallestSide && value <= LargestSide ? value : 0;
    };
    const std::size_t cross = text.find('x');
    if (cross == text.npos)
        return std::nullopt;
    const glm::ivec2 size(side(text.substr(0, cross)), side(text.substr(cross + 1)));
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

Application::Application(Runtime& runtime, const WindowSettings& settings) : runtime(runtime)
{
    // Set before the window opens, as SDL reads the orientations while creating it. The second
    // hint lets the click that brings the window forward reach the game too.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    gl::OpenWindow(settings.title, settings.size);
    // Makes the driver agree with `verticalSync` from the start; Present only calls SDL again when
    // the runtime's wish differs from that member.
    SDL_GL_SetSwapInterval(verticalSync);
    // A window that starts smaller than 480 x 270 keeps its own size as the minimum, so the limit
    // never exceeds the size asked for.
    SDL_SetWindowMinimumSize(gl::Window(), std::min(settings.size.x, 480), std::min(settings.size.y, 270));
    if (!settings.icon.empty())
        SetIcon(settings.icon);
    MeasureScreen();
    Graphics::Current();
}

void Application::Run()
{
    // Only now, so that a game that cannot start flashes no window.
    SDL_ShowWindow(gl::Window());
    auto lastFrame = WallClock::now(), due = lastFrame;
    // Events are pumped before the test, so a request to quit ends the loop without one more
    // frame.
    for (PumpEvents(); !runtime.HasQuit(); PumpEvents()) {
        if (runtime.IsPaused()) {
            // Waits without taking the event, which stays queued for PumpEvents. Both times are
            // then reset, or the whole pause would count as one long frame.
            SDL_WaitEvent(nullptr);
            lastFrame = due = WallClock::now();
            continue;
        }
        const auto now = WallClock::now();
        runtime.RunFrame(Duration(now - std::exchange(lastFrame, now)).count(), true);
        Present();
        // Counted from when the last frame was due, so oversleeping does not add up; a late frame is not made up for.
        const Duration period(runtime.targetFrameRate > 0 ? 1.0 / runtime.targetFrameRate : 0);
        // At 60 frames a second, a frame due at 100 ms that woke at 101 is followed by one due at
        // 116.7, not 117.7. If the work lasts until 130, the next is due at 130. With no target
        // rate the period is 0 and the sleep ends at once.
        due = std::max(due + std::chrono::duration_cast<WallClock::duration>(period), WallClock::now());
        std::this_thread::sleep_until(due);
    }
}

void Application::PumpEvents()
{
    SyncSdlTextInput();
    for (SDL_Event event; !runtime.HasQuit() && SDL_PollEvent(&event);) {
        PushSdlEvent(event);
        switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: runtime.Quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: runtime.SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: runtime.SetPaused(false); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(runtime, event.window.event); break;
        default: break;
        }
    }
}

void Application::Present()
{
    if (std::exchange(verticalSync, runtime.verticalSync) != runtime.verticalSync)
        SDL_GL_SetSwapInterval(verticalSync);
    SDL_GL_SwapWindow(gl::Window());
}

} // namespace Reelmoor
