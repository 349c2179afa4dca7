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
    // For one whose tick of that kind does nothing: it is not called with it again until it is added anew.
    void SkipUpdates(ITickable& tickable) { updates.Remove(tickable); }
    void SkipFixedUpdates(ITickable& tickable) { fixedUpdates.Remove(tickable); }
    // For one that skipped its frame ticks while it had nothing to do: it takes them again in the place it had,
    // and in the running pass if its turn is still to come, as though it had never left. One that is not
    // registered, or that takes them still, is left as it is.
    void ResumeUpdates(ITickable& tickable);
    const std::map<int, std::vector<ITickable*>>& TickableDict() const { return groups; }

private:
    // The tickables that one kind of tick is for.
    struct Pass {
        void Add(ITickable& tickable, int group);
        void Remove(ITickable& tickable);
        // Puts it back among the others as they stand in `registered`, the whole group in registration order.
        void Restore(ITickable& tickable, const std::vector<ITickable*>& registered);
        void Run(void (ITickable::*tick)(float), float dt);

        std::map<int, std::vector<ITickable*>> groups;
        // The groups in the order of their first registration, held directly so that a pass looks none up.
        std::vector<std::vector<ITickable*>*> order;
        // Where the running pass stands.
        const std::vector<ITickable*>* runningGroup = nullptr;
        std::size_t nextIndex = 0;
    };

    void Update() override;
    void FixedUpdate() override;

    std::map<int, std::vector<ITickable*>> groups;
    Pass updates, fixedUpdates;
};

} // namespace Reelmoor
