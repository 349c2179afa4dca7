/*
 * Runs a pet's following, strolling, breathing and calls. SetInfo has to run first, as it supplies
 * the player and the action's link back here. Each tick then measures the player's speed to choose
 * a target, lets the bubble carry the pet if it must, and otherwise steers the agent towards Goal
 * or halts it. Halting puts PetAction in Idle, whose patrol calls back into GoToRandomPatrolPoint;
 * a moving player overrides a stroll and becomes the target.
 */
#include "gameplay/pets/PetController.h"

#include "data/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/pets/PetAction.h"
#include "gameplay/pets/PetBubble.h"
#include "gameplay/player/Player.h"
#include "gameplay/sound/SoundManager.h"

namespace Reelmoor {

void PetController::OnValidate()
{
    audioSource = Object().FindInChildren<AudioSource>();
    pathAgent = Object().Get<NavAgent>();
    action = Object().Get<PetAction>();
    bubble = Object().Get<PetBubble>();
}

void PetController::OnDisable()
{
    TickableBehaviour::OnDisable();
    breathing.Kill();
}

void PetController::SetInfo()
{
    Player = Controller().player;
    action->SetInfo();
    // StartPatrol does nothing without this link, so the order of these lines matters.
    action->_petController = this;
    action->StartPatrol();
    SetupFollower();
    // Starting from the player's own position keeps the first tick from reading a leap as speed.
    playerPosLastTick = formationPlace = Player->Object().Position();
    currentTarget = nullptr;

    // From the table's size, not from wherever the last breath stopped.
    const Vec3 size = Tables().PetScaleData.GetScale(petType);
    breathing.Kill();
    Object().SetLocalScale(size);
    breathing = tween::Scale(this, Object(), size - ScaleAmount, ScaleDuration)
                    .SetLoops(Forever, LoopType::Yoyo)
                    .SetEase(Ease::InOutSine);

    // Without the stop, a second SetInfo could leave two sound loops running.
    calling.Stop();
    calling = StartRoutine(PlayRandomSoundRoutine());
    GenerateRandomOffset();
}

void PetController::SetupFollower()
{
    NavAgent& agent = *pathAgent;
    agent.maxSpeed = walkSpeed = 4;
    agent.acceleration = 90; // the player starts and stops at once
    agent.rotationSpeed = 1000;
    agent.maxRotationSpeed = 1440;
    agent.stopDistance = 0.1f;
    agent.positionSmoothing = 0.5f;
    agent.rotationSmoothing = 0.3f;
    agent.radius = 0.1f;
    agent.height = 0.5f;
    agent.avoidance = {
        .enabled = true, .agentTimeHorizon = 1, .obstacleTimeHorizon = 1, .maxNeighbours = 10, .priority = 0.5f};
    agent.repath = {RepathPolicy::Mode::EveryPeriod, 0.5f};
    agent.useGravity = true;
    agent.isStopped = true;
}

void PetController::GenerateRandomOffset()
{
    constexpr float reach = 0.2f, shortest = 0.5f, longest = 1;
    const Vec2 point = Random::Source().InsideUnitCircle() * reach;
    randomOffset = {point.x, 0, point.y};
    randomTimer = randomInterval = Random::Range(shortest, longest);
}

Routine PetController::PlayRandomSoundRoutine()
{
    constexpr float loudest = 0.45f, nearby = 4, earshot = 20;
    while (true) {
        co_await Seconds(Random::Range(minSoundInterval, maxSoundInterval));
        if (petSounds.empty())
            continue;
        const float distance = glm::distance(Object().Position(), Player->Object().Position());
        const AudioSource& effects = *SoundManager::Instance()->music_source;
        // The distance share is 1 at 4 m and 0 at 20 m; at 12 m it is 0.5, so the call plays at
        // 0.225 of the source's volume.
        audioSource->SetVolume(effects.Volume() * loudest * InverseLerp(earshot, nearby, distance));
        audioSource->SetMuted(effects.IsMuted());
        audioSource->PlayOneShot(Random::Pick(petSounds));
    }
}

void PetController::SetTarget(SceneObject& target, bool dynamic)
{
    // Goal reads both fields, so they are set before it is called.
    currentTarget = target;
    isDynamicTarget = dynamic;
    pathAgent->SetDestination(Goal());
    pathAgent->isStopped = false;
}

void PetController::SetFollowTarget(Vec3 baseTarget, bool isMovingCommand)
{
    formationPlace = baseTarget;
    if (isMovingCommand)
        SetTarget(Player->Object(), true);
}

void PetController::GoToRandomPatrolPoint()
{
    // This is a copy, so the erasing below leaves the player's list whole.
    auto points = Player->posRandomForPetMove;
    // Pets are too slight to push one another aside, so they leave each other's points alone.
    for (const PetController* pet : Player->GetActivePets())
        if (pet)
            std::erase(points, pet->patrolPoint.Get());
    // Points stay claimed after arrival, so with as many pets as points a stroll can find none
    // left.
    if (points.empty())
        return;
    patrolPoint = Random::Pick(points);
    SetTarget(*patrolPoint, false);
}

void PetController::OnTickableUpdated(float dt)
{
    // The speeds worked out from positions are divided by dt.
    if (dt <= 0)
        return;
    if ((randomTimer -= dt) <= 0)
        GenerateRandomOffset();
    // Comes before Carry, which lifts off over distance only if there is a target.
    WatchPlayer(dt);

    const Vec3 before = Object().Position();
    if (bubble->Carry(*this, formationPlace, dt)) {
        ShowSpeed(glm::length(Flattened(Object().Position() - before)) / dt);
        return;
    }
    if (currentTarget)
        HeadForTarget();
    else
        Halt();
    ShowSpeed(glm::length(pathAgent->Velocity()));
    action->HandleJumpAnimation();
}

void PetController::WatchPlayer(float dt)
{
    SceneObject& player = Player->Object();
    playerSpeed = glm::distance(player.Position(), std::exchange(playerPosLastTick, player.Position())) / dt;
    if (playerSpeed > playerMoveThreshold) {
        if (currentTarget != &player)
            SetTarget(player, true);
        action->SetState(PetState::Follow);
    } else if (currentTarget == &player) {
        // The state stays Follow until Halt runs, so after a chase no stroll begins until the
        // bubble has let go.
        currentTarget = nullptr;
    }
}

Vec3 PetController::Goal() const
{
    if (!isDynamicTarget)
        return currentTarget->Position() + randomOffset;
    // It aims ahead of its place by as much as it trails a running player.
    constexpr float runningLead = 1.2f;
    // At half of normalSpeed the lead is 0.6 m; from normalSpeed up it is 1.2 m.
    const float lead = runningLead * Clamp01(playerSpeed / Tables().gameConfig.normalSpeed);
    return formationPlace + currentTarget->Forward() * lead + randomOffset;
}

void PetController::HeadForTarget()
{
    constexpr float longestDrift = 0.4f, hurryPerMetre = 1.5f;
    const Vec3 goal = Goal();
    // Two offsets lie at most 0.4 m apart, so a new offset alone does not send a stroll off on a
    // new path.
    if (isDynamicTarget || glm::distance(pathAgent->Destination(), goal) > longestDrift)
        pathAgent->SetDestination(goal);
    pathAgent->isStopped = false;

    const float pace = isDynamicTarget ? std::min(playerSpeed, Tables().gameConfig.normalSpeed) : 0;
    const float behind = glm::distance(Object().Position(), goal);
    // A follower 2 m behind a player at 5 m/s may do 8 m/s, if normalSpeed is at least 5. A stroll
    // gets 0.75 m/s for each metre left, which passes a walkSpeed of 4 beyond about 5.3 m.
    pathAgent->maxSpeed = std::max(walkSpeed, pace + behind * hurryPerMetre * (isDynamicTarget ? 1 : 0.5f));

    // A follower that has caught up keeps its target; WatchPlayer clears that once the player
    // stops.
    if (!isDynamicTarget && pathAgent->ReachedEndOfPath())
        Halt();
}

void PetController::Halt()
{
    currentTarget = nullptr;
    pathAgent->isStopped = true;
    action->SetState(PetState::Idle);
}

void PetController::ShowSpeed(float speed)
{
    constexpr float trailSpeed = 0.5f;
    action->UpdateAnimation(speed);
    // Acting on a change alone keeps the trail from being started or stopped again on each tick.
    if (!bubleTrail || bubleTrail->IsPlaying() == (speed > trailSpeed))
        return;
    if (speed > trailSpeed)
        bubleTrail->Play();
    else
        bubleTrail->Stop();
}

} // namespace Reelmoor
