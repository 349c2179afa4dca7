/*
 * Builds small recipes written in the tests and checks the resulting meshes by volume, painted
 * area and bounds, all of which can be worked out by hand. The fixture points Assets at a
 * temporary folder, Write puts recipes there, and Build gives each one a new name before building
 * it. Recipes that refer to others need those written first. The last two tests cover the messages
 * for broken recipes and sharing between threads.
 */
#include "art/mesh/ModelLibrary.h"
#include "engine/storage/Assets.h"
#include "support/EngineTest.h"
#include "support/Matchers.h"

#include <fstream>
#include <future>

namespace Reelmoor {
namespace {

// Positive when the triangles face outward.
float Volume(const MeshData& mesh)
{
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The shift moves the mesh off the origin. In a closed mesh it cancels out, but a missing
        // or flipped face changes the sum, even one whose plane went through the origin.
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3(3, 5, 7); };
        // This is the signed volume of the tetrahedron between the origin and the triangle.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

// A triangle counts as red when its first corner has no green at all, so each triangle is taken to
// have one colour. Darker shades of red count too, white does not.
float RedArea(const MeshData& mesh)
{
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        if (corner(0).color.g == 0)
            area += glm::length(
                        glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position)) /
                    2;
    }
    return area;
}

class MeshKitTest : public testing::Test {
protected:
    // The folder has to exist before the first Write, since an output stream creates no folders
    // and would fail without a word.
    MeshKitTest()
    {
        std::filesystem::create_directory(assets.Path() / "models");
        Assets::SetRoot(assets.Path());
        Write("palette", R"({"red": "#FF0000"})");
    }

    // The members are destroyed after this body, so the root is reset before the temporary folder
    // goes.
    ~MeshKitTest() override { Assets::SetRoot({}); }

    void Write(const std::string& name, std::string_view recipe) const
    {
        std::ofstream(assets.Path() / "models" / (name + ".json")) << recipe;
    }

    // A file is read only once, so each recipe gets a name of its own.
    Model Build(std::string_view recipe, const ModelOptions& options = {})
    {
        // Numbering starts at 1 in each test, and the first message expected for broken recipes
        // names model1.json.
        const std::string name = fmt::format("model{}", ++built);
        Write(name, recipe);
        return BuildModel(name, options);
    }

    TempFolder assets;
    int built = 0;
};

TEST_F(MeshKitTest, SolidsAreClosedAndFaceOutward)
{
    // With 4 sides a circle of radius 1 becomes a square of area 2, so the cylinder of height 2
    // has volume 4 and the tube of length 3 has 6. Taper 0 makes a pyramid, 8 / 3. The scaled box
    // has four mirrored copies, and its negative scale must not turn it inside out. In the last
    // recipe the repeat gives 1 + 8 = 9, and the ring of 3 makes that 27.
    const std::pair<const char*, float> solids[]{
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "taper": 0})", 8 / 3.f},
        {R"({"box": 2, "bevel": 0.1})", 7.885f},
        {R"({"ball": 1, "sides": 48})", 4.17f},
        {R"({"cylinder": [1, 2], "sides": 4})", 4},
        {R"({"lathe": [[1, 2], [1, 0]], "sides": 4})", 4},
        {R"({"torus": [2, 1], "sides": 4})", 16},
        {R"({"loft": [[0, 1, 2], [3, 1, 2]], "sides": 4})", 12},
        {R"({"loft": [[0, 1, 2], [3, 1, 2]], "sides": 4, "along": "y"})", 12},
        {R"({"tube": [[0, 0, 0], [3, 0, 0]], "radius": 1, "sides": 4})", 6},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1, "plane": "zy"})", 3},
        {R"({"extrude": [[0, 0], [2, 0], [2, 2], [0, 2]], "depth": 3, "puff": true})", 4},
        {R"({"box": 1, "at": [2, 1, 2], "scale": [-1, 1, 1], "mirror": "xz"})", 4},
        {R"({"box": 1, "at": [5, 0, 0], "repeat": {"count": 2, "step": [0, 3, 0], "scale": 2}, "ring": 3})", 27},
    };
    for (const auto& [recipe, volume] : solids)
        EXPECT_NEAR(Volume(Build(recipe).mesh), volume, 0.02f) << recipe;
}

