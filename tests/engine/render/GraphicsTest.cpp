/*
 * Draws tiny scenes into a picture and looks at single pixels and the frame's counters to see what
 * was shown and at what cost. The fixture keeps one camera and one red card whose pixel is known,
 * and the tests change one thing about them and capture again. The last two tests need no scene:
 * they check the map of distances to the shore and the parsing of a screen size.
 */
#include "engine/render/Graphics.h"

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Snapshot.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/passes/ShoreMap.h"
#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

constexpr Bitmap::Pixel Red{255, 0, 0, 255}, Black{0, 0, 0, 255};

// A glowing red square of side 2 that faces -z.
MeshData Card()
{
    MeshData card;
    // Both triangles are wound the same way round, which gives the card a single visible side.
    card.AddTriangle({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, colors::Red, 1);
    card.AddTriangle({-1, -1, 0}, {1, 1, 0}, {1, -1, 0}, colors::Red, 1);
    return card;
}

class GraphicsTest : public EngineTest {
protected:
    GraphicsTest()
    {
        Screen::SetSize(200, 100);
        camera.SetFieldOfView(90);
        camera.background = colors::Black;
        // At depth 10 a view of 90 degrees is 20 units high, so 100 rows give 5 pixels a unit. The
        // card's centre falls 25 pixels right of the middle and 12.5 above it, at column 125 and
        // row 37 from the top.
        card.Object().SetPosition({5, 2.5f, 10});
    }

    // Where the card is to begin with, in a picture whose rows run downward.
    static Bitmap::Pixel AtCard(const Bitmap& picture) { return picture.At(125, 37); }

    // The counters tell of the frame just drawn, so the capture has to come first.
    static int DrawCalls()
    {
        Graphics::Current().Capture();
        return gl::FrameCounters().drawCalls;
    }

    // These initialisers run after the base class is built and before the constructor's body,
    // which is why that body can already use both.
    Camera& camera = Spawn<Camera>();
    MeshRenderer& card = Spawn<MeshRenderer>(Mesh::Make(Card()));
};

TEST_F(GraphicsTest, AThingIsDrawnWhereTheCameraProjectsIt)
{
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({5, 2.5f, 10}), Vec3(125, 62.5f, 10)), 0.01f);
    // A point behind the camera comes out mirrored through the middle of the screen. Only its
    // negative depth tells it from a point in front.
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({5, 2.5f, -10}), Vec3(75, 37.5f, -10)), 0.01f);
    EXPECT_EQ(AtCard(Graphics::Current().Capture()), Red);

    // A negative scale on one axis reverses the winding of the triangles, so the choice of which
    // side to cull has to take it into account.
    card.Object().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(AtCard(Graphics::Current().Capture()), Red) << "mirrored, it still faces the camera";
    card.Object().Rotate({0, 180, 0});
    EXPECT_EQ(AtCard(Graphics::Current().Capture()), Black) << "its back is not drawn";
}

TEST_F(GraphicsTest, OnlyWhatIsSheerAndBeforeTheSubjectDissolves)
{
    // A whole sheer mesh, a person, dissolves whatever its vertices hold.
    const struct {
        float alpha;
        bool isWhollySheer;
        float clearDistance;
        bool isSeen;
    } cases[] = {{0, false, 20, false}, {1, false, 20, true}, {0, false, 8, true}, {0, false, 0, true},
                 {1, true, 20, false},  {1, true, 8, true},   {1, true, 0, true}};
    // The card is a little over 10 units away, so a clear distance of 20 reaches past it and 8
    // does not. An alpha of 0 marks vertices that may dissolve; with 1 they stay, even within a
    // listed sheer part, unless the whole mesh is sheer.
    for (const auto& [alpha, isWhollySheer, clearDistance, isSeen] : cases) {
        MeshData data = Card();
        for (Vertex& vertex : data.vertices)
            vertex.color.a = alpha;
        card.mesh = Mesh::Make(data);
        card.sheerParts.clear();
        if (!isWhollySheer)
            card.sheerParts = {card.mesh->LocalBounds()};
        card.isSheer = isWhollySheer;
        camera.clearDistance = clearDistance;
        EXPECT_EQ(AtCard(Graphics::Current().Capture()), isSeen ? Red : Black)
            << alpha << " " << isWhollySheer << " " << clearDistance;
    }
}

