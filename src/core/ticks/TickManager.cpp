#include "core/ticks/TickManager.h"

#include "engine/base/Failure.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Reelmoor {

void TickManager::AddTickable(ITickable& tickable)
{
    const auto [group, isNew] = groups.try_emplace(tickable.GetId());
    if (isNew)
        keyList.push_back(group->first);
    group->second.push_back(&tickable);
    tickable.SetListIndex(int(group->second.size()) - 1);
}

void TickManager::RemoveTickable(ITickable& tickable)
{
    const auto group = groups.find(tickable.GetId());
    if (group == groups.end())
        return;
    auto& members = group->second;
    const auto member = std::ranges::find(members, &tickable);
    if (member == members.end())
        return;
    if (&members == runningGroup && std::size_t(member - members.begin()) < nextIndex)
        --nextIndex;
    members.erase(member);
}

void TickManager::Update()
{
    RunPass(&ITickable::OnTickableUpdated, Time::Delta());
}

void TickManager::FixedUpdate()
{
    RunPass(&ITickable::OnTickableFixedUpdated, Time::FixedDelta);
}

void TickManager::RunPass(void (ITickable::*tick)(float), float dt)
{
    for (std::size_t key = 0; key < keyList.size(); ++key) {
        runningGroup = &groups[keyList[key]];
        for (nextIndex = 0; nextIndex < runningGroup->size();)
            Failures::Guard([&] { ((*runningGroup)[nextIndex++]->*tick)(dt); });
    }
    runningGroup = nullptr;
}

} // namespace Reelmoor
