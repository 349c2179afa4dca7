/*
 * Steps the Bullet world and keeps it in line with the scene. Each physics phase takes up edits
 * made to bodies, places the colliders that moved, lets Bullet take one step, shows the bodies
 * where it left them, looks for trigger visits and has the contact tracker deliver what it was
 * told. During the step, hooks in the world choose contacts to replay and examine the manifolds
 * before they are solved. New and changed proxies are only marked stale, to be refreshed before
 * the next step or query. Counts of changes by layer tell when a kept answer still holds.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/DynamicBody.h"
#include "engine/physics/Footing.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <bit>

namespace Reelmoor {
namespace {

// Bullet keeps contact points for shapes that are near but still apart, so having points is not
// enough: a gap of 0.008 counts as touching, one of 0.015 does not.
bool IsTouching(const btPersistentManifold& manifold)
{
    constexpr float touchingGap = 0.01f;
    for (int index = 0; index < manifold.getNumContacts(); ++index)
        if (manifold.getContactPoint(index).getDistance() < touchingGap)
            return true;
    return false;
}

} // namespace

// The usual pools take 4 MB, for thousands of contacts. A full pool falls back on the heap.
btDefaultCollisionConstructionInfo Simulation::SmallPools()
{
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return sizes;
}

Simulation::Simulation()
{
    layerMatrix.fill(AllLayers);
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    dispatcher.setNearCallback(&ContactReplay::NearCallback);
    world.beforeNarrowPhase = [this] {
        replay.Choose(walkers, *world.getPairCache(), dispatcher,
                      [this](const btCollisionObject& object) { return BuildOf(object); });
    };
    world.afterNarrowPhase = [this] { replay.Finish(dispatcher); };
    world.beforeSolving = [this] { ExamineContacts(); };

    // Overlaps are undone quickly, and by moving apart only: they never turn into speed.
    btContactSolverInfo& solving = world.getSolverInfo();
    solving.m_splitImpulsePenetrationThreshold = 0;
    solving.m_erp2 = 0.8f;
    // Bullet adds the slop to a contact's distance, so an overlap of 0.008 is pushed apart as if
    // it were 0.003, and one of 0.005 is left alone.
    solving.m_linearSlop = RestingDepth;
}

void Simulation::Add(ColliderProxy& proxy)
{
    // Serials only grow and removal keeps the order of the list, so sorting by serial gives the
    // order of `proxies` again. PlaceMoved relies on this.
    proxy.serial = nextSerial++;
    proxies.push_back(&proxy);
    Invalidate(proxy);
}

void Simulation::Remove(ColliderProxy& proxy)
{
    // Movers keep bare pointers to the triggers they visit. The change noted here makes those on
    // this layer search anew instead of using their old list.
    NoteChangeOn(proxy.layer);
    if (proxy.object.getBroadphaseHandle())
        world.removeCollisionObject(&proxy.object);
    std::erase(proxies, &proxy);
    // The map of carriers holds bare pointers too, and a later edit of an ancestor would lead
    // PlaceMoved to this proxy.
    Forget(proxy);
    NoteRebuilt();
}

void Simulation::Add(DynamicBody& body)
{
    bodies.push_back(&body);
}

void Simulation::Remove(DynamicBody& body)
{
    if (body.bullet.getBroadphaseHandle())
        world.removeRigidBody(&body.bullet);
    std::erase(bodies, &body);
}

// Each turn clears the lowest bit set, so a mask of 0b1010 adds the counts of layers 1 and 3. As
// counts only grow, an equal sum means that nothing changed, but only between sums for the same
// mask.
std::uint64_t Simulation::ChangesOn(LayerMask mask) const
{
    std::uint64_t sum = 0;
    for (; mask != 0; mask &= mask - 1)
        sum += layerChanges[std::size_t(std::countr_zero(mask))];
    return sum;
}

void Simulation::Invalidate(ColliderProxy& proxy)
{
    proxy.isStale = hasStale = true;
}

void Simulation::RefreshStale()
{
    // Edited transforms are not looked at here; PlaceMoved takes those, once a step.
    if (!std::exchange(hasStale, false))
        return;
    for (ColliderProxy* proxy : proxies)
        if (proxy->isStale)
            proxy->Refresh();
}

// Keeps the matrix symmetric. With layer 2 and others 0 and 3, rows 0 and 3 gain bit 2, the other
// rows lose it, and row 2 then becomes `others` as a whole.
void Simulation::SetCollidingLayers(int layer, LayerMask others)
{
    for (int other = 0; LayerMask & row : layerMatrix)
        row = (others & MaskOf(other++)) != 0 ? row | MaskOf(layer) : row & ~MaskOf(layer);
    layerMatrix[std::size_t(layer)] = others;
    // Bullet asks the pair filter when it makes a pair and not again while the pair lasts, so the
    // new matrix calls for the proxies to be refreshed.
    for (ColliderProxy* proxy : proxies)
        Invalidate(*proxy);
}

void Simulation::Run(Phase phase)
{
    if (phase == Phase::Physics)
        Step();
    // The second time undoes what an animated parent has done to a body since the first.
    else if (phase == Phase::Interpolation || phase == Phase::Effects)
        ShowBodies(Time::Source().StepFraction());
}

void Simulation::Step()
{
    // Between steps the objects stand at a blended pose. They go back to the end of the last step
    // first, so that colliders are placed from there and not from where they were drawn.
    ShowBodies(1);
    PlaceMoved();
    // Comes after PlaceMoved, as a proxy refreshed there may have been built anew and have changed
    // the list.
    GatherSolids();
    movers.clear();
    for (ColliderProxy* proxy : solids)
        if (proxy->body)
            movers.push_back(proxy);

    // Without dynamic bodies Bullet has nothing to move, but movers on kinematic ones still look
    // for triggers below.
    if (!bodies.empty()) {
        world.bodies.clear();
        walkers.clear();
        for (DynamicBody* body : bodies) {
            body->BeforeStep();
            world.bodies.push_back(&body->bullet);
            if (body->owner.walks)
                walkers.push_back(&body->bullet);
        }
        // Bullet fills the gap of a removed object with its last one, so the world's order can
        // differ from that of `bodies`. The overrides in SteppedWorld need the world's.
        std::ranges::sort(world.bodies, {}, &btCollisionObject::getWorldArrayIndex);
        constexpr int exactlyOneStep = 0;
        // With no substeps allowed, Bullet takes the time given as a single step instead of saving
        // it up against a fixed step of its own.
        world.stepSimulation(Time::FixedDelta, exactlyOneStep);
        world.bodies.clear();
        for (DynamicBody* body : bodies) {
            body->AfterStep();
            // The objects must stand where the step left them before FindTriggerVisits refreshes
            // the colliders they carry.
            body->Show(1);
        }
        // Contacts that were straightened for a walker would mislead the next step.
        for (int index = 0; index < dispatcher.getNumManifolds(); ++index)
            if (btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index); HasWalker(manifold))
                manifold.clearManifold();
    }
    FindTriggerVisits();
    contacts.Deliver();
}

// Keeps `carriers` true to the scene: a collider on a hand below an arm below a body is entered
// under all three, so that an edit to any one of them finds it.
void Simulation::Trace(ColliderProxy& proxy)
{
    // Without a change of parent since the last look, the walk up the tree would find the same chain.
    if (std::exchange(proxy.tracedAt, Transform::Reparentings()) == Transform::Reparentings())
        return;
    lineage.clear();
    for (const SceneObject* above = &proxy.collider.Object(); above; above = above->Parent())
        lineage.push_back(above);
    // The count of reparentings is shared by the whole scene, so most proxies may get here with
    // their chain unchanged and need no new entries.
    if (lineage == proxy.lineage)
        return;
    Forget(proxy);
    proxy.lineage = lineage;
    for (const Transform* transform : lineage) {
        transform->Watch();
        carriers.emplace(transform, &proxy);
    }
}

// A proxy's lineage and its entries in the map change together. The search for its entry therefore
// needs no end check, and a second call finds an empty lineage and does nothing.
void Simulation::Forget(ColliderProxy& proxy)
{
    for (const Transform* transform : proxy.lineage) {
        auto [entry, last] = carriers.equal_range(transform);
        while (entry->second != &proxy)
            ++entry;
        carriers.erase(entry);
    }
    proxy.lineage.clear();
}

void Simulation::PlaceMoved()
{
    toPlace.clear();
    if (std::exchange(hasStale, false))
        for (ColliderProxy* proxy : proxies)
            if (proxy->isStale)
                toPlace.push_back(proxy);
    Transform::TakeEdited(edited);
    for (const Transform* transform : edited)
        for (auto [entry, last] = carriers.equal_range(transform); entry != last; ++entry)
            toPlace.push_back(entry->second);

    // A proxy can be listed more than once, being stale and below two edited transforms, say.
    // Sorting puts the repeats side by side, so that each is refreshed once.
    std::ranges::sort(toPlace, {}, &ColliderProxy::serial);
    const auto [repeats, end] = std::ranges::unique(toPlace);
    toPlace.erase(repeats, end);
    // Refreshing waits until the map has been walked, because placing a proxy can change its
    // entries through Trace.
    for (ColliderProxy* proxy : toPlace)
        proxy->Refresh();
}

void Simulation::GatherSolids()
{
    if (!std::exchange(solidsChanged, false))
        return;
    solids.clear();
    for (ColliderProxy* proxy : proxies)
        if (proxy->body && !proxy->isTrigger)
            solids.push_back(proxy);
}

void Simulation::ShowBodies(float blend)
{
    for (DynamicBody* body : bodies) {
        // Edits made through the object must be taken in before Show writes the object's pose.
        body->AbsorbEdits();
        body->Show(blend);
    }
}

// Runs between the narrow phase and the solver, so that contacts cleared or straightened here
// already count that way in this step.
void Simulation::ExamineContacts()
{
    const auto colliderOf = [this](const btCollisionObject& object, int child) -> const ColliderProxy& {
        const DynamicBody* body = BodyOf(object);
        return body ? body->PartAt(child) : *ColliderProxy::Of(object);
    };
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        if (manifold.getNumContacts() == 0)
            continue;
        // A body's object may stand for several colliders, so the child index of the first contact
        // picks the part that the whole manifold is put down to.
        const ColliderProxy& a = colliderOf(*manifold.getBody0(), manifold.getContactPoint(0).m_index0);
        const ColliderProxy& b = colliderOf(*manifold.getBody1(), manifold.getContactPoint(0).m_index1);
        // The pair may have been made for another part of the same body.
        if (!LayersMeet(a.layer, b.layer))
            manifold.clearManifold();
        // A manifold just cleared has no contacts left, so it is not reported as touching either.
        if (IsTouching(manifold))
            contacts.Touch(a, b);
        for (const DynamicBody* body : {BodyOf(*manifold.getBody0()), BodyOf(*manifold.getBody1())})
            if (body && body->owner.walks)
                footing::StraightenContacts(*body, manifold);
    }
}

// Asked from the movers' side, so that a trigger nobody is near costs nothing. A mover that stands where it stood
// is in the same triggers as then, unless one of them or of those on its own layer has changed since.
void Simulation::FindTriggerVisits()
{
    // All are refreshed before the first search, since placing one mover can raise the counts that
    // the kept visits of another are compared with.
    for (ColliderProxy* mover : movers)
        mover->Refresh();
    for (ColliderProxy* mover : movers) {
        // Most movers meet no layer that holds a trigger.
        const LayerMask met = layerMatrix[std::size_t(mover->layer)];
        // The overlap test takes convex shapes only, so a mover of any other shape visits no
        // triggers.
        if (!mover->shape->isConvex() || !Indexed().HoldsAny(0, met))
            continue;
        const auto& shape = static_cast<const btConvexShape&>(*mover->shape);
        const btTransform& pose = mover->object.getWorldTransform();
        ColliderProxy::Visits& visits = mover->visits;
        const LayerMask watched = met | MaskOf(mover->layer);
        const std::uint64_t changes = ChangesOn(watched);
        if (!visits.isKept || visits.watched != watched || visits.changes != changes || !SameBits(visits.pose, pose)) {
            // The list passes through the new value and back, which keeps its memory for the next
            // search.
            visits = {pose, watched, changes, true, std::move(visits.triggers)};
            visits.triggers.clear();
            const auto isTriggerFor = [&](const ColliderProxy& other) {
                // A trigger on the mover's own body is no visit.
                return other.isTrigger && other.body != mover->body && LayersMeet(mover->layer, other.layer);
            };
            ForEachOverlap(shape, pose, 0, met, isTriggerFor, [&](const ColliderProxy& trigger) {
                visits.triggers.push_back(&trigger);
                // A trigger met only through Bullet's enlarged box may drop out when that box
                // shrinks, with no change counted. Such a result is not kept, and the next step
                // searches again.
                visits.isKept = visits.isKept && MeetsTrueBox(trigger, shape, pose);
                return true;
            });
        }
        // The tracker is told of every visit on each step, whether it was just found or kept.
        for (const ColliderProxy* trigger : visits.triggers)
            contacts.Touch(*mover, *trigger);
    }
}

LayeredBroadphase& Simulation::Indexed()
{
    broadphase.Index(proxies);
    return broadphase;
}

// Null means that the object is a collider's. Any other object must belong to a body in `bodies`,
// as the result of the search is read without a check.
DynamicBody* Simulation::BodyOf(const btCollisionObject& object) const
{
    if (ColliderProxy::Of(object))
        return nullptr;
    return *std::ranges::find(bodies, &object,
                              [](DynamicBody* body) -> const btCollisionObject* { return &body->bullet; });
}

std::uint64_t Simulation::BuildOf(const btCollisionObject& object) const
{
    const ColliderProxy* proxy = ColliderProxy::Of(object);
    return proxy ? proxy->built : BodyOf(object)->built;
}

bool Simulation::HasWalker(const btPersistentManifold& manifold) const
{
    const auto walks = [](const DynamicBody* body) { return body && body->owner.walks; };
    return walks(BodyOf(*manifold.getBody0())) || walks(BodyOf(*manifold.getBody1()));
}

// Decides whether two objects with overlapping boxes become a pair. Two colliders never do: Bullet
// moves neither, and visits to triggers are found apart from its pairs.
bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const
{
    const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
    if (ColliderProxy::Of(first) && ColliderProxy::Of(second))
        return false;

    const auto solidLayersOf = [&](const btCollisionObject& object) {
        // An empty mask meets no row below, so a collider that does not block gets no pairs.
        if (const ColliderProxy* proxy = ColliderProxy::Of(object))
            return proxy->Blocks() ? MaskOf(proxy->layer) : 0;
        return simulation.BodyOf(object)->layers;
    };
    const LayerMask firstLayers = solidLayersOf(first), secondLayers = solidLayersOf(second);
    // For a body on layers 1 and 4 and a collider on 3, rows 1 and 4 are asked for bit 3, and one
    // is enough. Parts whose own layers do not meet are sorted out in ExamineContacts.
    for (int layer = 0; const LayerMask row : simulation.layerMatrix)
        if ((firstLayers & MaskOf(layer++)) != 0 && (row & secondLayers) != 0)
            return true;
    return false;
}

void Simulation::SteppedWorld::updateAabbs()
{
    // Colliders stay asleep for Bullet, so these are all that it would have updated, in the same order.
    for (btCollisionObject* body : bodies)
        if (body->isActive())
            updateSingleAabb(body);
}

// As Bullet works them out, but over the bodies alone. It would also go through every collider, which is static
// for Bullet, to write the same values into it again, and a frame's first step finds none of those in the cache.
void Simulation::SteppedWorld::calculateSimulationIslands()
{
    btUnionFind& islands = getSimulationIslandManager()->getUnionFind();
    int index = 0;
    for (btCollisionObject* body : bodies) {
        // Tags count the movable bodies from 0 without gaps, because each is also the index of an
        // element in the union-find.
        if (!body->isStaticOrKinematicObject())
            body->setIslandTag(index++);
        body->setCompanionId(-1);
        body->setHitFraction(1);
    }
    getSimulationIslandManager()->initUnionFind(index);
    getSimulationIslandManager()->findUnions(getDispatcher(), this);

    const auto unite = [&](const btCollisionObject* a, const btCollisionObject* b) {
        if (a && !a->isStaticOrKinematicObject() && b && !b->isStaticOrKinematicObject())
            islands.unite(a->getIslandTag(), b->getIslandTag());
    };
    // Contacts foreseen for swept bodies are not among the overlapping pairs, so their bodies are
    // united here, as are those joined by constraints.
    for (int manifold = 0; manifold < m_predictiveManifolds.size(); ++manifold)
        unite(m_predictiveManifolds[manifold]->getBody0(), m_predictiveManifolds[manifold]->getBody1());
    for (int constraint = 0; constraint < m_constraints.size(); ++constraint)
        if (m_constraints[constraint]->isEnabled())
            unite(&m_constraints[constraint]->getRigidBodyA(), &m_constraints[constraint]->getRigidBodyB());

    // Counts again just as the first loop did, so that each body comes back to its own element.
    index = 0;
    for (btCollisionObject* body : bodies) {
        if (body->isStaticOrKinematicObject()) {
            body->setIslandTag(-1);
            body->setCompanionId(-2);
            continue;
        }
        // Bodies united share a root: of tags 0, 1 and 2, if 0 and 2 were united, those two end
        // with the same tag and 1 keeps its own.
        body->setIslandTag(islands.find(index));
        // Once the unions are done, Bullet reads this field as the object's place in the world's
        // array when it builds the islands, so it must be overwritten last.
        islands.getElement(index).m_sz = body->getWorldArrayIndex();
        body->setCompanionId(-1);
        ++index;
    }
}

// As Bullet's own, with a look at the pairs between the broadphase and the narrow phase.
void Simulation::SteppedWorld::performDiscreteCollisionDetection()
{
    // Pairs come from the boxes, so these are updated first. The replay is chosen once the pairs
    // are known and finished once the manifolds are written.
    updateAabbs();
    computeOverlappingPairs();
    beforeNarrowPhase();
    getDispatcher()->dispatchAllCollisionPairs(getPairCache(), getDispatchInfo(), getDispatcher());
    afterNarrowPhase();
}

void Simulation::SteppedWorld::solveConstraints(btContactSolverInfo& info)
{
    beforeSolving();
    btDiscreteDynamicsWorld::solveConstraints(info);
}

} // namespace Reelmoor
