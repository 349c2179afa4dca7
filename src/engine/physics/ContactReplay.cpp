/*
 * Spares the narrow phase for walkers that stand as they did in a recorded step. Choose runs first
 * and looks for such a step among the two held for each walker; a match sets the walker's user
 * index, which makes NearCallback pass over its pairs. Finish then writes the recorded points back
 * into the manifolds, or records the fresh ones over the older step. The raw pointers in a record
 * are compared with Bullet's live ones before Finish writes through them.
 */
#include "engine/physics/ContactReplay.h"

#include "engine/physics/BulletMath.h"

#include <algorithm>

namespace Reelmoor {
namespace {

// Kept in the walker's user index, where the near callback finds it without a look-up. Bullet leaves it at -1.
constexpr int Marked = 1, Unmarked = -1;

// btCollisionWorld stores the object itself as its proxy's client object, so the cast holds.
const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy)
{
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

// Null where the walker is on neither side, which the loops below use to skip the pair.
const btCollisionObject* OtherIn(const btBroadphasePair& pair, const btCollisionObject& walker)
{
    if (&ObjectOf(*pair.m_pProxy0) == &walker)
        return &ObjectOf(*pair.m_pProxy1);
    return &ObjectOf(*pair.m_pProxy1) == &walker ? &ObjectOf(*pair.m_pProxy0) : nullptr;
}

bool Touches(const btPersistentManifold& manifold, const btCollisionObject& walker)
{
    return manifold.getBody0() == &walker || manifold.getBody1() == &walker;
}

} // namespace

// Keeps the pair cache and buildOf beyond the call, since Take reads both when Finish runs.
void ContactReplay::Choose(const std::vector<btCollisionObject*>& walkers, btOverlappingPairCache& pairCache,
                           btDispatcher& dispatcher, BuildOf builds)
{
    pairs = &pairCache;
    buildOf = std::move(builds);
    // A walker that has gone keeps no record, or another might be taken for it.
    kept.clear();
    for (btCollisionObject* walker : walkers) {
        // A walker seen for the first time gets two steps not yet taken, which Repeats refuses, so
        // its contacts are made as usual.
        const auto record = std::ranges::find(records, walker, &Record::walker);
        kept.push_back(record != records.end() ? std::move(*record) : Record{walker});
    }
    records.swap(kept);
    // Done after the swap, because replayed points into the record's own steps: the records must
    // stay where they are until Finish.
    for (Record& record : records) {
        const auto repeated = std::ranges::find_if(
            record.steps, [&](const Step& step) { return Repeats(step, *record.walker, dispatcher); });
        record.replayed = repeated != record.steps.end() ? &*repeated : nullptr;
        if (record.replayed)
            record.walker->setUserIndex(Marked);
    }
}

void ContactReplay::Finish(btDispatcher& dispatcher)
{
    for (Record& record : records) {
        // The first pose goes into steps[0] and turns older to 1, the second goes into steps[1]
        // and turns it back to 0. A walker that swings between those two then matches one or the
        // other, and neither is overwritten.
        if (!record.replayed) {
            Take(record.steps[record.older], *record.walker, dispatcher);
            record.older = 1 - record.older;
            continue;
        }
        // Without this the walker's pairs would still be passed over in the next step, even after
        // it had moved.
        record.walker->setUserIndex(Unmarked);
        for (const auto& [manifold, count, points] : record.replayed->contacts) {
            // The count goes first, as Bullet asserts that a point's index lies below it.
            manifold->setNumContacts(count);
            for (int index = 0; index < count; ++index)
                manifold->getContactPoint(index) = points[std::size_t(index)];
        }
    }
}

void ContactReplay::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                 const btDispatcherInfo& info)
{
    if (!IsMarked(ObjectOf(*pair.m_pProxy0)) && !IsMarked(ObjectOf(*pair.m_pProxy1)))
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool ContactReplay::IsMarked(const btCollisionObject& object)
{
    return object.getUserIndex() == Marked;
}

// The cheap tests of the walker itself come first, then its pairs, then its manifolds.
bool ContactReplay::Repeats(const Step& step, const btCollisionObject& walker, btDispatcher& dispatcher) const
{
    if (!step.isTaken || step.build != buildOf(walker) || !SameBits(step.pose, walker.getWorldTransform()))
        return false;

    // The same pairs, in the same order, each with the algorithm that it had, and so with its manifolds.
    std::size_t index = 0;
    const btBroadphasePairArray& all = pairs->getOverlappingPairArray();
    for (int pair = 0; pair < all.size(); ++pair) {
        const btCollisionObject* other = OtherIn(all[pair], walker);
        if (!other)
            continue;
        // One pair more than recorded, such as a fourth where three were met. The test after the
        // loop catches one fewer.
        if (index == step.met.size())
            return false;
        const Met& met = step.met[index++];
        if (met.algorithm != all[pair].m_algorithm || met.object != other || met.build != buildOf(*other) ||
            !SameBits(met.pose, other->getWorldTransform()))
            return false;
    }
    if (index != step.met.size())
        return false;

    // Cleared since, as the walker's contacts are after every step, or the narrow phase would have built on them.
    std::size_t found = 0;
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        if (!Touches(manifold, walker))
            continue;
        if (manifold.getNumContacts() != 0 ||
            std::ranges::find(step.contacts, &manifold, &Contacts::manifold) == step.contacts.end())
            return false;
        ++found;
    }
    // Each live manifold was found among the recorded ones, so equal counts mean that none of
    // those has gone, and Finish has no stale pointer to write to.
    return found == step.contacts.size();
}

void ContactReplay::Take(Step& step, const btCollisionObject& walker, btDispatcher& dispatcher) const
{
    step.isTaken = true;
    step.build = buildOf(walker);
    step.pose = walker.getWorldTransform();
    step.met.clear();
    // Goes through the cache in the order that Repeats will, since that compares entry by entry.
    const btBroadphasePairArray& all = pairs->getOverlappingPairArray();
    for (int pair = 0; pair < all.size(); ++pair)
        if (const btCollisionObject* other = OtherIn(all[pair], walker))
            step.met.push_back({all[pair].m_algorithm, other, buildOf(*other), other->getWorldTransform()});
    step.contacts.clear();
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index)
        if (btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index); Touches(manifold, walker)) {
            // Points past the count are not filled in, and Finish does not read them.
            Contacts& contacts = step.contacts.emplace_back(&manifold, manifold.getNumContacts());
            for (int point = 0; point < contacts.count; ++point)
                contacts.points[std::size_t(point)] = manifold.getContactPoint(point);
        }
}

} // namespace Reelmoor
