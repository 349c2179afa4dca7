#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <utility>

namespace Reelmoor {

// A function with an owner. Calling it does nothing when it is empty or its owner is gone,
// so a lambda may capture its owner's `this`:  Action(this, [this] { Claim(); })  or  Action(this, &Panel::Claim)
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function) : owner(owner), function(std::move(function)) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method)
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); })
    {
    }

    template <std::derived_from<Referable> T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T& owner, Method method) : Callback(&owner, method)
    {
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Ref<T> owner, Method method) : Callback(owner.Get(), method)
    {
    }

    // Whether a call would do anything.
    explicit operator bool() const { return function && owner; }
    bool IsOwnedBy(Owner candidate) const { return owner == candidate; }

    void operator()(Args... args) const
    {
        // A copy runs, because a callback often replaces or clears itself.
        if (*this)
            std::function<void(Args...)>{function}(std::forward<Args>(args)...);
    }

private:
    Owner owner;
    std::function<void(Args...)> function;
};

using Action = Callback<>;

} // namespace Reelmoor
