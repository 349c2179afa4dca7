#pragma once

#include "core/ticks/ITickable.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

// A component that the TickManager calls while it is enabled.
// A subclass that overrides OnEnable or OnDisable must call this class's too.
class TickableBehaviour : public Component, public ITickable {
public:
    int GetId() const override { return 0; }
    void OnTickableEnabled() override;
    void OnTickableDisabled() override;
    // Override these freely: the base's own version asks to be called no more.
    void OnTickableUpdated(float dt) override;
    void OnTickableFixedUpdated(float dt) override;
    void SetListIndex(int index) override { listIndex = index; }
    int GetListIndex() const override { return listIndex; }

protected:
    // For one whose frame tick has nothing to do until something starts its work again: ResumeFrameTicks puts
    // it back in its place, in time for the running pass if its turn is still to come.
    void PauseFrameTicks() { TickableBehaviour::OnTickableUpdated(0); }
    void ResumeFrameTicks();

    void OnEnable() override { OnTickableEnabled(); }
    void OnDisable() override { OnTickableDisabled(); }

private:
    bool isAdded = false;
    int listIndex = -1;
};

} // namespace Reelmoor
