#pragma once

#include "core/singleton/Singleton.h"
#include "core/ticks/ITickable.h"

#include <map>
#include <vector>

namespace Reelmoor {

// Calls the tickables group by group, each in the order of registration. One registered during a pass is
// called in that pass; one removed during it is not called after that, and nobody else is skipped.
class TickManager : public Singleton<TickManager> {
public:
    static constexpr SingletonAttribute Attribute{"UpdateManager", true};

    void Init() override {}
    int ExecutionOrder() const override { return -4997; }

    // It must be removed before it is destroyed.
    void AddTickable(ITickable& tickable);
    void RemoveTickable(ITickable& tickable);
    const std::map<int, std::vector<ITickable*>>& TickableDict() const { return groups; }

private:
    void Update() override;
    void FixedUpdate() override;
    void RunPass(void (ITickable::*tick)(float), float dt);

    std::vector<int> keyList;
    std::map<int, std::vector<ITickable*>> groups;
    // Where the running pass stands.
    const std::vector<ITickable*>* runningGroup = nullptr;
    std::size_t nextIndex = 0;
};

} // namespace Reelmoor
