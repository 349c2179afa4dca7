#pragma once

#include "engine/base/Callback.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Runtime.h"

#include <stdexcept>

namespace Reelmoor {

// The implementation of an outside service that this game has installed: Service<IAdService>().
// Every service answers in a later frame, on the main thread, or never.
template <std::derived_from<System> Interface>
Interface& Service()
{
    Interface* service = Runtime::Find<Interface>();
    if (!service)
        throw std::logic_error("no " + TypeName(typeid(Interface)) + " is installed");
    return *service;
}

} // namespace Reelmoor
