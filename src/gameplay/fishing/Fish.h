#pragma once

#include "core/ticks/TickableBehaviour.h"
#include "data/config/FishConfig.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ContactListener.h"
#include "engine/tween/Tween.h"

namespace Reelmoor {

class Collider;
class ParticleSystem;
class Rigidbody;

// A fish out of the water: leaping to whoever caught it, flapping at their feet, or carried overhead.
class Fish : public TickableBehaviour, public ContactListener {
public:
    const FishInformation& Information() const { return _information; }
    // Also makes it ready for a new flight.
    void SetInformation(const FishInformation& information);

    // The player's catch leaps to the player, but a Mythic one is left to the cinematic.
    void Push();
    // A bot's catch leaps to `target` and goes back to the pool by itself.
    void BotPush(const SceneObject& target);
    // Shrinks away and goes back to the pool.
    void Destroy();

    SceneObject& Model() const;
    // Of the model, in its own space.
    Bounds Extent() const;

    Ref<Rigidbody> _rb;
    Ref<Collider> _col; // on the model, which is the first child
    Ref<SceneObject> _trailEffect;
    Ref<ParticleSystem> splash;
    bool _isPlayerCalt = false; // carried by the player

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Contact& contact) override;

    void PrepareFlight();
    void Leap();
    Routine LeapToPlayer();
    Routine ShowOffForBot();

    FishInformation _information;
    Vec3 _vtScale{1};
    bool _isPush = false;
    int flaps = 0; // since it first came down
    Tween tumble;
};

// The marker that the pool keeps a template of.
class Target : public Component {};

} // namespace Reelmoor
