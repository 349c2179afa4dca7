#pragma once

#include "engine/base/Log.h"
#include "engine/base/Signal.h"

#include <memory>
#include <vector>

namespace Reelmoor {

enum class ProcessState { CREATED, STARTED, TERMINATED, CANCELLED };

// A task that a ProcessManager advances until it terminates or is cancelled.
class Process {
public:
    virtual ~Process() = default;

    virtual void Update(float dt) = 0;
    virtual void Pause(bool isPause) = 0;
    virtual void OnBegin() = 0;
    virtual void OnTerminate() = 0;

    void Start()
    {
        state = ProcessState::STARTED;
        OnBegin();
    }

    void Terminate() { state = ProcessState::TERMINATED; }

    // Ends it without OnTerminate, the callback or its follow-ups.
    void Cancel()
    {
        Log::Info("count down Cancel");
        state = ProcessState::CANCELLED;
    }

    ProcessState State() const { return state; }
    void InvokeTerminateCallback() const { TerminateCallback(); }

    // A follow-up, launched when this one terminates.
    void Attach(std::shared_ptr<Process> process) { attached.push_back(std::move(process)); }
    const std::vector<std::shared_ptr<Process>>& Attached() const { return attached; }

    Signal<> TerminateCallback;

protected:
    void DropAttached() { attached.clear(); }

private:
    ProcessState state = ProcessState::CREATED;
    std::vector<std::shared_ptr<Process>> attached;
};

} // namespace Reelmoor
