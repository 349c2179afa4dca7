#pragma once

#include "core/process/Process.h"

#include <cstdint>

namespace Reelmoor {

// Counts down once a second, at most once an update. On resuming it silently catches up with the calendar.
class CountDownProcess : public Process {
public:
    explicit CountDownProcess(int startNumber = 0, int endNumber = 0) : startNumber(startNumber), endNumber(endNumber)
    {
    }

    void SetInfo(int start, int end);
    int Current() const { return current; }

    void Update(float dt) override;
    void Pause(bool isPause) override;
    void OnBegin() override;
    void OnTerminate() override { current = endNumber; }

    Signal<int> TimeUpdateCallback;

protected:
    virtual void TimedUpdate() { TimeUpdateCallback(current); }

private:
    int startNumber, endNumber, current = 0;
    float timer = 0;
    std::int64_t startPauseTime = 0; // 0 when none is recorded
};

// A countdown that never catches up. Only on iOS, where updates go on in the background, does a pause stop it.
class CountDownProcessPause : public CountDownProcess {
public:
    using CountDownProcess::CountDownProcess;

    void Update(float dt) override;
    void Pause(bool value) override { isPause = value; }

private:
    bool isPause = false;
};

} // namespace Reelmoor
