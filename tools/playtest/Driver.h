#pragma once

#include "engine/base/Generator.h"
#include "engine/input/InputEvent.h"
#include "playtest/FrameMeter.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>

namespace Reelmoor {
class Runtime;
class SceneObject;
} // namespace Reelmoor

namespace Reelmoor::playtest {

// The player's hands and the passing of time. Whatever it does goes through the game's input queue, and
// runs the frames it needs to take effect. Pixels count from the bottom left, as the queue's do.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    Driver(Runtime& runtime, std::uint64_t seed, std::ostream& output);

    // These throw a ScriptError as soon as a callback of the game has failed.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // False when the time ran out first. No frame is run if the condition holds already.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    // Draws the game as it stands and waits for the picture.
    void Draw();
    // Frames follow the wall clock, as the real game's do: the first starts at once, as the game's first does once
    // its window is open, and each later one a sixtieth of a second after the last began.
    void SetRealTime(bool isOn)
    {
        lastFrame = isOn ? std::optional(WallClock::now()) : std::nullopt;
        isPaced = false;
    }

    bool draws = false;              // every frame
    std::optional<FrameMeter> meter; // times every frame while there is one

    // Where a finger reaches the control with that NAME, once it has been scrolled into view and given a
    // moment to slide in. Throws a ScriptError when it is hidden or covered.
    Vec2 Aim(std::string_view name);
    void Tap(std::string_view name) { Tap(Aim(name)); }
    void Tap(Vec2 pixel);
    // Both fingers land in one frame and lift in the next.
    void TapTogether(Vec2 first, Vec2 second);
    void Drag(Vec2 from, Vec2 by);
    // One finger stays down until Release; taps and drags meanwhile use another.
    void Press(Vec2 pixel);
    void Release();
    bool IsPressing() const { return held.has_value(); }

    // Held from the next frame on.
    void SetStick(Vec2 tilt);
    void PressKey(Key key);
    void Type(std::string text);

    // A catch opens its popups some seconds later. Whoever wants a clear screen waits for them first.
    void ExpectPopupsWithin(double seconds);
    void AwaitExpectedPopups();

    Runtime& Game() const { return runtime; }
    // The script's own chance, so that it does not disturb the game's.
    Generator& Chance() { return chance; }
    // For the lines that print JSON.
    std::ostream& Output() const { return output; }

private:
    using WallClock = std::chrono::steady_clock;

    double AwaitFrame();
    void Send(InputEvent event);
    int FreeFinger() const { return held ? 1 : 0; }

    Runtime& runtime;
    Generator chance;
    std::ostream& output;
    std::optional<Vec2> held;
    std::optional<WallClock::time_point> lastFrame; // only in real time
    bool isPaced = false;                           // once a frame has run in real time
    int framesUntilPopups = 0;
};

} // namespace Reelmoor::playtest
