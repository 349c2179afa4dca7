/*
 * Finds or composes the mesh for a look at one of two levels of detail. Get tries the meshes still
 * worn, then those made ahead, and composes on the calling thread when both miss. MakeAhead fills
 * the second store, and Run closes it for good.
 */
#include "art/characters/PersonMeshes.h"

#include "art/characters/PersonMesh.h"
#include "engine/time/Time.h"

namespace Reelmoor {
namespace {

std::shared_ptr<const Mesh> Compose(const Look& look, bool isDistant)
{
    return Mesh::MakeForDrawing(std::array{isDistant ? BuildDistantPersonMesh(look) : BuildPersonMesh(look)}).front();
}

} // namespace

// The worn map and firstWorn have no lock, so Get has to stay on the thread that calls Run.
std::shared_ptr<const Mesh> PersonMeshes::Get(const Look& look, bool isDistant)
{
    firstWorn = firstWorn.value_or(Time::RealNow());
    std::erase_if(worn, [](const auto& entry) { return entry.second.expired(); });
    const Key key{look, isDistant};
    auto& shared = worn[key];
    if (auto mesh = shared.lock())
        return mesh;
    std::shared_ptr<const Mesh> mesh;
    {
        const std::scoped_lock lock(aheadMutex);
        if (const auto found = ahead.find(key); found != ahead.end())
            mesh = found->second;
    }
    if (!mesh)
        mesh = Compose(look, isDistant);
    shared = mesh;
    return mesh;
}

void PersonMeshes::MakeAhead(const Look& look, bool isDistant)
{
    const Key key{look, isDistant};
    {
        const std::scoped_lock lock(aheadMutex);
        if (isDoneAhead || ahead.contains(key))
            return;
    }
    // Composed outside the lock, so that Get need not wait for it. Two threads may compose the
    // same key, and the first to arrive is kept. The flag is tested again because Run may have
    // closed the store meanwhile.
    auto mesh = Compose(look, isDistant);
    const std::scoped_lock lock(aheadMutex);
    if (!isDoneAhead)
        ahead.try_emplace(key, std::move(mesh));
}

// Time enough for the first view to take what it shows, and for the player's own outfit to go on.
void PersonMeshes::Run(Phase phase)
{
    constexpr double keptSeconds = 3;
    // Only this thread writes the flag.
    if (phase != Phase::Destruction || isDoneAhead || !firstWorn || Time::RealNow() < *firstWorn + keptSeconds)
        return;
    const std::scoped_lock lock(aheadMutex);
    isDoneAhead = true;
    ahead.clear();
}

} // namespace Reelmoor
