#pragma once

#include "core/ticks/TickableBehaviour.h"
#include "data/SceneContract.h"
#include "engine/math/Math.h"

namespace Reelmoor {

class CapsuleCollider;
class Player;

// Walking, climbing, swimming and jumping, from the joystick and relative to the camera.
class PlayerMove : public TickableBehaviour {
public:
    // Also leaves a boat, even when the jump itself is refused.
    void Jump();
    // Jumps if the space key went down in this frame, unless a popup is in the way.
    void JumpKey();
    Ref<CapsuleCollider> Col() const { return col; }

    void OnTickableUpdated(float dt) override;

    Ref<Player> player;
    Ref<CapsuleCollider> col;
    Ref<SceneObject> trigger; // the middle of the obstacle probe
    Ref<SceneObject> _nameGo;
    LayerMask groundLayer = MaskOf(layers::Default, layers::Stair, layers::Obstacle, layers::SwimWater);
    LayerMask forwardLayer = MaskOf(layers::Obstacle);
    LayerMask ladderLayer = MaskOf(layers::Ladder);
    LayerMask stairLayer = MaskOf(layers::Stair);

private:
    void Start() override;
    void ProbeGround();
    void ProbeLadder();
    void Land();
    void ReadStick();
    void Climb();
    // Upward, and only while the stick has a push along the world's z.
    float ClimbingSpeed() const;
    void Walk();
    // Lifts the body onto a step ahead. True for a wall.
    bool ClimbStep();
    void StandStill();
    void ShowMovement();

    Ref<SceneObject> came_trans;
    Vec3 dir; // where the stick points, level and in the world
    Vec3 heading;
    float pushTurn = 0; // how far the camera had turned by itself when the stick was pushed
    bool isCheckGround = true, isObtacleFont = false;
};

} // namespace Reelmoor
