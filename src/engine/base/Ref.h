#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Reelmoor {

// Anything a Ref can point to, and so anything that can own a callback, a listener or a tween.
// Referables live on the main thread.
class Referable {
public:
    // A slot and the generation it was in when the referable took it.
    struct Handle {
        std::uint32_t slot = 0, generation = 0;

        bool IsAlive() const { return generation != 0 && Generations()[slot] == generation; }
        bool operator==(const Handle&) const = default;
    };

    Referable();
    // A copy is another thing: it has its own identity.
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable();

    Handle Identity() const { return handle; }
    // Makes every Ref to this one null now, ahead of the destructor.
    void ExpireRefs();

private:
    static std::vector<std::uint32_t>& Generations()
    {
        static std::vector<std::uint32_t> generations;
        return generations;
    }

    Handle handle;
};

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

// A pointer that goes null when its target is destroyed. Whatever outlives a call holds one.
// Following a null Ref throws, which costs one callback and not the game. T may be incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), handle(target ? target->Identity() : Referable::Handle{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!handle.IsAlive())
            ThrowNullRef(typeid(T*));
        return target;
    }

private:
    T* target = nullptr;
    Referable::Handle handle;
};

// Whom a callback, listener or tween belongs to: `this`, `*this` or a Ref.
using Owner = Ref<const Referable>;

} // namespace Reelmoor
