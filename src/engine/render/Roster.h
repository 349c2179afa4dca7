#pragma once

#include "engine/scene/Runtime.h"

#include <vector>

namespace Reelmoor {

// The enabled components of one class, in the order in which they were enabled.
template <class T>
class Roster : public System {
public:
    static std::vector<T*>& All() { return Runtime::Get<Roster>().members; }
    static void Join(T* member) { All().push_back(member); }
    static void Leave(T* member) { std::erase(All(), member); }

private:
    std::vector<T*> members;
};

} // namespace Reelmoor
