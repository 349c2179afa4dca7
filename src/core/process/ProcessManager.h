#pragma once

#include "core/process/Process.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

// Holds processes while they run. One launched during a pass is updated in that pass;
// follow-ups begin at its end.
class ProcessManager {
public:
    void LaunchProcess(std::shared_ptr<Process> process);
    void UpdateProcesses(float dt);
    void PauseProcesses(bool isPause);
    std::size_t Count() const { return processes.size(); }

private:
    void TerminateProcess(const std::shared_ptr<Process>& process);
    void CancelProcess(const std::shared_ptr<Process>& process) { toRemove.push_back(process); }
    void UpdateProcessList();

    std::vector<std::shared_ptr<Process>> processes, toRemove, toStart;
};

// Drives a manager with game time.
class ProcessRythmer : public Component {
public:
    ProcessManager& Manager() { return *manager; }
    void SetManager(std::shared_ptr<ProcessManager> value) { manager = std::move(value); }

    bool useEngineTime = true;

private:
    void Update() override;

    std::shared_ptr<ProcessManager> manager = std::make_shared<ProcessManager>();
};

} // namespace Reelmoor
