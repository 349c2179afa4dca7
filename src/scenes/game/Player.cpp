/*
 * Builds the player: physics, movement and input on the root, and the two character models with
 * the points that go with them on an inner figure. The root starts at the world's spawn point. The
 * finished player is handed to the controller at the end, and the builders for cameras, fishing,
 * pets and the guide line read it from there, so this has to run before them.
 */
#include "scenes/game/GameSceneParts.h"

#include "art/characters/NameTag.h"
#include "art/characters/Person.h"
#include "art/effects/Effects.h"
#include "art/terrain/SeaLevel.h"
#include "core/utils/TransformExtensions.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/camera/CameraFoward.h"
#include "gameplay/player/AnimationEnvent.h"
#include "gameplay/player/InputController.h"
#include "gameplay/player/LaggingTurn.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerAnimator.h"
#include "gameplay/player/PlayerMove.h"

namespace Reelmoor {
namespace {

using TransformExtensions::AddPoint;

CapsuleCollider& AddBody(SceneObject& object)
{
    auto& body = object.Add<Rigidbody>();
    // With rotation frozen, a collision cannot tip the capsule over.
    body.freezeRotation = body.walks = true;
    auto& capsule = object.Add<CapsuleCollider>();
    capsule.radius = 0.45f;
    // Raised by half the height, so the capsule stands on the object's origin: a height of 1.8
    // gives a centre at 0.9.
    capsule.center = {0, capsule.height / 2, 0};
    // Without friction the body slides along a wall instead of sticking to it.
    capsule.friction = 0;
    return capsule;
}

Person& AddModel(SceneObject& parent, std::string name, CharacterType outfit)
{
    Person& person = Person::AddTo(parent.AddChild(std::move(name)), Look::Of(outfit), PersonRole::Player);
    person.Object().Add<AnimationEnvent>();
    return person;
}

void AddModels(Player& player)
{
    constexpr float turnRate = 22;
    SceneObject& models = player.figure->AddChild("Models");
    // Only the models lag when turning. Points hung straight on the figure, such as the camera's,
    // turn at once.
    models.Add<LaggingTurn>(turnRate);
    const Person &boy = AddModel(models, "Boy", CharacterType::Default),
                 &girl = AddModel(models, "Girl", CharacterType::GirlDefault);

    auto& animator = player.Object().Add<PlayerAnimator>();
    animator.player = player;
    animator.animatorBoy = boy.animator;
    animator.animatorGirl = girl.animator;
    animator.posFishingRodBoy = boy.rodHand;
    animator.posFishingRodGirl = girl.rodHand;
    animator.throwFishingRodBoy = boy.throwPoint;
    animator.throwFishingRodGirl = girl.throwPoint;
    // Comes after the fields of both models are filled, so whichever it picks is complete.
    animator.SetGender(true);
    player._throwPoint = boy.throwPoint;
    // Belongs to the common parent and not to one model, so it serves both. The boy's offset is
    // used for the girl too.
    player._caltPoint = AddPoint(models, "CarryPoint", boy.carryPoint->LocalPosition());
}

} // namespace

void AddPlayer(GameSceneParts& scene)
{
    SceneObject& object = SceneObject::Create("Player");
    object.SetTag(tags::Player);
    object.SetLayer(layers::Player);
    object.SetPosition(scene.world.spawnPoint->Position());
    object.SetRotation(scene.world.spawnPoint->Rotation());

    auto& player = object.Add<Player>();
    player.playerConfig.speed = Tables().gameConfig.normalSpeed;
    player.figure = object.AddChild("Figure");
    AddModels(player);
    // The distance from the swimming level up to the surface. With the sea at 0 and the player
    // swimming at -1.2, the ripples sit 1.2 above the origin, right on the water.
    player._fxswiming = AddPoint(object, "Ripples", axis::Up * (SeaLevel - SwimLevel));
    effects::AddTo(*player._fxswiming, effects::SwimRipples);
    player._fxswiming->SetActive(false);
    player.splash =
        effects::AddTo(AddPoint(object, "Splash", axis::Up * (SeaLevel - SwimLevel)), effects::WaterSplash, false);

    player.firstChestPos = scene.world.firstChestPoint;
    player.pointLookAt = AddPoint(*player.figure, "PointLookAt", {0, 2.1f, 0});
    // From the front, with the player in the left half of the screen and room for a sheet in the right.
    player.cameraTarget = AddPoint(*player.figure, "CameraTarget", {-1.2f, 1.7f, 3.9f});
    // The line of sight passes 1.9 to the side of the player, who stands at x = 0, and that is
    // what moves the figure off centre. Change it together with cameraTarget.
    player.cameraLookAt = AddPoint(*player.figure, "CameraLookAt", {-1.9f, 1.2f, 0});

    auto& move = object.Add<PlayerMove>();
    move.player = player;
    move.col = AddBody(object);
    // Lies 0.42 ahead of the axis, just inside the capsule's radius of 0.45.
    move.trigger = AddPoint(object, "ObstacleProbe", {0, 1, 0.42f});
    move._nameGo = AddPoint(*player.figure, "NameTag", {0, 2.6f, 0});
    player.name = AddNameTag(*move._nameGo);
    move._nameGo->Add<CameraFoward>();
    // The controller's player is set only below, so Init cannot rely on it.
    object.Add<InputController>().Init(scene.controller);

    scene.controller.player = player;
    scene.controller._pointSpawn = scene.world.spawnPoint;
}

} // namespace Reelmoor
