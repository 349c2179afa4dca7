#pragma once

#include "engine/physics/CheckMemo.h"
#include "engine/physics/ContactReplay.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayeredBroadphase.h"
#include "engine/physics/RayMemo.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Runtime.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Reelmoor {

struct ColliderProxy;
class Transform;
struct DynamicBody;

// The Bullet world, and its place in the frame. Private to this folder; Physics.h is the way in.
class Simulation : public System {
public:
    // Resting things sink this far, so that their contact never comes and goes.
    static constexpr float RestingDepth = 0.005f;

    struct SweepHit {
        const btCollisionObject* object;
        Vec3 point, normal;
        float fraction;
    };

    Simulation();
    void Run(Phase phase) override;
    PhaseSet Phases() const override { return {Phase::Physics, Phase::Interpolation, Phase::Effects}; }

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void Add(DynamicBody& body);
    void Remove(DynamicBody& body);
    // Has it rebuilt before the next step or query.
    void Invalidate(ColliderProxy& proxy);
    void RefreshStale();
    // A proxy has been built anew or taken out, and may have become solid or lost its body.
    void NoteRebuilt()
    {
        solidsChanged = true;
        broadphase.Invalidate();
    }
    // A body or a collider has been built anew, so that its pairs, and their algorithms, are made anew too. Gives
    // what it is now made of a mark that no other build has had.
    std::uint64_t NewBuild() { return ++builds; }
    // A collider on `layer` has been placed, built or taken out.
    void NoteChangeOn(int layer) { ++layerChanges[std::size_t(layer)]; }
    // Grows with every change to the colliders on the layers of `mask`.
    std::uint64_t ChangesOn(LayerMask mask) const;
    CheckMemo& Checks() { return checks; }
    RayMemo& Rays() { return rays; }
    // Notes the object and ancestors of a proxy just placed, whose edits will move it.
    void Trace(ColliderProxy& proxy);

    void SetCollidingLayers(int layer, LayerMask others);
    bool LayersMeet(int a, int b) const { return (layerMatrix[std::size_t(a)] & MaskOf(b)) != 0; }

    // Whether the collider's own box, as Bullet last worked it out, meets the shape's. Bullet's box for a moving
    // collider is larger, and shrinks to this once it has come to rest.
    static bool MeetsTrueBox(const ColliderProxy& proxy, const btConvexShape& shape, const btTransform& pose);

    // The first thing in the way of a shape on `layer`.
    std::optional<SweepHit> Sweep(const btConvexShape& shape, const btTransform& from, Vec3 motion, int layer) const;
    // The nearest hit of a ray on the layers of `mask`, found by `ray`, which must not take what the mask rules out.
    void CastRay(btCollisionWorld::ClosestRayResultCallback& ray, LayerMask mask, Triggers triggers);
    // Calls `visit` for every collider that passes `filter` and reaches into the shape, until it returns false. The
    // filter passes no solid collider outside `solids` and no trigger outside `triggers`.
    void ForEachOverlap(const btConvexShape& shape, const btTransform& pose, LayerMask solids, LayerMask triggers,
                        const std::function<bool(const ColliderProxy&)>& filter,
                        const std::function<bool(const ColliderProxy&)>& visit);

    btDiscreteDynamicsWorld& World() { return world; }
    // The solid colliders that have a body, as of this step.
    const std::vector<ColliderProxy*>& Movers() const { return movers; }

    Vec3 gravity{0, -9.81f, 0};

private:
    struct PairFilter : btOverlapFilterCallback {
        explicit PairFilter(const Simulation& simulation) : simulation(simulation) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
        const Simulation& simulation;
    };

    struct SteppedWorld : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void solveConstraints(btContactSolverInfo& info) override;
        // Bullet would look at every collider in the world for these. Only the bodies move by themselves:
        // a collider's box is updated as it is placed, and no Bullet body is kinematic.
        void updateAabbs() override;
        void saveKinematicState(btScalar) override {}
        void calculateSimulationIslands() override;
        void performDiscreteCollisionDetection() override;
        std::function<void()> beforeNarrowPhase, afterNarrowPhase, beforeSolving;
        std::vector<btCollisionObject*> bodies; // in the world's order, for this step
    };

    void Step();
    // Refreshes the proxies that are stale or at or below a transform edited since the last step, in the order
    // of the list, which is also the order in which Bullet meets them. The rest have not moved.
    void PlaceMoved();
    void GatherSolids();
    void Forget(ColliderProxy& proxy);
    void ShowBodies(float blend);
    void ExamineContacts();
    void FindTriggerVisits();
    static btDefaultCollisionConstructionInfo SmallPools();
    // The broadphase, with its index of the colliders up to date.
    LayeredBroadphase& Indexed();
    DynamicBody* BodyOf(const btCollisionObject& object) const;
    std::uint64_t BuildOf(const btCollisionObject& object) const;
    bool HasWalker(const btPersistentManifold& manifold) const;

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter pairFilter{*this};
    LayeredBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::array<LayerMask, 32> layerMatrix;
    std::vector<ColliderProxy*> proxies, movers;
    std::vector<ColliderProxy*> solids; // those that were built solid with a body
    bool solidsChanged = true;
    std::vector<Transform*> edited;
    // Each transform at or above a proxy's object, with that proxy.
    std::unordered_multimap<const Transform*, ColliderProxy*> carriers;
    std::vector<const Transform*> lineage;
    std::vector<ColliderProxy*> toPlace;
    std::vector<const ColliderProxy*> nearbyScratch; // kept between overlap tests, which come every step
    std::vector<DynamicBody*> bodies;
    std::vector<btCollisionObject*> walkers; // of this step
    ContactReplay replay;
    std::uint64_t builds = 0;
    std::array<std::uint64_t, 32> layerChanges{};
    CheckMemo checks;
    RayMemo rays;
    ContactTracker contacts;
    std::uint64_t nextSerial = 1;
    bool hasStale = false;
};

} // namespace Reelmoor
