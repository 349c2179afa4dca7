#pragma once

#include "engine/physics/ContactListener.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Reelmoor {

struct ColliderProxy;

// Turns what touches in each step into enters, stays and exits.
class ContactTracker {
public:
    void Touch(const ColliderProxy& a, const ColliderProxy& b);
    // Ends the step. Listeners may change the scene as they like.
    void Deliver();

private:
    struct Side {
        Contact identity;
        Ref<SceneObject> bodyObject;
    };
    struct Pair {
        Side older, younger;
        bool isTrigger = false;
    };
    using Handler = void (ContactListener::*)(const Contact&);
    using Key = std::pair<std::uint64_t, std::uint64_t>; // the serials of the older and the younger
    // In the order of their keys. A step makes a few, into room kept from the steps before.
    using Pairs = std::vector<std::pair<Key, Pair>>;

    static Pairs::const_iterator Find(const Pairs& pairs, const Key& key);
    static void Tell(const Pair& pair, Handler collision, Handler trigger);

    Pairs before, now;
};

} // namespace Reelmoor
