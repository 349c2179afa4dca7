#include "core/process/ProcessManager.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace Reelmoor {

void ProcessManager::LaunchProcess(std::shared_ptr<Process> process)
{
    processes.push_back(process);
    process->Start();
}

void ProcessManager::UpdateProcesses(float dt)
{
    for (std::size_t i = 0; i < processes.size(); ++i) {
        const std::shared_ptr<Process> process = processes[i];
        // One that was ended between passes must not get the chance to end differently.
        if (process->State() == ProcessState::STARTED)
            process->Update(dt);
        if (process->State() == ProcessState::CANCELLED)
            CancelProcess(process);
        else if (process->State() == ProcessState::TERMINATED)
            TerminateProcess(process);
    }
    UpdateProcessList();
}

void ProcessManager::PauseProcesses(bool isPause)
{
    for (const auto& process : std::vector(processes))
        if (process->State() == ProcessState::STARTED)
            process->Pause(isPause);
}

void ProcessManager::TerminateProcess(const std::shared_ptr<Process>& process)
{
    process->OnTerminate();
    process->InvokeTerminateCallback();
    // Either of those may have started it again, or cancelled it.
    if (process->State() != ProcessState::STARTED)
        toRemove.push_back(process);
    toStart.insert(toStart.end(), process->Attached().begin(), process->Attached().end());
}

void ProcessManager::UpdateProcessList()
{
    for (const auto& process : std::exchange(toRemove, {}))
        if (const auto entry = std::ranges::find(processes, process); entry != processes.end())
            processes.erase(entry);
    for (const auto& process : std::exchange(toStart, {}))
        LaunchProcess(process);
}

void ProcessRythmer::Update()
{
    // Held here, in case a process replaces the manager.
    if (const auto running = manager; running && useEngineTime)
        running->UpdateProcesses(Time::Delta());
}

} // namespace Reelmoor
