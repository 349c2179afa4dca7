/*
 * Checks that a sign keeps the camera's direction, whatever is turned above it. The fixture builds
 * a post, an arm and a sign in one chain, with a camera and a spare parent beside them, and a
 * table of turns is then applied one after another. Before each turn the sign is left to rest, and
 * after it a single RunFrames has to restore its facing.
 */
#include "gameplay/camera/CameraFoward.h"

#include "core/ticks/TickManager.h"
#include "support/EngineTest.h"

#include <functional>

namespace Reelmoor {
namespace {

// A sign on an arm of a post. Once it faces the camera it rests, and must come back to face it whatever turns.
class CameraFowardTest : public EngineTest {
protected:
    CameraFowardTest()
    {
        Spawn<TickManager>();
        eye.Add<Camera>().MakeMain();
        // Turned well away from the default direction, so a sign that never moved would fail the
        // first check.
        eye.SetEulerAngles({0, 200, 0});
        sign.Add<CameraFoward>();
        RunFrames();
    }

    // Facing means sharing the camera's forward direction, not pointing at its position, so moving
    // the post must change nothing.
    void ExpectFacing(const char* what) const { EXPECT_THAT(sign.Forward(), IsNear(eye.Forward(), 1e-5f)) << what; }

    // Initialised in this order: arm needs post and sign needs arm. All of them exist before the
    // constructor's body uses them.
    SceneObject& eye = SceneObject::Create("Camera");
    SceneObject& post = SceneObject::Create("Post");
    SceneObject& arm = post.AddChild("Arm");
    SceneObject& sign = arm.AddChild("Sign");
    SceneObject& other = SceneObject::Create("Other");
};

TEST_F(CameraFowardTest, ASignAtRestFacesTheCameraAgainAfterAnyTurn)
{
    ExpectFacing("from the start");
    // The turns add up, so their order matters. After the sign gets its new parent, the old post
    // and then the new parent are turned, which shows whether the sign follows the chain it now
    // hangs from.
    const std::pair<const char*, std::function<void()>> turns[] = {
        {"the camera", [&] { eye.SetEulerAngles({10, 60, 0}); }},
        {"a move of the post", [&] { post.SetPosition({3, 1, 2}); }},
        {"the post", [&] { post.SetEulerAngles({0, -45, 0}); }},
        {"the arm", [&] { arm.SetLocalEulerAngles({20, 0, 0}); }},
        {"the sign itself", [&] { sign.SetLocalEulerAngles({0, 90, 0}); }},
        {"a new parent",
         [&] {
             other.SetEulerAngles({0, 120, 30});
             sign.SetParent(&other);
         }},
        {"the post, no longer above it", [&] { post.SetEulerAngles({0, 80, 0}); }},
        {"the new parent", [&] { other.SetEulerAngles({0, 10, 0}); }},
    };
    for (const auto& [what, turn] : turns) {
        RunFrames(3); // at rest by now
        turn();
        RunFrames();
        ExpectFacing(what);
    }
}

} // namespace
} // namespace Reelmoor
