#pragma once

#include "data/types/ItemTypes.h"
#include "engine/math/Math.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Reelmoor {

class BoatController;
class Fish;
class Joystick;
class Label;
class ParticleSystem;
class PetController;
class PlayerAnimator;
class PlayerFishing;
class PlayerMove;
class Rigidbody;
struct AutoFishingEvent;
struct SelectFishEvent;

enum class JumpState { Single, Double }; // whether a jump can start in the air
enum class StateMove { move, ladder };
enum class PlayerIdleType { Normal, Swiming, FishCalt };

struct PlayerConfig {
    float speed = 0;        // metres a second; water and boats replace it
    float jumpForce = 1.9f; // the height of a jump
    float climbSpeed = 4;
    float stepHeight = 0.75f;     // the tallest step that is not a wall
    float stepSmooth = 0.03f;     // the lift a frame on stairs
    float gravity = -24;          // of the whole physics world
    float luck = 0, strength = 0; // of the rod in hand
};

// The player character: the flags that the whole game reads, and its reactions to water, islands and boats.
class Player : public Component, public ContactListener {
public:
    void SetInfo();
    void UpdatePlayerName();
    // Lets go of the stick and shows or hides it.
    void UseJoystick(bool isUse);
    void Stop();
    void Die();

    // Gives the carried fish back to its pool; the first also clears the flags.
    void ResetFishCalt();
    void DestroyFishCalf();

    // boats/PlayerBoats.cpp
    void OnThrow();
    void OnThrow2(); // the moment the boat leaves the hand
    void UsedBoat();
    void SetBoatIsJump(); // leaves the boat
    void EnterBoat();
    void ExitBoat();
    void ActiveBoatBox(BoatType type);
    void DisiableAllBoat();
    // Riding one, or near enough to board it.
    bool GetInBoat() const { return _boatController != nullptr; }
    bool IsOnBoat() const { return _isOnBoat; }
    bool IsInStopBoatZone() const { return _isInStopBoatZone; }

    // pets/PlayerPets.cpp
    void AddPet(PetController* pet);
    void RemovePet(PetController* pet);
    void UpdatePets();
    void SpawnActivePetsFromProfile();
    void ReloadPetsWithSpawnPoints(int island);
    Vec3 RandomPointNearby(float radius) const;
    static Vec3 CalculateFormationOffset(int index, int totalPets);
    const std::vector<Ref<PetController>>& GetActivePets() const { return activePets; }

    bool isCannotMove = false; // frozen by a cast, the focus camera or a panel
    bool isMove = false, isJump = false, isGrounded = false, isDie = false, isThrowing = false;
    bool isSwimingIdle = false; // in the water
    bool isSwiming = false;     // and moving
    bool isFishCalt = false;    // carrying a fish
    bool _isOnBoat = false, _isInStopBoatZone = false;
    int fishTypeCalf = 0; // of the carried fish; -1 once it is dropped
    int jumpCount = 0;
    JumpState jumpState = JumpState::Single;
    StateMove stateMove = StateMove::move;
    PlayerIdleType _playerIdleType = PlayerIdleType::Normal;
    PlayerConfig playerConfig;
    BoatType boatTest = BoatType::GhostShip; // for developers; nothing reads it

    Ref<Fish> _fishCalf;
    Ref<BoatController> _boatController;
    std::vector<Ref<PetController>> activePets; // oldest first, at most three

    Ref<Joystick> joystick;
    Ref<PlayerAnimator> playerAnimator;
    Ref<PlayerMove> playerMove;
    Ref<PlayerFishing> playerFishing;
    Ref<Rigidbody> rb;
    Ref<Label> name;
    Ref<SceneObject> _fxswiming;
    Ref<ParticleSystem> splash;
    // All that is seen of the player. The body sails at a swimmer's depth, with the figure lifted to the deck.
    Ref<SceneObject> figure;
    std::vector<Ref<SceneObject>> boatBoxs; // each BoatType's deck; the ridden one's is active

    // Points that move with the player.
    Ref<SceneObject> _throwPoint, _caltPoint, firstChestPos;
    Ref<SceneObject> pointLookAt;                // what the follow camera follows
    Ref<SceneObject> cameraTarget, cameraLookAt; // where a panel sends the focus camera
    std::vector<Ref<SceneObject>> posRandomForPetMove;

private:
    void OnValidate() override;
    void Awake() override { SpawnActivePetsFromProfile(); }
    void Update() override { UpdatePets(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionExit(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerStay(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;
    void FallInWater();
    void LeaveWater();
    void EnterIsland(const SceneObject& volume);
    void SetBoatAtHand(BoatController* boat);
    // From the deck to the water beside the hull, on a side with room; nothing when the player is not at the boat.
    Vec3 OverTheSide(const BoatController& boat) const;

    void OnSelectFish(const SelectFishEvent& event);
    void TakeFishInHand();
    Routine IeSetPositionFish();
    void OnAutoFishing(const AutoFishingEvent& event);
    Routine AutoFishing();
};

} // namespace Reelmoor
