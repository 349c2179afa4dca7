/*
 * Moves a pet directly, with its agent switched off, while it is afloat. PetController calls Carry
 * on each tick with a positive dt: it decides whether to lift off, drifts towards a perch above
 * the pet's place, and lands once the perch is close and there is footing. SetAfloat keeps the
 * flag, the agent and the shell in step.
 */
#include "gameplay/pets/PetBubble.h"

#include "art/terrain/SeaLevel.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGraph.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "gameplay/pets/PetController.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {
namespace {

constexpr float Leash = 18;       // metres; from farther off it does not try to walk
constexpr float Clearance = 0.6f; // between a floating pet and the ground or the sea

std::optional<Vec3> FootingNear(Vec3 point)
{
    const NavGraph* graph = NavGraph::Active();
    // With no active graph there is no footing, so the pet stays afloat until one is back.
    return graph ? graph->Query()->Nearest(point) : std::nullopt;
}

} // namespace

bool PetBubble::Carry(PetController& pet, Vec3 place, float dt)
{
    const Player& player = *pet.Player;
    const bool isAtSea = player.isSwimingIdle || player.IsOnBoat();
    if (!isAfloat && (isAtSea || (pet.currentTarget && glm::distance(Object().Position(), place) > Leash)))
        SetAfloat(true);
    if (!isAfloat)
        return false;

    const Vec3 perch{place.x, std::max(place.y, SeaLevel) + Clearance, place.z};
    Drift(perch, player.Object().Rotation(), dt);

    constexpr float landingReach = 2.5f;
    if (!isAtSea && glm::distance(Object().Position(), perch) < landingReach) {
        if (const auto footing = FootingNear(place)) {
            // The agent sets it down gently from here.
            Object().SetPosition({footing->x, Object().Position().y, footing->z});
            SetAfloat(false);
        }
    }
    // False on the landing tick too, so the agent is driven again within that same tick.
    return isAfloat;
}

void PetBubble::SetAfloat(bool value)
{
    constexpr float swellSeconds = 0.3f;
    isAfloat = value;
    Object().Get<NavAgent>().SetEnabled(!value);
    tween::Kill(*shell);
    shell->SetActive(value);
    if (value) {
        shell->SetLocalScale(0.3f);
        tween::Scale(this, *shell, 1, swellSeconds).SetEase(Ease::OutBack);
    }
}

void PetBubble::Drift(Vec3 to, Quat facing, float dt)
{
    constexpr float rate = 9, longestLag = 3;
    const float share = 1 - std::exp(-rate * dt);
    // The clamp runs outwards from the goal: a pet 20 m behind at a dt of 0.02 would be eased to
    // about 16.7 m, but ends up 3 m away.
    Object().SetPosition(MoveTowards(to, Lerp(Object().Position(), to, share), longestLag));
    Object().SetRotation(Slerp(Object().Rotation(), facing, share));
}

} // namespace Reelmoor
