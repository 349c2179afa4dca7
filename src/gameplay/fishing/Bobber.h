#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Reelmoor {

class ParticleSystem;

// What is seen of a bait: it arcs over the body's flat flight, bobs on the water and thrashes in a fight.
class Bobber : public Component {
public:
    // `seconds` is how long the body should take to reach the sea.
    void StartFlight(float seconds, float arcHeight);
    void SplashDown();
    void Stow();
    // Once a frame. `fight` is the strength bar's progress while a fish is on.
    void Follow(Vec3 body, Vec3 rodTip, std::optional<float> fight);
    // 0 for a taut line, 1 for a slack one.
    float Slack() const { return slack; }

    Ref<SceneObject> stowed; // the rod's own bobber, which hangs at the tip between casts
    Ref<ParticleSystem> splash;

private:
    Vec3 Flight();
    Vec3 Drift();
    Vec3 Struggle(Vec3 towardsRod, float progress);

    bool isAfloat = false;
    float age = 0; // of the flight, or of the time afloat
    float flightSeconds = 1, arcHeight = 0;
    float slack = 0, nextSplash = 0;
    Vec3 offset;
};

} // namespace Reelmoor
