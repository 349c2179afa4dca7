/*
 * Plays the game by queueing input events and running the frames in which they take effect. Timed
 * waits, taps, drags and keys all come down to RunFrames, which steps the runtime, draws and times
 * the frame if asked, and turns a failed callback into a ScriptError. Aim waits until a named
 * control can really be touched. A finger held by Press keeps number 0, and other touches then use
 * number 1.
 */
#include "playtest/Driver.h"

#include "engine/base/Failure.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Names.h"
#include "playtest/Script.h"

#include <thread>

namespace Reelmoor::playtest {
namespace {

int FramesIn(double seconds)
{
    constexpr double longest = 1e9;
    // The limit is applied before the cast, as a double too large for an int has no defined
    // conversion. A quarter of a second gives 15 frames.
    return int(std::min(std::round(seconds / Driver::FrameSeconds), longest));
}

// Why a finger at its centre would not reach it; empty when it would.
std::string Hindrance(const SceneObject* control)
{
    if (!control)
        return "does not exist";
    const auto* rectangle = control->Find<RectTransform>();
    if (!rectangle)
        return "is not on the canvas";
    // Scrolling comes first, or a row outside its list's view would be reported as hidden.
    canvas::ScrollIntoView(*control);
    if (!canvas::IsVisible(*control))
        return "is hidden";
    const SceneObject* taker = canvas::TouchTargetAt(rectangle->ScreenRect().Center());
    if (!taker)
        return "takes no touches";
    // The touch may land on a part of the control or on a parent that takes touches for it;
    // anything else is in the way.
    if (!taker->IsWithin(*control) && !control->IsWithin(*taker))
        return "is covered by " + taker->Path();
    const auto listeners = PointerListenersOf(*control);
    if (!listeners.empty() && std::ranges::none_of(listeners, &IPointerListener::IsInteractable))
        return "takes no touches yet";
    return {};
}

} // namespace

// The flipped seed keeps these draws apart from those of a generator given the same seed as it
// stands.
Driver::Driver(Runtime& runtime, std::uint64_t seed, std::ostream& output)
    : runtime(runtime), chance(~seed), output(output)
{
}

void Driver::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        // The wait for the frame happens while this lambda is made, so the meter does not count it
        // as work.
        const auto work = [this, seconds = AwaitFrame()] { runtime.RunFrame(seconds); };
        // Drawn apart from the frame, so that the two can be timed apart.
        const std::function<void()> draw = draws ? std::function([this] { Draw(); }) : nullptr;
        if (meter) {
            meter->Time(work, draw);
        } else {
            work();
            if (draw)
                draw();
        }
        framesUntilPopups = std::max(framesUntilPopups - 1, 0);
        if (Failures::Count() > 0)
            throw ScriptError("a callback failed: " + Failures::First());
    }
}

// Gives the length of the frame.
double Driver::AwaitFrame()
{
    using Duration = std::chrono::duration<double>;
    if (!lastFrame)
        return FrameSeconds;
    // The first paced frame does not sleep. If a later one is overdue, the sleep returns at once
    // and the game is told the true length, such as 0.04 s after a slow frame.
    if (std::exchange(isPaced, true))
        std::this_thread::sleep_until(*lastFrame + Duration(FrameSeconds));
    const auto now = WallClock::now();
    return Duration(now - std::exchange(*lastFrame, now)).count();
}

void Driver::Draw()
{
    Graphics::Current().Run(Phase::Draw);
    gl::Finish();
}

void Driver::RunSeconds(double seconds)
{
    RunFrames(FramesIn(seconds));
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before each frame and once more after the last, so zero seconds
    // still tests it once.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        RunFrames();
    }
    return true;
}

Vec2 Driver::Aim(std::string_view name)
{
    constexpr double showAnimation = 0.75;
    const SceneObject* control = nullptr;
    // The control is looked up again on each try, since it may appear or be replaced meanwhile.
    // After 45 frames the message is built from a search by name, which can tell a hidden control
    // from a missing one.
    if (!RunUntil([&] { return Hindrance(control = FindActive(name)).empty(); }, showAnimation))
        throw ScriptError(fmt::format("{} {}", name, Hindrance(FindNamed(name))));
    return control->Get<RectTransform>().ScreenRect().Center();
}

void Driver::Tap(Vec2 pixel)
{
    Send(FingerEvent{FingerEvent::Kind::Down, FreeFinger(), pixel});
    Send(FingerEvent{FingerEvent::Kind::Up, FreeFinger(), pixel});
}

void Driver::TapTogether(Vec2 first, Vec2 second)
{
    for (const auto kind : {FingerEvent::Kind::Down, FingerEvent::Kind::Up}) {
        // Only queued: the second finger's Send runs the one frame that both share.
        Input::Current().Push(FingerEvent{kind, FreeFinger(), first});
        Send(FingerEvent{kind, FreeFinger() + 1, second});
    }
}

void Driver::Drag(Vec2 from, Vec2 by)
{
    constexpr int steps = 15;
    // A drag takes 17 frames: one down, 15 moves and one up.
    Send(FingerEvent{FingerEvent::Kind::Down, FreeFinger(), from});
    for (int step = 1; step <= steps; ++step)
        Send(FingerEvent{FingerEvent::Kind::Move, FreeFinger(), from + by * (float(step) / steps)});
    Send(FingerEvent{FingerEvent::Kind::Up, FreeFinger(), from + by});
}

void Driver::Press(Vec2 pixel)
{
    Release();
    held = pixel;
    Send(FingerEvent{FingerEvent::Kind::Down, 0, pixel});
}

void Driver::Release()
{
    // The held finger is cleared before its lift is sent, so a second Release does nothing.
    if (const auto pixel = std::exchange(held, std::nullopt))
        Send(FingerEvent{FingerEvent::Kind::Up, 0, *pixel});
}

void Driver::SetStick(Vec2 tilt)
{
    Input::Current().Push(StickEvent{tilt});
}

void Driver::PressKey(Key key)
{
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

void Driver::Type(std::string text)
{
    // The old text starts selected, so either replaces it.
    if (text.empty())
        PressKey(Key::Backspace);
    else
        Send(TextEvent{std::move(text)});
    PressKey(Key::Enter);
}

void Driver::ExpectPopupsWithin(double seconds)
{
    framesUntilPopups = std::max(framesUntilPopups, FramesIn(seconds));
}

void Driver::AwaitExpectedPopups()
{
    // The count is passed by value, so it holds still while each frame lowers the counter.
    RunFrames(framesUntilPopups);
}

void Driver::Send(InputEvent event)
{
    Input::Current().Push(std::move(event));
    RunFrames();
}

} // namespace Reelmoor::playtest
