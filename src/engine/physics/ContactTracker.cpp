/*
 * Compares the pairs touching in this step with those of the last and tells the listeners on both
 * sides what changed. Touch gathers pairs into now, sorted by the colliders' serials, and Deliver
 * looks each one up in before to choose between exit, enter and stay. Deliver then makes now the
 * new before, so it has to run once after all of a step's touches.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/base/Failure.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Reelmoor {
namespace {

// The object is tested again on each pass, because a handler may destroy it, and the size is read
// again, so components added at the end by a handler are reached too. A null object is told
// nothing.
void TellListeners(const Ref<SceneObject>& object, void (ContactListener::*handler)(const Contact&),
                   const Contact& contact)
{
    // By index: a listener may add components.
    for (std::size_t index = 0; object && index < object->Components().size(); ++index) {
        Component& component = *object->Components()[index];
        if (auto* listener = SceneObject::CastAmongMany<ContactListener>(component);
            listener && component.IsActiveAndEnabled())
            Failures::Guard([&] { (listener->*handler)(contact); });
    }
}

} // namespace

// Puts the lower serial first, so that (7, 3) and (3, 7) give the same key (3, 7). A pair reported
// again in the same step finds its key present and is dropped.
void ContactTracker::Touch(const ColliderProxy& a, const ColliderProxy& b)
{
    if (a.serial > b.serial)
        return Touch(b, a);
    // Object, tag and layer are taken down now, so an exit can still name the tag and layer of an
    // object that has since been destroyed.
    const auto sideOf = [](const ColliderProxy& proxy) {
        SceneObject& object = proxy.collider.Object();
        return Side{{&object, object.Tag(), proxy.layer}, proxy.body ? &proxy.body->Object() : nullptr};
    };
    const Key key{a.serial, b.serial};
    const auto at = std::ranges::lower_bound(now, key, {}, &Pairs::value_type::first);
    if (at == now.end() || at->first != key)
        now.emplace(at, key, Pair{sideOf(a), sideOf(b), a.isTrigger || b.isTrigger});
}

ContactTracker::Pairs::const_iterator ContactTracker::Find(const Pairs& pairs, const Key& key)
{
    const auto at = std::ranges::lower_bound(pairs, key, {}, &Pairs::value_type::first);
    return at != pairs.end() && at->first == key ? at : pairs.end();
}

void ContactTracker::Deliver()
{
    // The kind counts as well as the key: a collider that turns into a trigger while touching
    // gives a collision exit and then a trigger enter.
    const auto isIn = [](const Pairs& pairs, const Pairs::value_type& entry) {
        const auto found = Find(pairs, entry.first);
        return found != pairs.end() && found->second.isTrigger == entry.second.isTrigger;
    };
    // An earlier listener may have taken one side away.
    const auto isPresent = [](const Pair& pair) {
        const auto &a = pair.older.identity.other, &b = pair.younger.identity.other;
        return a && b && a->IsActiveInHierarchy() && b->IsActiveInHierarchy();
    };

    for (const auto& entry : before)
        if (!isIn(now, entry))
            Tell(entry.second, &ContactListener::OnCollisionExit, &ContactListener::OnTriggerExit);
    // A pair with one side gone is erased untold. Were it kept, it would pass into before, and the
    // next step would tell an exit that had no enter.
    for (std::size_t index = 0; index < now.size();) {
        const auto& entry = now[index];
        if (isIn(before, entry))
            ++index;
        else if (isPresent(entry.second))
            Tell(now[index++].second, &ContactListener::OnCollisionEnter, &ContactListener::OnTriggerEnter);
        else
            now.erase(now.begin() + std::ptrdiff_t(index));
    }
    // Pairs that have just entered are not in before, so their first stay comes a step later.
    for (const auto& entry : now)
        if (isIn(before, entry) && isPresent(entry.second))
            Tell(entry.second, &ContactListener::OnCollisionStay, &ContactListener::OnTriggerStay);
    before.swap(now);
    now.clear();
}

void ContactTracker::Tell(const Pair& pair, Handler collision, Handler trigger)
{
    const Handler handler = pair.isTrigger ? trigger : collision;
    for (const auto& [side, other] : {std::pair{&pair.older, &pair.younger}, std::pair{&pair.younger, &pair.older}}) {
        TellListeners(side->identity.other, handler, other->identity);
        // A collider on the body's own object would otherwise be told twice. Without a body,
        // bodyObject is null and nobody more is told.
        if (side->bodyObject != side->identity.other)
            TellListeners(side->bodyObject, handler, other->identity);
    }
}

} // namespace Reelmoor
