#pragma once

#include "core/process/Process.h"
#include "engine/math/Math.h"

namespace Reelmoor {

// Runs for a fixed time, counted from its construction.
class TimedProcess : public Process {
public:
    explicit TimedProcess(float duration = 0) : duration(duration) {}

    float T() const { return t; }
    // 1 for a process that takes no time.
    float TimePortion() const { return duration > 0 ? t / duration : 1; }

    void Update(float dt) override
    {
        t += dt;
        if (t >= duration)
            Terminate();
        else
            TimeUpdated();
    }

    void Pause(bool) override {}
    void OnBegin() override {}

    void OnTerminate() override
    {
        t = duration;
        TimeUpdated();
    }

protected:
    virtual void TimeUpdated() {}

    float t = 0, duration;
};

class InterpolateProcess : public TimedProcess {
public:
    InterpolateProcess(float duration, float startValue, float endValue)
        : TimedProcess(duration), startValue(startValue), difference(endValue - startValue)
    {
    }

    float CurrentValue() const { return startValue + difference * TimePortion(); }

private:
    float startValue, difference;
};

// A timed process that can be set up again, waits out a delay first and ends with an action.
class DelayedProcess : public TimedProcess {
public:
    virtual void Reset() { t = 0; }

    void Update(float dt) override
    {
        if (!isDelaying)
            return TimedProcess::Update(dt);
        t += dt;
        if (t >= delay) {
            t = 0;
            isDelaying = false;
        }
    }

    void OnBegin() override { t = 0; }

    void OnTerminate() override
    {
        TimedProcess::OnTerminate();
        onCompletedAction();
    }

protected:
    // Also drops the follow-ups.
    void SetTiming(float seconds, float delaySeconds, Action onCompleted)
    {
        duration = seconds;
        delay = delaySeconds;
        isDelaying = delay > 0;
        onCompletedAction = std::move(onCompleted);
        DropAttached();
    }

private:
    float delay = 0;
    bool isDelaying = false;
    Action onCompletedAction;
};

} // namespace Reelmoor
