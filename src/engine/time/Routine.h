#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Reelmoor {

class RoutineTask;

// What a routine can wait for. Every wait lasts at least until the next frame, except EndOfFrame,
// which ends in this one, and an Until whose condition already holds.
struct Wait {
    enum class Kind { Frame, GameSeconds, RealSeconds, EndOfFrame, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame()
{
    return {};
}

inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

// Game time: it stands still while the time scale is 0.
inline Wait Seconds(float seconds)
{
    return {Wait::Kind::GameSeconds, seconds};
}

inline Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}

inline Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

// A coroutine that is a member function of a component. Component::StartRoutine runs it; another routine
// can co_await it. Take parameters by value, and never make a capturing lambda a routine: references
// and captures do not live as long as the coroutine does.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

private:
    friend class RoutineTask;

    struct WaitAwaiter {
        Wait wait;

        bool await_ready() const { return wait.condition && wait.condition(); }
        void await_suspend(Frame waiting);
        void await_resume() const {}
    };

    struct CallAwaiter {
        Frame callee;

        bool await_ready() const { return false; }
        Frame await_suspend(Frame caller) const;
        void await_resume() const;
    };

    struct ReturnAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;

public:
    struct promise_type {
        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitAwaiter await_transform(Wait wait) const { return {std::move(wait)}; }
        CallAwaiter await_transform(Routine&& callee) const { return {callee.frame}; }
    };
};

// A started routine. An empty or finished one is simply not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> task) : task(task) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RoutineTask> task;
};

} // namespace Reelmoor
