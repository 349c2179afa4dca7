#pragma once

#include "engine/physics/ContactListener.h"

#include <cstdint>
#include <map>
#include <utility>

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
    using Pairs = std::map<std::pair<std::uint64_t, std::uint64_t>, Pair>;

    static void Tell(const Pair& pair, Handler collision, Handler trigger);

    Pairs before, now;
};

} // namespace Reelmoor
