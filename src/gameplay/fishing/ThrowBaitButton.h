#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"

namespace Reelmoor {

class PlayerFishing;

// The cast button. Held, it sweeps the luck force up and down; let go, it casts.
class ThrowBaitButton : public Component, public IPointerListener {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { HandlePointerUp(); }
    void HandlePointerUp();

    Ref<PlayerFishing> fishing;

private:
    void Update() override;
    void OnDisable() override { HandlePointerUp(); }
    void Sweep();
    Routine RestAndTurn();

    float _holdTime = 0; // in the current phase
    bool _pressed = false, _isLuckActive = false, _increasing = true;
    RoutineHandle _ieDelay;
};

} // namespace Reelmoor