TEST_F(MeshKitTest, PaintCoversExactlyItsRegionAndLeavesNoHoles)
{
    // The box has faces of area 4. Painting from y 0.5 upward covers the top and four strips of 2
    // x 0.5, which makes 8; with "whole" only the top remains, as the side triangles reach below.
    // The x and z region covers 2 on the front and two strips of 0.1. Two stripes of 0.25 around a
    // girth of 8 make 4. The spot comes out slightly larger than a true circle's 0.785.
    const std::pair<const char*, float> coats[]{
        {R"("y": [0.5, null])", 8},
        {R"("y": [0.5, null], "whole": true)", 4},
        {R"("x": [-0.5, 0.5], "z": [0.9, null])", 2.2f},
        {R"("stripes": ["y", 1, 0.25, 0.1])", 4},
        {R"("facing": [0, 1, 0, 0.5])", 4},
        {R"("spots": [[0, 0, 1, 0.5]])", 0.843f},
    };
    for (const auto& [coat, area] : coats) {
        const MeshData mesh = Build(fmt::format(R"({{"box": 2, "paint": [{{"color": "red", {}}}]}})", coat)).mesh;
        EXPECT_NEAR(RedArea(mesh), area, 0.01f) << coat;
        // Triangles are cut where the coat ends, and the unchanged volume shows that the cuts left
        // no gap.
        EXPECT_NEAR(Volume(mesh), 8, 0.01f) << coat;
    }
}

TEST_F(MeshKitTest, AVariantOverridesItsBaseKeyByKey)
{
    Write("tower", R"({"params": {"height": 2}, "palette": {"wall": "#FFFFFF", "roof": "wall*0.5"}, "parts": {
        "walls": {"ball": 9, "color": "roof", "at": [0, "$height/2+1", 0]}, "flag": {"box": 50}}})");
    // The height of 4 puts the centre at 4 / 2 + 1 = 3, so the walls reach from 1 to 5. Their
    // colour still comes from the base's "roof", which is now half of red and so counts as red: 2
    // + 4 x 4 = 18. The null removes the flag, whose box of 50 would otherwise swell the bounds.
    const MeshData mesh = Build(R"({"base": "tower", "params": {"height": 4}, "palette": {"wall": "red"},
        "parts": {"walls": {"box": [1, "$height", 1]}, "flag": null}})")
                              .mesh;
    EXPECT_THAT(mesh.ComputeBounds().min, IsNear({-0.5f, 1, -0.5f}));
    EXPECT_THAT(mesh.ComputeBounds().max, IsNear({0.5f, 5, 0.5f}));
    EXPECT_NEAR(RedArea(mesh), 18, 0.01f);
}

TEST_F(MeshKitTest, TheUserOfARecipeChoosesItsParametersAndColours)
{
    Write("blocks", R"({"params": {"size": 1}, "palette": {"wall": "#FFFFFF"},
        "parts": {"cube": {"box": "$size", "color": "wall"}, "other": {"ball": 9}}})");
    // A red cube of size 2 has area 6 x 4 = 24, and one of size 3 has 54. Without options the
    // recipe's own white applies, which leaves no red.
    EXPECT_NEAR(
        RedArea(
            Build(R"({"palette": {"wall": "red"}, "parts": [{"use": "blocks:cube", "params": {"size": 2}}]})").mesh),
        24, 0.01f);
    EXPECT_NEAR(RedArea(BuildModel("blocks:cube", {.palette = {{"wall", colors::Red}}, .params = {{"size", 3}}}).mesh),
                54, 0.01f);
    EXPECT_EQ(RedArea(BuildModel("blocks:cube").mesh), 0);
}

TEST_F(MeshKitTest, ASheerPartAloneIsSheerAndKeepsItsPaint)
{
    const MeshData mesh = Build(R"({"parts": {"deck": {"box": [4, 0.2, 4]},
        "post": {"sheer": true, "at": [1.5, 0, 1.5], "paint": [{"color": "red"}], "parts": [{"cylinder": [0.2, 2]}]}}})")
                              .mesh;
    int sheer = 0;
    for (const Vertex& vertex : mesh.vertices) {
        // The deck's corners lie at heights of 0.1 and -0.1, while the post ends at 1 and -1, so
        // height alone tells the two apart.
        const bool onDeck = std::abs(std::abs(vertex.position.y) - 0.1f) < 0.01f;
        EXPECT_EQ(vertex.color.a, onDeck ? 1 : 0) << vertex.position.x << ", " << vertex.position.y;
        sheer += onDeck ? 0 : 1;
    }
    // Without this count the loop would also pass if the post were missing.
    EXPECT_GT(sheer, 0);
    EXPECT_GT(RedArea(mesh), 2);
}

