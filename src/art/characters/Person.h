#pragma once

#include "art/characters/Look.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace Reelmoor {

// Which state machine under animations/person/ a person plays.
enum class PersonRole { Player, Bot, Npc };

// The parameters of an NPC's state machine.
namespace npc_animation {
inline constexpr AnimationParameter Wave = "Wave";           // trigger
inline constexpr AnimationParameter IsTalking = "IsTalking"; // bool
} // namespace npc_animation

// A dressed, animated figure about 2 m tall, standing on its object's origin and facing +z.
class Person : public MeshRenderer {
public:
    // Adds the figure, with its animator and shadow, to `model`. It has no collider.
    static Person& AddTo(SceneObject& model, const Look& look, PersonRole role = PersonRole::Npc);
    // Reads the state machine of that role ahead of the first person who plays it, which takes milliseconds.
    static void PrepareAnimations(PersonRole role);

    const Look& CurrentLook() const { return look; }
    // Cheap: the mesh is composed when it is first drawn, and shared by all who look the same.
    void Wear(const Look& value);
    // Puts one accessory on, or back to the costume's own with ID 0.
    void Wear(AccessoryType type, int id) { Wear(look.With(type, id)); }

    Ref<Animator> animator;
    // Children of the model. NPCs have none of these.
    Ref<SceneObject> rodHand;    // follows the right fist; a rod runs along its +y
    Ref<SceneObject> throwPoint; // in front, where a thrown boat starts
    Ref<SceneObject> carryPoint; // overhead, between the raised hands

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    Look look;
    std::shared_ptr<const Mesh> nearMesh, distantMesh;
};

} // namespace Reelmoor
