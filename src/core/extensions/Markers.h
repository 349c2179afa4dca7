#pragma once

#include "engine/scene/Component.h"

// Components with no behaviour, which only mark an object or its class.
namespace Reelmoor {

template <class T>
class AutoReferencer : public Component {};

class EditorMap : public Component {};

} // namespace Reelmoor