TEST_F(MeshKitTest, PiecesAnchorsAndJointsFollowPlacementAndSwapSidesInAMirror)
{
    // Everything is doubled by the outer scale. The ear lands on the body's side at x 1, so its
    // mirror image is at -2 with height 1, facing outward. The wing at 3 gives a left pivot at -6,
    // and its name and joint swap to wingL and armL, which is index 1.
    const Model model = Build(R"({"scale": 2, "parts": {
        "body": {"box": 2},
        "earR": {"anchor": true, "at": [0, 0.5, 0], "onto": [-1, 0, 0], "align": true, "mirror": "x"},
        "wingR": {"box": 1, "at": [3, 0, 0], "joint": "armR", "piece": true, "mirror": "x"}}})",
                              {.joints = {"hips", "armL", "armR"}});
    EXPECT_THAT(model.FindAnchor("earL")->position, IsNear({-2, 1, 0}));
    EXPECT_THAT(model.FindAnchor("earL")->rotation * axis::Forward, IsNear({-1, 0, 0}));
    ASSERT_EQ(model.pieces.size(), 2u);
    const ModelPiece& left = model.pieces[1];
    EXPECT_EQ(left.name, "wingL");
    EXPECT_EQ(left.mesh.vertices[0].joint, 1);
    EXPECT_THAT(left.pivot, IsNear({-6, 0, 0}));
    // A piece is stored around its own pivot and is left out of model.mesh. Whole puts it back:
    // the wings reach 3.5 to each side, doubled to 14 across.
    EXPECT_THAT(left.mesh.ComputeBounds().Center(), IsNear(Vec3(0)));
    EXPECT_THAT(model.mesh.ComputeBounds().Size(), IsNear(Vec3(4)));
    EXPECT_THAT(model.Whole().ComputeBounds().Size(), IsNear({14, 4, 4}));
}

TEST_F(MeshKitTest, ABrokenRecipeNamesItsFileAndEntry)
{
    // These files are reached only through other recipes, and the error has to name the file at
    // fault. The fin overrides its ball but inherits the unknown colour, so badBase.json is blamed
    // and not the variant.
    Write("loop", R"({"use": "loop"})");
    Write("ownBase", R"({"base": "ownBase"})");
    Write("badBase", R"({"parts": {"fin": {"ball": 1, "color": "mauve"}}})");
    const std::pair<const char*, const char*> faults[]{
        {R"({"parts": {"fin": {"ball": 1, "colour": "red"}}})", "model1.json: parts.fin.colour: is not a known key"},
        {R"({"base": "badBase", "parts": {"fin": {"ball": 2}}})", "badBase.json: parts.fin.color: unknown colour"},
        {R"({"parts": [{"at": 1}]})", "parts[0]: has no shape"},
        {R"({"box": 1, "ball": 1})", "ball: cannot be given together"},
        {R"({"lathe": [[1, 0], [1]]})", "lathe[1]: should be"},
        {R"({"ball": "$size*2"})", "ball: unknown parameter"},
        {R"({"ball": 1, "sides": 100000})", "sides: should be from"},
        {R"({"box": 1, "paint": [{"stripes": ["y", 0]}]})", "paint[0].stripes: has too short a period"},
        {R"({"parts": [{"box": 1}, {"box": 1, "at": [0, 5, 0], "onto": "x"}]})", "parts[1].onto: meets none"},
        {R"({"box": 1, "joint": "tail"})", "joint: unknown joint"},
        {R"({"use": "nothing"})", "use: unknown model"},
        {R"({"use": "loop"})", "loop.json: use: leads back to itself"},
        {R"({"base": "ownBase"})", "ownBase.json: base: leads back to itself"},
    };
    for (const auto& [recipe, message] : faults) {
        try {
            Build(recipe, {.joints = {"hips"}});
            // This is reached only when a broken recipe builds without throwing.
            ADD_FAILURE() << "built " << recipe;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string_view(error.what()).find(message), std::string_view::npos) << error.what();
        }
    }
}

TEST_F(MeshKitTest, ThreadsThatAskTogetherShareOneModel)
{
    Write("rock", R"({"ball": 1, "sides": 32, "rough": 0.1})");
    std::vector<std::future<const Model*>> requests;
    // The async policy gives each request its own thread, and all four are started before the
    // first result is awaited.
    for (int i = 0; i < 4; ++i)
        requests.push_back(std::async(std::launch::async, [] { return &ModelLibrary::Get("rock"); }));
    for (auto& request : requests) {
        const Model* model = request.get();
        // Comparing addresses shows that one model is shared, not that equal ones were built.
        EXPECT_EQ(model, &ModelLibrary::Get("rock"));
    }
}

} // namespace
} // namespace Reelmoor
