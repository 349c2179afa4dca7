/*
 * Checks lookups that find types, members, assets and components by name or by their place in the
 * scene, along with delayed actions and a tool that fits mesh colliders. The reflection tests
 * first register assemblies and members with ReflectionUtils, as the lookups work on what was
 * registered. Several tests repeat a call after changing the scene or the registered types, to
 * show whether the answer follows the change.
 */
#include "core/extensions/AddMeshCollider.h"
#include "core/extensions/Extensions.h"
#include "core/extensions/Markers.h"
#include "core/reflection/ReflectionUtils.h"
#include "core/reflection/RuntimeAssetUtils.h"
#include "core/singleton/Singleton.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

using LookupTest = EngineTest;

struct Harbour : Singleton<Harbour> {
    void Init() override {}
    int boats = 3;
};

TEST_F(LookupTest, TypesAreFoundInOrderAndCached)
{
    Assembly& core = ReflectionUtils::AddAssembly("Core, Version=1");
    Assembly& game = ReflectionUtils::AddAssembly("Game, Version=1");
    core.AddType("ClonePool", "Core");
    const TypeInfo& inNameSpace = core.AddType("Map", "Core");
    const TypeInfo& global = game.AddType("Map");
    const TypeInfo& pool = game.AddType("Pool", "Game");

    // A bare name prefers the type without a namespace, even though Core's Map was registered
    // earlier.
    EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName("Map"), &global);
    EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName("Core.Map"), &inNameSpace);
    EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName("Pool"), &pool);
    // Core now has a plain Pool of its own, but the earlier answer for this name was cached and
    // still comes back.
    core.AddType("Pool");
    EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName("Pool"), &pool);
    // This lookup is looser: it settles for ClonePool, the first type of the first assembly, and
    // returns its name with the namespace and the assembly.
    EXPECT_EQ(ReflectionUtils::GetQualifiedName("Pool"), "Core.ClonePool, Core, Version=1");
    EXPECT_EQ(ReflectionUtils::GetType("Pool", "Game"), &pool);
    EXPECT_THAT(ReflectionUtils::GetNameSpaces(game), testing::ElementsAre(std::nullopt, "Game"));
}

TEST_F(LookupTest, ASingletonsMembersAreReadAndWrittenByName)
{
    const TypeInfo* type = &ReflectionUtils::AddAssembly("Game")
                                .AddSingleton<Harbour>("Game")
                                .Field("boats", &Harbour::boats)
                                .Property("enabled", &Harbour::IsEnabled, &Harbour::SetEnabled);
    // Nothing has been spawned yet, so reading through Instance gives an empty result rather than
    // a failure.
    EXPECT_FALSE(ReflectionUtils::GetSingletonField(type, "Instance", "boats").has_value());
    const auto& harbour = Spawn<Harbour>();
    EXPECT_FALSE(ReflectionUtils::SetSingletonField(type, "Current", "boats", 4));
    // Refused because _instance counts as non-public; the next call asks for such members, and its
    // 5 is the value that is read back.
    EXPECT_FALSE(ReflectionUtils::SetSingletonField(type, "_instance", "boats", 4, false));
    EXPECT_TRUE(ReflectionUtils::SetSingletonField(type, "_instance", "boats", 5, false, {.nonPublicMembers = true}));
    EXPECT_EQ(std::any_cast<int>(ReflectionUtils::GetSingletonField(type, "Instance", "boats")), 5);
    EXPECT_TRUE(ReflectionUtils::SetSingletonProperty(type, "Instance", "enabled", false));
    EXPECT_FALSE(harbour.IsEnabled());
}

TEST_F(LookupTest, AssetsAreFoundOnlyInsideTheirFolder)
{
    using namespace RuntimeAssetUtils;
    // Going up is allowed while the path ends inside the folder. A path that leaves it finds
    // nothing, and neither does an absolute path, even one that points to an asset within it.
    EXPECT_TRUE(GetDataAssetFromResources<JsonNode>("sounds/../sounds/pets"));
    EXPECT_FALSE(GetDataAssetFromResources<int>("sounds/pets"));
    EXPECT_FALSE(GetDataAssetFromResources<JsonNode>("../CMakePresets"));
    EXPECT_FALSE(GetDataAssetFromResources<JsonNode>((Assets::Root() / "sounds/pets").string()));
    EXPECT_TRUE(GetDataAssetsFromResources("sounds/../..").empty());
    // Assets of the wrong type throw, while an empty list gives an empty result without throwing.
    EXPECT_THROW(GetDataAssetArray<int>(GetDataAssetsFromResources("sounds")), std::bad_cast);
    EXPECT_FALSE(GetDataAssetArray<int>({}));
}

TEST_F(LookupTest, DelayedActionsNeedALiveHostAndCanBeRestarted)
{
    auto& host = Spawn<EditorMap>();
    std::string story;
    RoutineHandle restarted;
    Extensions::DelayAction(host, 0, [&] { story += "now "; });
    // The condition holds the action back for as long as it is true. After "now " the story has 4
    // characters, so it waits; "frames " makes it 11 and lets the action run.
    Extensions::DelayAction(host, [&] { return story.size() < 5; }, [&] { story += "condition "; });
    Extensions::DelayAction(host, 2, [&] { story += "frames "; });
    for (int i = 0; i < 2; ++i) {
        // Passing the same handle cancels the earlier wait. The first second is cut off at 0.75,
        // and the new one ends at 1.75, so the text is added once.
        Extensions::DelayAction(host, restarted, 1, [&] { story += "restarted"; });
        RunSeconds(0.75);
    }
    // Comes at 1.5 seconds, before the restarted action is due. A disabled host takes no new
    // actions, but the one already waiting still runs.
    host.SetEnabled(false);
    EXPECT_FALSE(Extensions::DelayAction(host, [&] { story += "disabled"; }).IsRunning());
    RunSeconds(1);
    EXPECT_EQ(story, "now frames condition restarted");
}

TEST_F(LookupTest, OnlyInterfacesAreSoughtOnInactiveParents)
{
    auto& marker = Spawn<EditorMap>();
    const SceneObject& child = marker.Object().AddChild("Child");
    EXPECT_EQ(Extensions::FindComponent<EditorMap>(child), &marker);
    // With the parent inactive, the component search no longer finds the marker, whereas the
    // interface search still does.
    marker.Object().SetActive(false);
    EXPECT_EQ(Extensions::FindComponent<EditorMap>(child), nullptr);
    EXPECT_EQ(Extensions::FindInterface<EditorMap>(child), &marker);
}

TEST_F(LookupTest, MeshCollidersAreFittedWhereThereIsNoColliderAndStrippedAgain)
{
    MeshData triangle;
    triangle.AddTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {});
    auto& tool = Spawn<AddMeshCollider>();
    SceneObject &bare = tool.Object().AddChild("Bare"), &boxed = tool.Object().AddChild("Boxed");
    bare.Add<MeshRenderer>(Mesh::Make(triangle));
    boxed.Add<MeshRenderer>(Mesh::Make(triangle));
    boxed.Add<BoxCollider>();
    // Fits a collider to the bare child only; the boxed one already has a collider and must keep
    // just that.
    tool.AddMesh();
    const Ref<MeshCollider> fitted = bare.Find<MeshCollider>();
    EXPECT_TRUE(fitted && !boxed.Find<MeshCollider>());
    tool.DestroyMeshCollider();
    // The reference must read as null straight away, before another frame has run.
    EXPECT_TRUE(Extensions::IsEngineRefNull(fitted));
    RunFrames(2);
}

} // namespace
} // namespace Reelmoor
