#pragma once

#include "core/ticks/TickableBehaviour.h"
#include "data/types/ItemTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Reelmoor {

class AudioSource;
class NavAgent;
class ParticleSystem;
class PetAction;
class PetBubble;
class Player;

// A pet that is out. It runs to its place by the walking player, and strolls about one who stands.
class PetController : public TickableBehaviour {
public:
    static constexpr float ScaleAmount = 0.1f, ScaleDuration = 0.5f; // of a breath

    // Binds it to the player and starts its life afresh, however often it is called.
    void SetInfo();
    void SetupFollower();
    void GenerateRandomOffset();
    // A dynamic target is the player, whom it follows at its place in the formation.
    void SetTarget(SceneObject& target, bool dynamic);
    // `baseTarget` is that place.
    void SetFollowTarget(Vec3 baseTarget, bool isMovingCommand);
    void GoToRandomPatrolPoint();
    void OnTickableUpdated(float dt) override;

    PetType petType = PetType::Default;
    Ref<Reelmoor::Player> Player;
    Ref<NavAgent> pathAgent;
    Ref<PetAction> action;
    Ref<PetBubble> bubble;
    Ref<ParticleSystem> bubleTrail; // optional
    Ref<AudioSource> audioSource;
    std::vector<SharedClip> petSounds;
    float minSoundInterval = 5, maxSoundInterval = 6;

    float walkSpeed = 0;              // it only goes faster to keep up
    float playerMoveThreshold = 0.3f; // metres a second
    Ref<SceneObject> currentTarget;
    bool isDynamicTarget = false;
    Vec3 randomOffset;

private:
    void OnValidate() override;
    void OnDisable() override;
    Routine PlayRandomSoundRoutine();
    void WatchPlayer(float dt);
    Vec3 Goal() const;
    void HeadForTarget();
    void Halt();
    void ShowSpeed(float speed);

    Vec3 playerPosLastTick, formationPlace;
    Ref<SceneObject> patrolPoint; // the last it set out for
    float playerSpeed = 0;
    float randomTimer = 0, randomInterval = 0;
    Tween breathing;
    RoutineHandle calling;
};

} // namespace Reelmoor
