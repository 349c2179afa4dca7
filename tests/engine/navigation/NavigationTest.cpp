/*
 * Bakes navigation meshes from simple ground and checks path queries and the agents that walk on
 * them. The fixture puts a graph on the same geometry that serves as ground, then spawns agents
 * with a start and a goal; the tests run frames and look at where the agents are. They cover
 * one-way links, detours, crowds, moving goals and graphs switched on and off.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGraph.h"
#include "support/EngineTest.h"
#include "support/Ground.h"

namespace Reelmoor {
namespace {

class NavigationTest : public EngineTest {
protected:
    NavGraph& AddGraph(const MeshData& geometry, const std::vector<NavLink>& links = {})
    {
        auto& graph = AddGround(geometry).Add<NavGraph>();
        graph.SetMesh(NavMesh::Bake(geometry, links));
        return graph;
    }

    NavAgent& AddAgent(Vec3 from, Vec3 to)
    {
        auto& agent = Spawn<NavAgent>();
        agent.Object().SetPosition(from);
        agent.SetDestination(to);
        return agent;
    }

    // A lawn, and beside it a terrace too high to climb.
    static MeshData LawnAndTerrace()
    {
        // The two surfaces meet at x = 10 but lie 3 m apart in height, so a link is the one way
        // between them.
        MeshData mesh = FlatMesh({0, 0}, {10, 10});
        mesh.Append(FlatMesh({10, 0}, {20, 10}, 3));
        return mesh;
    }

    // Leads from the terrace down to the lawn and not back.
    const NavLink drop{{11, 3, 5}, {8, 0, 5}};
};

TEST_F(NavigationTest, QueriesKnowOneWayLinksTheShoreAndWhatCannotBeReached)
{
    const Vec3 lawn{2, 0, 2}, terrace{18, 3, 8};
    const NavQuery linked(NavMesh::Bake(LawnAndTerrace(), {drop}));
    EXPECT_TRUE(linked.IsReachable(terrace, lawn));
    EXPECT_FALSE(linked.IsReachable(lawn, terrace));
    EXPECT_EQ(std::ranges::count_if(linked.FindPath(terrace, lawn).corners, &NavCorner::startsLink), 1);
    // Baking from what the lawn can reach drops the terrace, because the link does not lead up, so
    // nothing is found near it.
    EXPECT_FALSE(NavQuery(NavMesh::Bake(LawnAndTerrace(), {drop}, {.reachableFrom = lawn})).Nearest(terrace));

    // The beach rises by 0.2 per metre, so a least height of 1 begins at x = 5. The search from x
    // = -10 needs its wide range of 30 to get there. The top is at 4, so a least height of 9
    // leaves nothing to bake and throws.
    const MeshData beach = GroundMesh({-20, 0}, {20, 10}, [](float x, float) { return x * 0.2f; });
    const NavQuery dry(NavMesh::Bake(beach, {}, {.minHeight = 1}));
    EXPECT_NEAR(dry.Nearest({-10, 0, 5}, 30).value().x, 5.7f, 0.8f);
    EXPECT_THROW(NavMesh::Bake(beach, {}, {.minHeight = 9}), std::runtime_error);
}

TEST_F(NavigationTest, AnAgentAskedEveryFrameWalksRoundARidgeWithItsFeetOnTheGround)
{
    // A wall 5 m high along x = 15, open from z = 20 on. The comparison is exact, so the wall
    // depends on the mesh having vertices at that x.
    const auto height = [](float x, float z) { return x == 15 && z < 20 ? 5 : std::sin(x * 0.3f); };
    AddGraph(GroundMesh({0, 0}, {30, 30}, height));
    const Vec3 goal{27, height(27, 3), 3};
    NavAgent& agent = AddAgent({3, height(3, 3), 3}, goal);
    int frames = 0;
    for (float yaw = 0; frames < 2000 && !agent.ReachedDestination(); ++frames) {
        // Asking again in each frame must neither hold the agent up nor make its heading jump.
        agent.SetDestination(goal);
        agent.SearchPath();
        RunFrames();
        const Vec3 at = agent.Object().Position();
        ASSERT_NEAR(at.y, std::sin(at.x * 0.3f), 0.05f);
        const float turned = agent.Object().EulerAngles().y;
        // yaw keeps the heading of the frame before, so this limits the turn within one frame, at
        // 60 frames a second.
        ASSERT_LE(std::abs(DeltaAngle(std::exchange(yaw, turned), turned)), agent.maxRotationSpeed / 60 + 0.01f);
    }
    // Time multiplied by top speed gives the distance. Start and goal are 24 m apart in a straight
    // line, so 46 shows the way round the ridge, taken without stops.
    EXPECT_NEAR(frames / 60.f * agent.maxSpeed, 46, 3) << "metres walked";
    EXPECT_THAT(agent.Object().Position(), IsNear(goal, 0.3f));

    // A new goal must clear the arrival at once, before a frame has run.
    agent.SetDestination({27, goal.y, 9});
    EXPECT_FALSE(agent.ReachedDestination());
}

TEST_F(NavigationTest, AnAgentLeapsDownALinkAndStopsShortOfWhatItCannotReach)
{
    AddGraph(LawnAndTerrace(), {drop});
    NavAgent& agent = AddAgent({18, 3, 5}, {2, 0, 5});
    float highestLeap = 0;
    for (int frame = 0; frame < 360; ++frame) {
        RunFrames();
        if (agent.IsCrossingLink())
            highestLeap = std::max(highestLeap, agent.Object().Position().y);
    }
    // The terrace is at 3, so the leap has to arc above its start and not just slide down.
    EXPECT_GT(highestLeap, 3.3f);
    EXPECT_TRUE(agent.ReachedDestination());

    // There is no way back up the link: the agent walks to the end of the best path it has, which
    // does not count as arriving.
    agent.SetDestination({18, 3, 5});
    RunSeconds(4);
    EXPECT_TRUE(agent.ReachedEndOfPath());
    EXPECT_FALSE(agent.ReachedDestination());
}

TEST_F(NavigationTest, ACrowdAllArrivesAtOneSpotPastSomeoneWhoBlocksThePier)
{
    MeshData mesh = FlatMesh({0, 0}, {12, 16});
    // The pier is 3 m wide, from z = 7 to 10. The blocker stands in its middle with a radius of
    // 0.8, which leaves 0.7 m on either side.
    mesh.Append(FlatMesh({12, 7}, {20, 10}));
    mesh.Append(FlatMesh({20, 0}, {32, 16}));
    AddGraph(mesh);
    const Vec3 goal{27, 0, 8}, post{16, 0, 8.5f};
    NavAgent& blocker = AddAgent(post, post);
    blocker.radius = 0.8f;
    std::vector<NavAgent*> crowd;
    for (float z = 1; z <= 15; ++z)
        crowd.push_back(&AddAgent({2, 0, z}, goal));
    RunSeconds(20);

    int apart = 0;
    for (NavAgent* agent : crowd) {
        EXPECT_TRUE(agent->ReachedDestination());
        EXPECT_THAT(agent->Object().Position(), IsNear(goal, 2.6f));
        // Of the 15 agents at most three may stand within 0.6 m of the goal. The rest must count
        // as arrived while standing around it, not pile up on one point.
        apart += distance(agent->Object().Position(), goal) > 0.6f;
    }
    EXPECT_GE(apart, 12);
    EXPECT_THAT(blocker.Object().Position(), IsNear(post, 0.05f));
}

TEST_F(NavigationTest, AgentsMeetingHeadOnPassEachOther)
{
    AddGraph(FlatMesh({0, 0}, {20, 10}));
    NavAgent &east = AddAgent({2, 0, 5}, {18, 0, 5}), &west = AddAgent({18, 0, 5}, {2, 0, 5});
    for (int frame = 0; frame < 330; ++frame) {
        RunFrames();
        // Both walk the same line, z = 5, in opposite directions, so they have to swerve to keep
        // this distance.
        ASSERT_GT(distance(east.Object().Position(), west.Object().Position()), 0.65f);
    }
    EXPECT_TRUE(east.ReachedDestination() && west.ReachedDestination());
}

TEST_F(NavigationTest, AnAgentFollowsAMovingGoalObeysItsSwitchesAndChangesIslands)
{
    NavGraph& far = AddGraph(FlatMesh({500, 0}, {520, 10}));
    far.Object().SetActive(false);
    NavGraph& home = AddGraph(FlatMesh({0, 0}, {40, 10}));
    Vec3 goal{3, 0, 5};
    NavAgent& agent = AddAgent({2, 0, 5}, goal);
    // The goal moves 0.05 m a frame, or 3 m a second, and is set anew each time.
    for (; goal.x < 30; goal.x += 0.05f) {
        agent.SetDestination(goal);
        RunFrames();
    }
    EXPECT_THAT(agent.Object().Position(), IsNear(goal, 1.f));

    agent.isStopped = true;
    // A new goal does not override isStopped.
    agent.SetDestination({2, 0, 5});
    RunSeconds(2);
    EXPECT_THAT(agent.Object().Position(), IsNear(goal, 1.f));

    agent.isStopped = false;
    home.Object().SetActive(false);
    agent.Object().SetPosition({502, 0, 5});
    agent.SetDestination({510, 0, 5});
    RunSeconds(1);
    // The graph here is still switched off, so the agent waits where it was put. Once the graph is
    // active it sets off for the goal it already has, without being asked again.
    EXPECT_THAT(agent.Object().Position(), IsNear(Vec3(502, 0, 5)));
    far.Object().SetActive(true);
    RunSeconds(3);
    EXPECT_THAT(agent.Object().Position(), IsNear(Vec3(510, 0, 5), 0.3f));
}

} // namespace
} // namespace Reelmoor
