#include "art/characters/Person.h"

#include "art/characters/PersonMeshes.h"
#include "core/utils/TransformExtensions.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/passes/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {
namespace {

// Room for the widest wings and the tallest hat in any pose.
const Bounds Reach{{-1.2f, 0, -1.8f}, {1.2f, 2.7f, 1.5f}};
const Vec3 ThrowPoint{0, 1.7f, 1.8f}, CarryPoint{0, 2.1f, 0};
constexpr float ShadowRadius = 0.6f;
// Metres from the camera at which a person takes the distant form, and at which all but the player vanish.
constexpr float DistantFrom = 32, CrowdDrawDistance = 90;

std::string_view GraphOf(PersonRole role)
{
    return role == PersonRole::Player ? "person/player" : role == PersonRole::Bot ? "person/bot" : "person/npc";
}

using TransformExtensions::AddPoint;

} // namespace

void Person::PrepareAnimations(PersonRole role)
{
    AnimationGraph::Load(GraphOf(role));
}

Person& Person::AddTo(SceneObject& model, const Look& look, PersonRole role)
{
    auto& animator = model.Add<Animator>(GraphOf(role));
    auto& person = model.Add<Person>();
    model.Add<BlobShadow>(ShadowRadius);
    person.look = look;
    person.animator = animator;
    person.pose = {animator, [&animator](std::span<Mat4> palette) { animator.FillPalette(palette); }};
    if (role != PersonRole::Player)
        person.drawDistance = CrowdDrawDistance;
    // Others dissolve between the camera and the player, as trees and booths do.
    person.isSheer = role != PersonRole::Player;

    if (role == PersonRole::Npc) {
        // They all wake together, and would otherwise breathe and blink in step.
        constexpr int startingPoints = 23;
        constexpr float secondsApart = 0.37f;
        animator.Advance(float(model.Id() % startingPoints) * secondsApart);
    } else {
        person.rodHand = animator.Socket("RodHand");
        person.throwPoint = AddPoint(model, "ThrowPoint", ThrowPoint);
        person.carryPoint = AddPoint(model, "CarryPoint", CarryPoint);
    }
    return person;
}

void Person::Wear(const Look& value)
{
    if (value != look)
        mesh = nearMesh = distantMesh = nullptr;
    look = value;
}

Bounds Person::WorldBounds() const
{
    return Reach.Transformed(Object().WorldMatrix());
}

void Person::Submit(DrawList& list)
{
    const bool isDistant = glm::distance(list.view.position, Object().Position()) > DistantFrom;
    auto& form = isDistant ? distantMesh : nearMesh;
    if (!form)
        form = PersonMeshes::Current().Get(look, isDistant);
    mesh = form;
    MeshRenderer::Submit(list);
}

} // namespace Reelmoor
