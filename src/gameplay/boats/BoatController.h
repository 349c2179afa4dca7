#pragma once

#include "core/ticks/TickableBehaviour.h"
#include "data/types/ItemTypes.h"
#include "engine/math/Math.h"
#include "engine/physics/ContactListener.h"

namespace Reelmoor {

class BoxCollider;
class MeshCollider;
class Outline;
class Player;
class Rigidbody;

// A summoned boat: it flies from the player's hand, floats where it lands, and then follows its rider.
class BoatController : public TickableBehaviour, public ContactListener {
public:
    // Throws it that way.
    void SetInfo(Vec3 dir);
    void SetOutline(bool isShown);
    // Null for none. The boarding volume is off while there is one.
    void SetRider(Player* rider);

    void OnTickableUpdated(float dt) override;

    BoatType _boatType = BoatType::Raft;
    Ref<SceneObject> _centerPoint; // where the rider stands
    Ref<SceneObject> _boatEffect;
    float beam = 2;            // metres across the hull
    bool IsSpawnStart = false; // in flight

private:
    void OnValidate() override;
    void OnCollisionEnter(const Contact& contact) override;
    void Launch(Vec3 dir);
    void Float();
    void Wreck();

    Ref<BoxCollider> _collider; // the boarding volume
    Ref<MeshCollider> _meshCollider;
    Ref<Rigidbody> _rigidbody;
    Ref<Outline> outLine;
    Ref<Player> _player;
    bool isWrecked = false;
};

} // namespace Reelmoor
