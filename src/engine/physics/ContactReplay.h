#pragma once

#include <btBulletCollisionCommon.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Reelmoor {

// A walker's contacts are cleared after every step, so the narrow phase makes them anew from the poses and shapes of
// the walker and of what it meets alone. Where all of those are as they were in one of the last two steps (a walker at
// rest may swing between two poses), it would make the same contacts again: they are kept from then and given back
// instead, which spares most of a step while the player stands still. What is rebuilt elsewhere does not matter.
class ContactReplay {
public:
    // Which build of its shapes an object is: a new one with every change to them, never given twice.
    using BuildOf = std::function<std::uint64_t(const btCollisionObject&)>;

    // Between the broadphase and the narrow phase: marks the walkers that meet the same things, by the same
    // pairs, as in a step recorded, all of them in the same poses and builds.
    void Choose(const std::vector<btCollisionObject*>& walkers, btOverlappingPairCache& pairs, btDispatcher& dispatcher,
                BuildOf buildOf);
    // After the narrow phase: gives the marked walkers the contacts recorded, and records the others'.
    void Finish(btDispatcher& dispatcher);
    // The narrow phase of a pair, which passes over marked walkers.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

private:
    struct Met {
        const btCollisionAlgorithm* algorithm;
        const btCollisionObject* object;
        std::uint64_t build;
        btTransform pose;
    };
    struct Contacts {
        btPersistentManifold* manifold;
        int count;
        std::array<btManifoldPoint, MANIFOLD_CACHE_SIZE> points;
    };
    struct Step {
        bool isTaken = false;
        std::uint64_t build = 0;
        btTransform pose;
        std::vector<Met> met;
        std::vector<Contacts> contacts;
    };
    struct Record {
        btCollisionObject* walker;
        std::array<Step, 2> steps;
        std::size_t older = 0;
        const Step* replayed = nullptr;
    };

    bool Repeats(const Step& step, const btCollisionObject& walker, btDispatcher& dispatcher) const;
    void Take(Step& step, const btCollisionObject& walker, btDispatcher& dispatcher) const;
    static bool IsMarked(const btCollisionObject& object);

    std::vector<Record> records, kept;
    btOverlappingPairCache* pairs = nullptr;
    BuildOf buildOf;
};

} // namespace Reelmoor
