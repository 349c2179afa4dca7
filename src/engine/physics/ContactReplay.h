#pragma once

#include <btBulletCollisionCommon.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Reelmoor {

// A walker's contacts are cleared after every step, so the narrow phase makes them anew from the poses of the walker
// and of what it meets alone. Where all of those are as they were in one of the last two steps (a walker at rest may
// swing between two poses), it would make the same contacts again: they are kept from then and given back instead,
// which spares most of a step while the player stands still.
class ContactReplay {
public:
    // Between the broadphase and the narrow phase: marks the walkers that meet the same things, by the same
    // pairs, as in a step recorded, all of them in the same poses, with nothing rebuilt since (`changes` counts that).
    void Choose(const std::vector<btCollisionObject*>& walkers, btOverlappingPairCache& pairs, btDispatcher& dispatcher,
                std::uint64_t changes);
    // After the narrow phase: gives the marked walkers the contacts recorded, and records the others'.
    void Finish(btDispatcher& dispatcher);
    // The narrow phase of a pair, which passes over marked walkers.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

private:
    struct Met {
        const btCollisionAlgorithm* algorithm;
        const btCollisionObject* object;
        btTransform pose;
    };
    struct Contacts {
        btPersistentManifold* manifold;
        int count;
        std::array<btManifoldPoint, MANIFOLD_CACHE_SIZE> points;
    };
    struct Step {
        bool isTaken = false;
        std::uint64_t changes = 0;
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

    static bool Repeats(const Step& step, const btCollisionObject& walker, btOverlappingPairCache& pairs,
                        btDispatcher& dispatcher, std::uint64_t changes);
    static void Take(Step& step, const btCollisionObject& walker, btOverlappingPairCache& pairs,
                     btDispatcher& dispatcher, std::uint64_t changes);
    static bool IsMarked(const btCollisionObject& object);

    std::vector<Record> records, kept;
    btOverlappingPairCache* pairs = nullptr;
    std::uint64_t changes = 0;
};

} // namespace Reelmoor
