#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

#include <string>

namespace Reelmoor {

class SceneObject;

// The other side of a collision or of a visit to a trigger.
struct Contact {
    // The object of the other collider. Null only in an exit, when it has been destroyed.
    Ref<SceneObject> other;
    std::string tag;
    int layer = 0;
};

// Inherited by a component on a collider's object or on its body's. Both sides hear of a contact at the
// end of a physics step: first every exit, then every enter, then every stay, older colliders first.
// A contact also ends when either collider is disabled, destroyed or put elsewhere.
class ContactListener {
public:
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}

protected:
    ~ContactListener() = default;
};

} // namespace Reelmoor
