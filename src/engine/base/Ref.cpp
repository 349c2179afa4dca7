/*
 * Hands each Referable a slot and that slot's current generation. Expiring raises the generation,
 * so with slot 3 going from 5 to 6, Refs that hold 5 turn null.
 */
#include "engine/base/Ref.h"

#include "engine/base/TypeName.h"

#include <stdexcept>

namespace Reelmoor {
namespace {

std::vector<std::uint32_t>& FreeSlots()
{
    static std::vector<std::uint32_t> slots;
    return slots;
}

} // namespace

Referable::Referable()
{
    auto& freeSlots = FreeSlots();
    auto& generations = Generations();
    if (freeSlots.empty()) {
        freeSlots.push_back(std::uint32_t(generations.size()));
        // Starts at 1 because generation 0 marks a handle that was never alive.
        generations.push_back(1);
    }
    handle = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Referable::~Referable()
{
    ExpireRefs();
}

void Referable::ExpireRefs()
{
    // The destructor comes here again after an early call, and must not free the slot twice.
    if (!handle.IsAlive())
        return;
    // A slot whose generations have run out is retired.
    if (++Generations()[handle.slot] != 0)
        FreeSlots().push_back(handle.slot);
}

void ThrowNullRef(const std::type_info& pointerType)
{
    throw std::logic_error("followed a null " + TypeName(pointerType));
}

} // namespace Reelmoor
