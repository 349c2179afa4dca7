/*
 * Translates SDL's events into the engine's own and pushes them to Input. Mouse and touch both
 * become finger events, in pixels from the bottom left, and the copies SDL makes of one as the
 * other are dropped. Keys go through a table, and those not in it are ignored. Switching text
 * input on and off is a separate step, made before events are polled.
 */
#include "engine/input/SdlInput.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/TextEntry.h"

#include <SDL.h>

namespace Reelmoor {
namespace {

using enum FingerEvent::Kind;

// By place on the keyboard, so that WASD is a cross in every layout.
const std::map<SDL_Scancode, Key> Keys{
    {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_B, Key::B},           {SDL_SCANCODE_C, Key::C},
};

// Turns the vertical axis over: (0.25, 0.25) on a 1280 x 720 screen becomes (320, 540).
Vec2 ToPixels(Vec2 fractionFromTopLeft)
{
    return Vec2(fractionFromTopLeft.x, 1 - fractionFromTopLeft.y) * Screen::Size();
}

// On a dense display a window's units are not pixels.
Vec2 MousePixels(Uint32 windowId, int x, int y)
{
    // Dividing by the window's own size cancels its units: (160, 90) in a 640 x 360 window is a
    // quarter each way, whatever the pixel count. With no such window, units are taken as pixels.
    int width = Screen::Width(), height = Screen::Height();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &width, &height);
    return ToPixels(Vec2(x, y) / Vec2(width, height));
}

// Serves button and motion events, which share the fields used. Mouse events that SDL makes from
// touches are skipped, since PushFinger reports those.
void PushMouse(FingerEvent::Kind kind, const auto& mouse)
{
    if (mouse.which != SDL_TOUCH_MOUSEID)
        Input::Current().Push(FingerEvent{kind, 0, MousePixels(mouse.windowID, mouse.x, mouse.y)});
}

void PushFinger(FingerEvent::Kind kind, const SDL_TouchFingerEvent& finger)
{
    // The low 24 bits plus 1 run from 1 to 16777216, which fits an int and never meets the mouse's
    // 0.
    const int id = 1 + int(finger.fingerId & 0xFFFFFF);
    if (finger.touchId != SDL_MOUSE_TOUCHID)
        Input::Current().Push(FingerEvent{kind, id, ToPixels({finger.x, finger.y})});
}

void PushWheel(const SDL_MouseWheelEvent& wheel)
{
    // Takes the pointer's position from SDL's mouse state. `preciseY` keeps the fractions of a
    // notch that a touchpad sends.
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    Input::Current().Push(WheelEvent{MousePixels(wheel.windowID, x, y), wheel.preciseY});
}

} // namespace

void PushSdlEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            PushMouse(event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, event.button);
        break;
    // Sent with no button down as well; Input drops the moves of a finger that is not down.
    case SDL_MOUSEMOTION: PushMouse(Move, event.motion); break;
    case SDL_MOUSEWHEEL: PushWheel(event.wheel); break;
    case SDL_FINGERDOWN: PushFinger(Down, event.tfinger); break;
    case SDL_FINGERMOTION: PushFinger(Move, event.tfinger); break;
    case SDL_FINGERUP: PushFinger(Up, event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = Keys.find(event.key.keysym.scancode); key != Keys.end())
            Input::Current().Push(KeyEvent{key->second, event.type == SDL_KEYDOWN});
        break;
    case SDL_TEXTINPUT: Input::Current().Push(TextEvent{event.text.text}); break;
    default: break;
    }
}

void SyncSdlTextInput()
{
    // Calls SDL only when the wish and the state differ, since starting text input may bring up an
    // on-screen keyboard.
    const bool wanted = TextEntry::Current() != nullptr;
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace Reelmoor
