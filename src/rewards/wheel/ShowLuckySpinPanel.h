#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

// The ground before the wheel: stepping on it opens the wheel's screen and stepping off closes it.
class ShowLuckySpinPanel final : public Component, public ContactListener {
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;
};

} // namespace Reelmoor
