/*
 * Checks that pictures survive packing, bordering, shrinking, blending and a trip through a file,
 * mostly by comparing whole pixel lists. Expected pictures are built pixel by pixel with plain
 * code, so the faster combined paths have something independent to be held against.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/PackedBitmap.h"

#include "engine/storage/Json.h"
#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

using Pixel = Bitmap::Pixel;

TEST(PackedBitmap, KeepsEveryPixelOfLongRunsAndShortOnes)
{
    Bitmap bitmap(300, 3, colors::Red);
    // Makes runs of very different lengths: 255 reds, one odd pixel, 643 reds that go on across
    // the rows, and one odd pixel at the very end.
    bitmap.At(255, 0) = bitmap.At(299, 2) = {1, 2, 3, 4};
    EXPECT_EQ(PackedBitmap(bitmap).Unpacked().Pixels(), bitmap.Pixels());
}

TEST(Bitmap, ABorderRepeatsTheNearestPixelAndUnpackingGivesItAndPremultipliesAtOnce)
{
    // The widest has runs that go on from one row to the next.
    for (const auto [width, height] : {std::pair(1, 1), {3, 2}, {2, 5}, {300, 3}})
        for (const int border : {1, 2}) {
            Bitmap picture(width, height, colors::Red);
            // Splits the index over two channels so that marked pixels stay distinct past 255:
            // pixel 700 becomes 188 and 2.
            for (int i = 0; i < width * height; i += 7)
                picture.Pixels()[std::size_t(i)] = {std::uint8_t(i), std::uint8_t(i / 256), 3, 4};
            Bitmap expected(width + 2 * border, height + 2 * border);
            for (int y = 0; y < expected.Height(); ++y)
                for (int x = 0; x < expected.Width(); ++x)
                    expected.At(x, y) =
                        picture.At(std::clamp(x - border, 0, width - 1), std::clamp(y - border, 0, height - 1));
            const std::string of = fmt::format("{} x {}, border {}", width, height, border);
            EXPECT_EQ(picture.WithBorder(border).Pixels(), expected.Pixels()) << of;
            EXPECT_EQ(PackedBitmap(picture).Unpacked({.border = border}).Pixels(), expected.Pixels()) << of;
            // Premultiplied only after the border has been compared, as the unpacking with both
            // options must equal border first, then premultiplying.
            expected.Premultiply();
            EXPECT_EQ(PackedBitmap(picture).Unpacked({.border = border, .premultiplied = true}).Pixels(),
                      expected.Pixels())
                << of;
        }
}

TEST(Bitmap, InvisiblePixelsDoNotStainAShrunkenPicture)
{
    Bitmap picture(2, 1, colors::Green.WithAlpha(0));
    picture.At(0, 0) = {255, 0, 0, 255};
    // Colour is weighted by alpha, so the invisible green adds nothing and red stays 255, while
    // alpha itself averages to 127.5 and rounds to 128.
    EXPECT_EQ(picture.Resized(1, 1).At(0, 0), (Pixel{255, 0, 0, 128}));
}

TEST(Bitmap, BlitBlendsAndClips)
{
    Bitmap picture(2, 2, colors::Black);
    picture.Blit(Bitmap(3, 3, colors::White), -2, 1, colors::Red.WithAlpha(0.5f));
    const Pixel black{0, 0, 0, 255};
    // A 3 by 3 picture at (-2, 1) covers only the pixel in column 0 of row 1, the third in the
    // list.
    EXPECT_EQ(picture.Pixels(), (std::vector<Pixel>{black, black, {128, 0, 0, 255}, black}));
}

TEST(Bitmap, AnSvgIsDrawnAtTheSizeAskedAndSurvivesAPng)
{
    const Bitmap drawn =
        Bitmap::FromSvg(R"(<svg width="4" height="2"><rect width="2" height="1" fill="#00FF00"/></svg>)", 40);
    ASSERT_EQ(drawn.Height(), 20);
    EXPECT_EQ(drawn.At(5, 5), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(drawn.At(5, 15).a, 0);

    const TempFolder folder;
    drawn.SavePng(folder.Path() / "new/a.png");
    EXPECT_EQ(Bitmap::Load(folder.Path() / "new/a.png").Pixels(), drawn.Pixels());
    // Here the would-be folder is the file just saved, so it cannot be created.
    EXPECT_THROW(drawn.SavePng(folder.Path() / "new/a.png/b.png"), std::runtime_error);
    EXPECT_THROW(Bitmap::Load(folder.Path() / "missing.png"), ContentError);
    EXPECT_THROW(Bitmap::FromSvg("not a drawing", 8), ContentError);
}

} // namespace
} // namespace Reelmoor
