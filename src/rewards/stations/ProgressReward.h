#pragma once

#include "core/ticks/TickableBehaviour.h"
#include "engine/base/Signal.h"

namespace Reelmoor {

class Image;

// The ring on the ground around a station, which drains while the player stands in it.
class ProgressReward final : public TickableBehaviour {
public:
    // Refills it. Nothing else does, so a drained ring stays empty.
    void ResetProcess() { SetAngle(FullRing); }
    // For developers.
    void Test() { isFill = true; }
    void OnTickableUpdated(float dt) override;

    Ref<Image> sprite;   // filled radially
    bool isFill = false; // it is draining
    float speed = 500;   // degrees a second
    Signal<> action;     // each time it runs empty

private:
    static constexpr float FullRing = 360;

    void SetAngle(float degrees);

    float angle = FullRing;
};

} // namespace Reelmoor
