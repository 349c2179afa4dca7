#pragma once

namespace Reelmoor {

// Something the TickManager calls every frame and every physics step.
class ITickable {
public:
    virtual ~ITickable() = default;

    // The group it is called with.
    virtual int GetId() const = 0;
    virtual void OnTickableEnabled() = 0;
    virtual void OnTickableDisabled() = 0;
    virtual void OnTickableUpdated(float dt) = 0;
    virtual void OnTickableFixedUpdated(float dt) = 0;
    // Where it stood in its group when it was registered.
    virtual void SetListIndex(int index) = 0;
    virtual int GetListIndex() const = 0;
};

} // namespace Reelmoor
