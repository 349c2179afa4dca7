#include "gameplay/player/PlayerMove.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "gameplay/UIManager.h"
#include "gameplay/camera/CameraCollider.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerAnimator.h"
#include "gameplay/sound/SoundManager.h"

#include <cmath>

namespace Reelmoor {

void PlayerMove::Jump()
{
    constexpr float takeOffSeconds = 0.1f;
    player->SetBoatIsJump();
    if (player->playerFishing->IsFishing() || player->stateMove == StateMove::ladder ||
        (player->isJump && player->jumpState == JumpState::Single))
        return;
    PlaySound(MusicSoundType::Jump);
    player->isGrounded = isCheckGround = false;
    player->isJump = true;
    ++player->jumpCount;
    tween::Delay(this, takeOffSeconds, [this] { isCheckGround = true; });
    player->playerAnimator->JumpTrigger();

    Vec3 velocity = player->rb->Velocity();
    velocity.y = std::sqrt(2 * player->playerConfig.jumpForce * std::abs(physics::Gravity().y));
    player->rb->SetVelocity(velocity);
}

void PlayerMove::JumpKey()
{
    if (Input::Current().WasPressed(Key::Space) && !UI().IsScreenCovered())
        Jump();
}

void PlayerMove::Start()
{
    came_trans = Camera::Main()->Object();
}

void PlayerMove::OnTickableUpdated(float)
{
    _nameGo->SetActive(!player->isFishCalt); // a carried fish takes its place
    ProbeGround();                           // also while frozen, or a jump that was under way would never end
    if (player->isCannotMove)
        return StandStill();

    ProbeLadder();
    if (player->joystick && player->joystick->Object().IsActiveInHierarchy()) {
        ReadStick();
        player->stateMove == StateMove::ladder ? Climb() : Walk();
        ShowMovement();
    } else {
        StandStill();
    }
    JumpKey();
    isObtacleFont = physics::CheckBox(trigger->Position(), {0.1f, 0.5f, 0.1f}, forwardLayer);
}

void PlayerMove::ProbeGround()
{
    if (!isCheckGround)
        return;
    player->isGrounded =
        physics::CheckSphere(Object().Position() + axis::Up * (col->radius / 2), col->radius / 1.5f, groundLayer);
    if (player->isGrounded)
        Land();
}

void PlayerMove::ProbeLadder()
{
    constexpr float reach = 0.6f;
    const bool isOnLadder = !player->IsOnBoat() &&
                            physics::Raycast(Object().Position(), Object().Forward(), reach, ladderLayer).has_value();
    player->stateMove = isOnLadder ? StateMove::ladder : StateMove::move;
    player->rb->useGravity = !isOnLadder;
    // The climb plays while the body rises, whichever way the ladder faces.
    player->playerAnimator->SetRunState(float(player->stateMove), ClimbingSpeed());
}

void PlayerMove::Land()
{
    player->isJump = false;
    player->jumpCount = 0;
}

void PlayerMove::ReadStick()
{
    const Vec2 stick = player->joystick->Direction();
    // A camera that turns by itself in a narrow place does not bend a walk under way: the push keeps the view
    // that it began in, and the next push takes the new one. A drag still turns the walk at once.
    const auto rig = FollowPlayer::Instance();
    const float turned = rig && rig->_cameraCollider ? rig->_cameraCollider->Turned() : 0;
    if (!player->isMove)
        pushTurn = turned;
    dir = Flattened(AngleAxis(pushTurn - turned, axis::Up) * came_trans->Rotation() * Vec3(stick.x, 0, stick.y));
    player->isMove = glm::length(dir) > 0;
    // The step goes the way the body faced before it turns.
    heading = Normalized(Flattened(Object().Forward()));
    if (!player->isMove)
        return;
    Object().SetForward(dir);
    UI().gameplayPanel->StopAutoFishing();
}

void PlayerMove::Climb()
{
    Land();
    player->rb->SetVelocity(axis::Up * ClimbingSpeed());
}

float PlayerMove::ClimbingSpeed() const
{
    return dir.z != 0 ? player->playerConfig.climbSpeed : 0;
}

void PlayerMove::Walk()
{
    const Vec3 vertical = axis::Up * player->rb->Velocity().y;
    if (!player->isMove || ClimbStep())
        player->rb->SetVelocity(vertical);
    else if (!isObtacleFont)
        player->rb->SetVelocity(heading * player->playerConfig.speed + vertical);
}

bool PlayerMove::ClimbStep()
{
    constexpr float reach = 2, ankle = 0.05f;
    const auto meetsStairAt = [this](float height) {
        return physics::Raycast(Object().Position() + axis::Up * height, Object().Forward(), reach, stairLayer)
            .has_value();
    };
    const bool isWall = meetsStairAt(ankle + player->playerConfig.stepHeight);
    if (!isWall && meetsStairAt(ankle))
        Object().SetPosition(Object().Position() + axis::Up * player->playerConfig.stepSmooth);
    return isWall;
}

// The body has no friction: left alone it would glide on, running on the spot, behind whatever froze it.
void PlayerMove::StandStill()
{
    player->isMove = false;
    player->rb->SetVelocity(axis::Up * (player->rb->useGravity ? player->rb->Velocity().y : 0));
    ShowMovement();
}

void PlayerMove::ShowMovement()
{
    if (player->isSwimingIdle)
        player->isSwiming = player->isMove;
    PlayerAnimator& animator = *player->playerAnimator;
    animator.Moving(player->isMove && !player->IsOnBoat());
    animator.Jump(player->isJump);
    animator.SetSwimingIdle();
    animator.SetSwiming();
    animator.SetFishCaltMove();
    animator.SetThrowing();
    player->_fxswiming->SetActive(player->isSwimingIdle);

    const bool isAfloat = player->isSwimingIdle || player->IsOnBoat();
    SoundManager::Instance()->PlayFootSwiming(player->isMove && isAfloat);
    SoundManager::Instance()->PlayFootStep(player->isMove && !isAfloat && !player->isJump);
}

} // namespace Reelmoor
