#include "playtest/commands/Travel.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/Joystick.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/player/Player.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/Names.h"
#include "playtest/Route.h"
#include "playtest/commands/Dismiss.h"

#include <fmt/format.h>

namespace Reelmoor::playtest {
namespace {

SceneObject& Walker()
{
    SceneObject* player = FindPlayer();
    if (!player)
        throw ScriptError("there is no player in this scene");
    return *player;
}

// The game turns the stick by the whole camera and then flattens it, which foreshortens its y.
Vec2 StickToward(Vec3 direction)
{
    const Camera* camera = Camera::Main();
    const Quat view = camera ? camera->Object().Rotation() : Quat();
    const Vec3 ahead = Flattened(view * axis::Forward);
    constexpr float lookingStraightDown = 1e-4f;
    return Normalized(Vec2(dot(direction, view * axis::Right),
                           dot(direction, ahead) / std::max(dot(ahead, ahead), lookingStraightDown)));
}

// A popup lies over the stick, or something holds the player still.
bool IsStickTakenAway()
{
    if (!GameController::Instance())
        return false;
    const Joystick& stick = *UI().joystick;
    return ThePlayer().isCannotMove || canvas::TouchTargetAt(stick.base->ScreenRect().Center()) != &stick.Object();
}

void WinStickBack(Driver& driver)
{
    driver.SetStick({});
    DismissPopups(driver);
}

// A solid target stops the player short of its middle, and so does a zone that opens a dialogue.
bool IsAt(const SceneObject& player, const SceneObject& target)
{
    constexpr float besideIt = 2, besideItsCollider = 1;
    const Bounds reach = Bounds::Around(player.Position(), Vec3(2 * besideItsCollider));
    return distance(player.Position(), target.Position()) < besideIt ||
           std::ranges::any_of(
               target.FindAll<Collider>(),
               [&](const Collider* collider) { return collider->WorldBounds().Overlaps(reach); });
}

} // namespace

bool SteerTo(Driver& driver, Vec3 point, const std::function<bool()>& isDone)
{
    constexpr float closeEnough = 0.3f, progress = 0.2f;
    constexpr int patience = 90, framesAGlance = 10;
    const Ref<SceneObject> player = Walker();
    const auto toGo = [&] { return Flattened(point - player->Position()); };
    float best = length(toGo()), stride = 0;
    for (int frame = 0, stalled = 0; length(toGo()) > closeEnough + stride && !isDone(); ++frame, ++stalled) {
        if (stalled > patience)
            return false;
        if (frame % framesAGlance == 0 && IsStickTakenAway())
            WinStickBack(driver);
        const float before = length(toGo());
        driver.SetStick(StickToward(toGo()));
        driver.RunFrames();
        stride = std::abs(before - length(toGo()));
        if (length(toGo()) < best - progress) {
            best = length(toGo());
            stalled = 0;
        }
    }
    return true;
}

void WalkTo(Driver& driver, SceneObject& targetObject)
{
    const Ref<SceneObject> player = Walker(), target = targetObject;
    constexpr int attempts = 5;
    // What the target itself opens stays open.
    const auto hasMet = [&] { return !target || (IsAt(*player, *target) && IsStickTakenAway()); };
    // A short walk would be over before the last catch has shown its popups.
    driver.AwaitExpectedPopups();
    if (IsStickTakenAway())
        WinStickBack(driver);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0)
            driver.PressKey(Key::Space);
        bool gotThrough = true;
        for (const NavCorner& corner : PlanRoute(player->Position(), target->Position())) {
            gotThrough = SteerTo(driver, corner.position, hasMet);
            if (!gotThrough || hasMet())
                break;
            if (corner.startsLink)
                driver.PressKey(Key::Space);
        }
        // A target may go when it is reached, as a chest does, or be out of reach overhead.
        constexpr float overhead = 4;
        if (!target || IsAt(*player, *target) ||
            (gotThrough && distance(player->Position(), target->Position()) < overhead)) {
            driver.SetStick({});
            driver.RunFrames(2);
            return;
        }
    }
    driver.SetStick({});
    const Vec3 at = player->Position();
    throw ScriptError(fmt::format("stuck at ({:.1f}, {:.1f}, {:.1f}), {:.1f} m from {}", at.x, at.y, at.z,
                                  distance(at, target->Position()), target->Path()));
}

void TeleportTo(Driver& driver, const SceneObject& target)
{
    SceneObject& player = Walker();
    player.SetPosition(target.Position());
    player.SetForward(Flattened(target.Forward()));
    if (auto* body = player.Find<Rigidbody>())
        body->SetVelocity({});
    // Long enough for a physics step to tell the zones.
    driver.RunFrames(3);
}

CommandTable TravelCommands()
{
    return {
        {"walk", [](Driver& driver, Line& line) { WalkTo(driver, Named(line.Text())); }},
        {"teleport", [](Driver& driver, Line& line) { TeleportTo(driver, Named(line.Text())); }},
    };
}

} // namespace Reelmoor::playtest
