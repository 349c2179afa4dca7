/*
 * Checks the item models as content and as geometry. One test runs the content check over a
 * damaged copy of the models, others measure the triangles of boats and the bounds of a chest's
 * lid, and the last scans the pixels of finished icons.
 */
#include "art/items/ItemModels.h"

#include "art/items/ItemIcons.h"
#include "art/mesh/ModelLibrary.h"
#include "art/mesh/ModelObject.h"
#include "data/check/ContentReport.h"
#include "engine/render/PackedBitmap.h"
#include "engine/storage/Assets.h"
#include "engine/ui/SpriteLibrary.h"
#include "support/EngineTest.h"

#include <fstream>

namespace Reelmoor {
namespace {

using ItemModelsTest = EngineTest;

TEST_F(ItemModelsTest, TheCheckFindsAMissingModelAndAMissingAnchorAndNothingElse)
{
    const TempFolder assets;
    const std::filesystem::path models = assets.Path() / "models";
    std::filesystem::copy(Assets::Path("models"), models, std::filesystem::copy_options::recursive);
    std::filesystem::remove(models / "fish/Crab.json");
    // The temporary stream closes at the end of this statement, so the recipe is on disk before
    // the check reads it. It is a valid box, which leaves the missing anchor as its only problem.
    std::ofstream(models / "rods/Gold.json") << R"({"box": 1})";

    ContentReport report;
    Assets::SetRoot(assets.Path());
    CheckItemModels(report);
    // The root is reset before the assertions because a failing ASSERT_EQ leaves the test at once.
    Assets::SetRoot({});

    ASSERT_EQ(report.Problems().size(), 2u) << testing::PrintToString(report.Problems());
    EXPECT_NE(report.Problems()[0].find("fish/Crab.json"), std::string::npos);
    EXPECT_EQ(report.Problems()[1], "models/rods/Gold.json: has no anchor \"tip\"");
}

TEST_F(ItemModelsTest, NoBoatRunsThroughItsRiderOrHidesThemFromBehind)
{
    // The space is 0.5 wide and reaches from height 1.25 to 2.2, and from just in front of the
    // rider to 6 behind.
    const Bounds keptClear{{-0.25f, 1.25f, -6}, {0.25f, 2.2f, 0.3f}};
    for (const std::string& boat : ModelLibrary::List("boats")) {
        const MeshData mesh = ModelLibrary::Get(boat).Whole();
        int intruders = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            // Each triangle is tested by its bounding box, so a slanting one may count even if its
            // surface passes beside the space.
            Bounds triangle;
            for (const std::size_t corner : {i, i + 1, i + 2})
                triangle.Include(mesh.vertices[mesh.indices[corner]].position);
            intruders += triangle.Overlaps(keptClear);
        }
        EXPECT_EQ(intruders, 0) << boat;
    }
}

TEST_F(ItemModelsTest, AChestsLidIsAChildThatSwingsUpAndBack)
{
    SceneObject& chest = SceneObject::Create("Chest");
    // The bounds are taken while the lid is shut and serve as the measure for the open lid.
    const Bounds box = AttachModel(chest, ModelOf(ChestRarity::Rare)).WorldBounds();
    SceneObject* lid = chest.FindChild("Lid");
    ASSERT_TRUE(lid);
    EXPECT_NEAR(lid->Get<MeshRenderer>().WorldBounds().Center().z, box.Center().z, 0.1f);

    lid->SetLocalRotation(FromEuler({OpenLidDegrees, 0, 0}));
    const Vec3 open = lid->Get<MeshRenderer>().WorldBounds().Center();
    EXPECT_LT(open.z, box.min.z);
    EXPECT_GT(open.y, box.max.y);
}

TEST_F(ItemModelsTest, IconsFillTheirSquareWithoutTouchingItsEdge)
{
    RegisterItemIcons();
    for (const char* name : {"fish/Crab", "rod/Rod_Normal", "boat/Speedboat", "pet/Fox", "prop/RareChest"}) {
        const auto packed = SpriteLibrary::Current().Find(name).pixels;
        ASSERT_TRUE(packed) << name;
        const Bitmap icon = packed->Unpacked();
        // The margin starts at the full width, so an icon with no visible pixel fails the upper
        // limit below.
        int margin = icon.Width();
        for (int y = 0; y < icon.Height(); ++y)
            for (int x = 0; x < icon.Width(); ++x)
                if (icon.At(x, y).a > 0)
                    margin = std::min({margin, x, y, icon.Width() - 1 - x, icon.Height() - 1 - y});
        // The margin is the smallest distance from a visible pixel to an edge. For an icon 128
        // wide, 1 to 7 passes, and 0 means that it touches.
        EXPECT_GT(margin, 0) << name;
        EXPECT_LT(margin, icon.Width() / 16) << name;
    }
}

} // namespace
} // namespace Reelmoor