TEST_F(GraphicsTest, WhatCannotBeSeenCostsNoDrawCall)
{
    const struct {
        Vec3 position;
        int layer;
        bool isDrawn;
    } cases[] = {{{0, 0, 10}, 0, true},  {{20.5f, 0, 10}, 0, true}, {{22, 0, 10}, 0, false}, {{0, 0, -10}, 0, false},
                 {{0, 0, 60}, 0, false}, {{0, 0, 2}, 0, false},     {{0, 0, 10}, 3, false}};
    // At depth 10 the view reaches 20 to either side. A card at x = 20.5 still shows its edge at
    // 19.5, while one at 22 begins at 21 and is left out. The other rows fail by being behind, too
    // far, too near or on the masked layer.
    camera.cullingMask = ~MaskOf(3);
    card.minDrawDistance = 5;
    card.drawDistance = 50;
    for (int row = 0; const auto& [position, layer, isDrawn] : cases) {
        card.Object().SetPosition(position);
        card.Object().SetLayer(layer);
        EXPECT_EQ(DrawCalls(), int(isDrawn)) << "row " << row++;
    }
}

TEST_F(GraphicsTest, JointsMoveTheirVertices)
{
    MeshData jointed = Card();
    for (Vertex& vertex : jointed.vertices)
        vertex.joint = 7;
    card.mesh = Mesh::Make(jointed);
    // Only joint 7 is written, the one the vertices name. It shifts the card by (-5, -2.5) to the
    // middle of the view, so its old place must turn black.
    card.pose = {this, [](std::span<Mat4> joints) { joints[7] = Compose({-5, -2.5f, 0}); }};
    const Bitmap picture = Graphics::Current().Capture();
    EXPECT_EQ(picture.At(100, 50), Red);
    EXPECT_EQ(AtCard(picture), Black);
}

// Such a mesh is sent without joints when it has none, and with 16-bit indices when they reach every vertex.
TEST_F(GraphicsTest, AMeshMadeOnlyForDrawingShowsAsItsData)
{
    MeshData large; // behind the camera, with so many vertices before the card's that its indices need 32 bits
    // Three vertices to each triangle make 75000, more than the 65536 that 16-bit indices can tell
    // apart.
    for (int i = 0; i < 25000; ++i)
        large.AddTriangle({float(i), 0, -20}, {float(i), 1, -20}, {float(i) + 1, 0, -20}, colors::White);
    large.Append(Card());
    MeshData jointed = Card();
    for (Vertex& vertex : jointed.vertices)
        vertex.joint = 7;
    const struct {
        MeshData data;
        bool isPosed;
    } cases[] = {{Card(), false}, {large, false}, {Card(), true}, {jointed, true}};
    for (int row = 0; const auto& [data, isPosed] : cases) {
        card.mesh = Mesh::MakeForDrawing(std::array{data}).front();
        card.pose = {};
        // Fills each joint because the plain card names none: a posed mesh without joints of its
        // own must move too. The pose is cleared first, as the card keeps it from one case to the
        // next.
        if (isPosed)
            card.pose = {this, [](std::span<Mat4> joints) { std::ranges::fill(joints, Compose({-5, -2.5f, 0})); }};
        const Bitmap picture = Graphics::Current().Capture();
        EXPECT_EQ(AtCard(picture), isPosed ? Black : Red) << "row " << row;
        EXPECT_EQ(picture.At(100, 50), isPosed ? Red : Black) << "row " << row++;
    }
}

// Merged scenery reaches far outside the view: only its pieces that may show are sent, wherever it is placed.
TEST_F(GraphicsTest, AMergedMeshSendsOnlyItsPiecesInView)
{
    constexpr int cells = 6; // each card has more triangles than a draw call is worth
    MeshData row;
    // The order matters: the card at 200 comes between those at -10 and 10, so the two seen in the
    // first case do not follow each other in the mesh and take a draw call each.
    for (const float x : {-300.f, -10.f, 200.f, 10.f, 300.f})
        for (int i = 0; i < cells * cells; ++i) {
            const Vec2 low = Vec2(i % cells, i / cells) * (2.f / cells) - 1.f, high = low + 2.f / cells;
            row.AddTriangle({x + low.x, low.y, 0}, {x + low.x, high.y, 0}, {x + high.x, high.y, 0}, colors::Red, 1);
            row.AddTriangle({x + low.x, low.y, 0}, {x + high.x, high.y, 0}, {x + high.x, low.y, 0}, colors::Red, 1);
        }
    card.mesh = Mesh::MakeForDrawing(std::array{row}).front();
    const struct {
        float x;
        // With the mesh at x = 5, the cards at -5 and 15 are in view; at -195 only the one at 200
        // is, now at 5. At 105 none is, although the mesh as a whole stretches right across the
        // view.
        int cards, drawCalls;
    } cases[] = {{5, 2, 2}, {-195, 1, 1}, {105, 0, 0}};
    for (const auto& [x, cards, drawCalls] : cases) {
        card.Object().SetPosition({x, 2.5f, 10});
        const Bitmap picture = Graphics::Current().Capture();
        EXPECT_EQ(gl::FrameCounters().triangles, cards * 2 * cells * cells) << x;
        EXPECT_EQ(gl::FrameCounters().drawCalls, drawCalls) << x;
        EXPECT_EQ(std::ranges::count(picture.Pixels(), Red) > 0, cards > 0) << x;
    }
}

