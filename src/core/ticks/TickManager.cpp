/*
 * Keeps the tickables and calls them group by group each frame and physics step. The manager's own
 * map holds everyone registered, while each Pass holds those that still take its kind of tick.
 * Skipping touches a Pass alone, so the map can later tell Restore the lost place.
 */
#include "core/ticks/TickManager.h"

#include "engine/base/Failure.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Reelmoor {

// Repeats are not caught: one added twice is called twice a pass.
void TickManager::AddTickable(ITickable& tickable)
{
    const int id = tickable.GetId();
    auto& group = groups[id];
    group.push_back(&tickable);
    tickable.SetListIndex(int(group.size()) - 1);
    updates.Add(tickable, id);
    fixedUpdates.Add(tickable, id);
}

void TickManager::RemoveTickable(ITickable& tickable)
{
    // The id must still be the one it was added with, or nothing is found.
    if (const auto group = groups.find(tickable.GetId()); group != groups.end())
        if (const auto member = std::ranges::find(group->second, &tickable); member != group->second.end())
            group->second.erase(member);
    updates.Remove(tickable);
    fixedUpdates.Remove(tickable);
}

void TickManager::ResumeUpdates(ITickable& tickable)
{
    if (const auto group = groups.find(tickable.GetId()); group != groups.end())
        updates.Restore(tickable, group->second);
}

void TickManager::Update()
{
    updates.Run(&ITickable::OnTickableUpdated, Time::Delta());
}

void TickManager::FixedUpdate()
{
    fixedUpdates.Run(&ITickable::OnTickableFixedUpdated, Time::FixedDelta);
}

void TickManager::Pass::Add(ITickable& tickable, int group)
{
    // Map values keep their address as others are added, and no group is erased, so the pointers
    // in order hold.
    const auto [members, isNew] = groups.try_emplace(group);
    if (isNew)
        order.push_back(&members->second);
    members->second.push_back(&tickable);
}

void TickManager::Pass::Remove(ITickable& tickable)
{
    const auto group = groups.find(tickable.GetId());
    if (group == groups.end())
        return;
    auto& members = group->second;
    const auto member = std::ranges::find(members, &tickable);
    if (member == members.end())
        return;
    // With A, B and C, nextIndex is 2 while B runs. Removing A lowers it to 1, where C now stands;
    // otherwise C would be skipped.
    if (&members == runningGroup && std::size_t(member - members.begin()) < nextIndex)
        --nextIndex;
    members.erase(member);
}

void TickManager::Pass::Restore(ITickable& tickable, const std::vector<ITickable*>& registered)
{
    const auto mine = std::ranges::find(registered, &tickable);
    const auto group = groups.find(tickable.GetId());
    if (mine == registered.end() || group == groups.end())
        return;
    auto& members = group->second;
    if (std::ranges::find(members, &tickable) != members.end())
        return;
    // The pass holds the registered ones in the same order, less those that skip it.
    std::size_t place = 0;
    // With A, B, C and D registered and A and D here, restoring C passes A, finds no B and stops
    // at place 1, ahead of D.
    for (auto earlier = registered.begin(); earlier != mine && place < members.size(); ++earlier)
        if (*earlier == members[place])
            ++place;
    members.insert(members.begin() + std::ptrdiff_t(place), &tickable);
    if (&members == runningGroup && place < nextIndex)
        ++nextIndex;
}

void TickManager::Pass::Run(void (ITickable::*tick)(float), float dt)
{
    for (std::size_t group = 0; group < order.size(); ++group) {
        runningGroup = order[group];
        // The index moves on before the call, so it stays right when a tickable removes itself.
        for (nextIndex = 0; nextIndex < runningGroup->size();)
            Failures::Guard([&] { ((*runningGroup)[nextIndex++]->*tick)(dt); });
    }
    runningGroup = nullptr;
}

} // namespace Reelmoor
