/*
 * Adds the points around the player that pets move between, and one pool template for each pet
 * type. BuildPet puts the controller, the navigation agent and the shadow on the root, and the
 * visible body with its bubble on an inner model. The templates follow the order of the enum's
 * values, so a type is found by its position in botPets.
 */
#include "scenes/game/GameSceneParts.h"

#include "art/effects/Effects.h"
#include "art/items/ItemModels.h"
#include "art/mesh/ModelObject.h"
#include "art/sound/SoundLibrary.h"
#include "core/utils/TransformExtensions.h"
#include "data/SceneContract.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/BlobShadow.h"
#include "gameplay/Pool.h"
#include "gameplay/pets/PetAction.h"
#include "gameplay/pets/PetBubble.h"
#include "gameplay/pets/PetController.h"
#include "gameplay/pets/PetGait.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {
namespace {

SceneObject& AddBubbleShell(SceneObject& model, const Bounds& body)
{
    constexpr float snugness = 0.42f;
    SceneObject& shell = model.AddChild("Bubble");
    shell.SetLocalPosition(body.Center());
    SceneObject& skin = shell.AddChild("Skin");
    // The diagonal of the body's box, times the snugness: a body of 1 by 2 by 2 has a diagonal of
    // 3, so the scale is 1.26. It is set on the skin, which leaves the shell's own scale
    // untouched.
    skin.SetLocalScale(glm::length(body.Size()) * snugness);
    auto& renderer = skin.Add<MeshRenderer>(WholeMesh("props/Bubble"));
    renderer.material.transparent = true;
    renderer.SetAlpha(0.28f);
    return shell;
}

void BuildPet(SceneObject& object, PetType type)
{
    constexpr float shadowRadius = 0.4f, modelScale = 0.78f;
    object.SetLayer(layers::Pet);
    auto& pet = object.Add<PetController>();
    pet.petType = type;
    pet.petSounds = {SoundLibrary::Current().Get(fmt::format("pets/{}", type))};
    pet.bubleTrail = effects::AddTo(object.AddChild("Trail"), effects::PetBubbles, false);
    object.Add<PetAction>();
    object.Add<NavAgent>();
    object.Add<AudioSource>();
    object.Add<BlobShadow>(shadowRadius);

    SceneObject& model = object.AddChild("Model");
    // Measured on the mesh itself, before the model's scale. The bubble becomes a child of the
    // model and shrinks with it, so it still fits. Applying modelScale to these bounds as well
    // would make it too small.
    const Bounds body = AttachModel(model, ModelOf(type)).mesh->LocalBounds();
    model.SetLocalScale(modelScale);
    model.Add<PetGait>();
    object.Add<PetBubble>().shell = AddBubbleShell(model, body);
}

// Beside and behind the player, clear of a cast.
void AddPatrolPoints(Player& player)
{
    // Five pairs mirrored in x, given relative to the player. No point has an x nearer to zero
    // than 1.4, which keeps the strip straight ahead and behind free.
    const Vec3 points[] = {{-2.6f, 0, 1.2f}, {2.6f, 0, 1.2f},   {-1.6f, 0, 0.2f}, {1.6f, 0, 0.2f},  {-3, 0, -0.6f},
                           {3, 0, -0.6f},    {-1.6f, 0, -1.5f}, {1.6f, 0, -1.5f}, {-1.4f, 0, 2.2f}, {1.4f, 0, 2.2f}};
    for (const Vec3 point : points)
        player.posRandomForPetMove.emplace_back(TransformExtensions::AddPoint(player.Object(), "PatrolPoint", point));
}

} // namespace

void AddPets(GameSceneParts& scene)
{
    AddPatrolPoints(*scene.controller.player);
    for (const PetType type : EnumValues<PetType>) {
        // Copies the type, so the builder does not depend on the loop variable still being there.
        const auto build = [type](SceneObject& object) { BuildPet(object, type); };
        // Default gets an empty template just to hold its place. Without it, the types after it
        // would each move up by one.
        scene.pool.botPets.push_back(type == PetType::Default ? Template()
                                                              : Template(std::string(EnumName(type)), build));
    }
}

} // namespace Reelmoor