TEST_F(GraphicsTest, TheLatestScreenCameraDrawsAndAVirtualOneLendsItsView)
{
    auto& second = Spawn<Camera>();
    EXPECT_EQ(Camera::Current(), &second);
    // A camera with a target of its own no longer counts as a screen camera, so the older one
    // becomes current again.
    second.target = std::make_shared<RenderTexture>(200, 100);
    second.background = colors::Clear;
    second.SetFieldOfView(90);
    EXPECT_EQ(Camera::Current(), &camera);

    auto& cinematic = Spawn<VirtualCamera>();
    cinematic.lookAt = card.Object();
    RunSeconds(0.5);
    EXPECT_EQ(Graphics::Current().Capture().At(100, 50), Red);
    const Bitmap preview = second.target->Buffer().Read();
    // The virtual camera turned the screen's view to put the card in the middle, but the preview
    // must still see it from where its own camera stands.
    EXPECT_EQ(AtCard(preview), Red);
    EXPECT_EQ(preview.At(100, 50).a, 0);

    cinematic.Object().SetActive(false);
    EXPECT_EQ(AtCard(Graphics::Current().Capture()), Red);
}

TEST_F(GraphicsTest, ACameraSwitchedOffAndOnAgainDrawsItsPictureAfresh)
{
    auto& preview = Spawn<Camera>();
    preview.target = std::make_shared<RenderTexture>(200, 100);
    preview.background = colors::Clear;
    preview.SetFieldOfView(90);
    // Lets the preview draw once before it is switched off and on, so the second capture tests a
    // camera that has already been in use.
    Graphics::Current().Capture();
    preview.Object().SetActive(false);
    preview.Object().SetActive(true);
    Graphics::Current().Capture();
    EXPECT_EQ(AtCard(preview.target->Buffer().Read()), Red);
}

TEST_F(GraphicsTest, ASnapshotIsFramedAndLeavesTheFrameAroundItAlone)
{
    Bitmap icon;
    Graphics::Current().onDrawOverlay.Add(this, [&] {
        icon = Snapshot(Card(), FrameMesh(Card(), {0, 0, -1}, 1, 0.5f), {.width = 40, .height = 40});
        // Clears right after the snapshot. The red must land in the frame being drawn, out to its
        // corner, which fails if the snapshot leaves its own target bound.
        gl::Clear(colors::Red);
    });
    EXPECT_EQ(Graphics::Current().Capture().At(199, 0), Red);
    // Framed to half of 40 pixels, the card covers 20 by 20 of them, starting at (10, 10) and
    // leaving (9, 9) transparent.
    EXPECT_EQ(std::ranges::count(icon.Pixels(), Red), 20 * 20);
    EXPECT_EQ(icon.At(10, 10), Red);
    EXPECT_EQ(icon.At(9, 9).a, 0);
}

TEST(ShoreMap, MeasuresFromTheWaterlineWhateverTheSlope)
{
    for (const float slope : {0.05f, 3.f}) {
        SeaChart chart{{100, -40}, 2, 12, 4};
        for (int i = 0; i < chart.columns * chart.rows; ++i)
            chart.depths.push_back((float(i % chart.columns) * 2 - 4.5f) * slope); // the shore is at x = 104.5
        const ShoreMap map({&chart, 1});
        // Turns a place in the world into a texel. At x = 110.5 it is 6 units from the shore at
        // 104.5, while the depth there is 0.3 on the gentle slope and 18 on the steep one, so a
        // map of depths would not pass.
        const glm::ivec2 texel =
            (Vec2(110.5f, -37.5f) - map.corner) / map.size * Vec2(map.picture.Width(), map.picture.Height());
        EXPECT_NEAR(Lerp(ShoreMap::Inland, ShoreMap::Offshore, map.picture.At(texel.x, texel.y).ToColor().g), 6, 0.1f);
        EXPECT_EQ(map.picture.At(0, 0).ToColor(), colors::White) << "the border is open sea";
    }
}

TEST(ScreenSize, OnlyAWholeSensibleSizeParses)
{
    EXPECT_EQ(ParseScreenSize("1280x720"), glm::ivec2(1280, 720));
    // Covers a missing half, zero, a negative number, trailing text and a width too large for a
    // 32-bit int.
    for (const char* text : {"", "1280", "1280x", "x720", "0x720", "-5x720", "1280x720p", "99999999999x720"})
        EXPECT_FALSE(ParseScreenSize(text)) << text;
}

} // namespace
} // namespace Reelmoor
