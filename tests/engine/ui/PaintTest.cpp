/*
 * Draws images, masks, camera textures and world canvases, captures the screen and compares the
 * colours of single pixels. Other tests go straight to what lies beneath: the library that makes
 * sprites by name and lets old ones go, the atlas that packs pictures, and the painter that places
 * them. Pixel tests build their boxes first, then call Capture and read the shot through At.
 * Providers registered by the tests count their calls, which shows when a sprite is made and when
 * a kept one is used.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PackedBitmap.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Assets.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/WorldCanvas.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Painter.h"
#include "support/CanvasTest.h"

#include <thread>

namespace Reelmoor {
namespace {

class PaintTest : public CanvasTest {
protected:
    PaintTest()
    {
        camera = Spawn<Camera>();
        // Black shows wherever nothing is drawn, which is what the tests expect as "000000".
        camera->background = colors::Black;
        // The part of a sprite's name after the slash reaches the provider, so "plain/FF0000"
        // gives a red square of side 700. A name that is no colour makes value() throw.
        SpriteLibrary::Current().Register(
            "plain", [](std::string_view name) { return Bitmap(700, 700, Color::Parse(name).value()); });
    }

    void Capture() { shot = Graphics::Current().Capture(); }
    // Tests count y from the bottom as the canvas does, while the shot's rows count from the top,
    // so y = 0 reads row Height() - 1. The result is from the latest Capture.
    std::string At(int x, int y) const { return shot.At(x, shot.Height() - 1 - y).ToColor().ToHex(); }

    Ref<Camera> camera;
    Bitmap shot;
};

TEST_F(PaintTest, SlowSpritesAreMadeOneAFrameButACaptureWaitsForAll)
{
    int made = 0;
    SpriteLibrary::Current().Register("slow", [&](std::string_view) {
        ++made;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return Bitmap(4, 4, colors::Red);
    });
    // Four different names, so that no image can use a sprite made for another.
    for (const char* name : {"slow/a", "slow/b", "slow/c", "slow/d"})
        Box({0, 0}, {100, 100}).Add<Image>(name);
    for (const int expected : {1, 2}) {
        runtime->RunFrame(0, true);
        EXPECT_EQ(made, expected);
    }
    // The two sprites still missing after two frames are made within this one call.
    Capture();
    EXPECT_EQ(made, 4);
}

TEST_F(PaintTest, FillsMasksAndSortOrdersDecideWhatShows)
{
    auto& front = Box({0, 0}, {100, 100});
    // The box comes first among its siblings and would lie under the red one; its own canvas with
    // sort order 1 lifts it above.
    front.Add<Canvas>(1);
    front.Add<Image>(Sprite(), colors::Green).SetFillAmount(0.5f);
    Box({0, 0}, {100, 100}).Add<Image>(Sprite(), colors::Red);

    auto& dial = Box({200, 0}, {100, 100}).Add<Image>();
    dial.fill = Image::Fill::Radial;
    // Three quarters leave only the upper left quarter of the dial empty, which the points (225,
    // 25) and (225, 75) tell apart.
    dial.SetFillAmount(0.75f);

    auto& window = Box({400, 0}, {100, 100});
    window.Add<RectMask>();
    // The child reaches 50 past the window on each side, from 350 to 550, and the mask cuts it at
    // 400 and 500.
    window.AddChild("Large").Fill(-50).Add<Image>();

    Capture();
    EXPECT_EQ(At(40, 50), "00FF00");
    EXPECT_EQ(At(60, 50), "FF0000");
    EXPECT_EQ(At(225, 25), "FFFFFF");
    EXPECT_EQ(At(225, 75), "000000");
    EXPECT_EQ(At(495, 50), "FFFFFF");
    EXPECT_EQ(At(505, 50), "000000");
}

TEST_F(PaintTest, MorePicturesThanTheAtlasHoldsAreAllDrawn)
{
    // Six distinct colours by their red part: i = 3 gives 120, so "788040".
    const auto shade = [](int i) { return fmt::format("{:02X}8040", 40 * i); };
    for (int i = 0; i < 6; ++i)
        Box({200 * i, 0}, {700, 700}).Add<Image>("plain/" + shade(i));
    Capture();
    // Each box covers the previous one from 200 further right, so x = 200 * i + 100 lies in the
    // strip where picture i is still on top.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(At(200 * i + 100, 100), shade(i));
}

TEST_F(PaintTest, ATranslucentPictureCoversByItsAlphaWhetherWholeOrHalved)
{
    // 100 pixels show the second a quarter of its size.
    Box({0, 0}, {700, 700}).Add<Image>("plain/FFFFFF80");
    Box({800, 0}, {100, 100}).Add<Image>("plain/FF800080");
    Capture();
    // An alpha of 0x80 is about half, so white over black gives 0x80. Applied twice it would give
    // 0x40.
    EXPECT_EQ(At(350, 350), "808080");
    // The same alpha turns FF into 80 and 80 into 40, also when the picture is drawn smaller.
    EXPECT_EQ(At(850, 50), "804000");
}

TEST_F(PaintTest, SmallPicturesFillTheRoomBesideALargeOneWithoutOverlapping)
{
    // With their borders, a square of side 32 and 48 of side 8 fill an atlas of side 64 exactly.
    Atlas atlas(64);
    const Bitmap large(32, 32), small(8, 8); // borders and all
    std::vector<Rect> regions{atlas.Add({1, 0}, large).value()};
    for (int i = 1; i <= 48; ++i) {
        const auto region = atlas.Add({2, i}, small);
        // Stops the test at the first picture without room, before the empty result is read.
        ASSERT_TRUE(region) << "picture " << i;
        regions.push_back(*region);
    }
    EXPECT_FALSE(atlas.Add({2, 49}, small)) << "it is full";
    // Puts the smaller corner first, so that Overlaps can compare regions whichever way round
    // their corners were returned.
    for (Rect& region : regions)
        region = {glm::min(region.min, region.max), glm::max(region.min, region.max)};
    for (std::size_t i = 0; i < regions.size(); ++i)
        for (std::size_t j = i + 1; j < regions.size(); ++j)
            EXPECT_FALSE(regions[i].Overlaps(regions[j])) << i << " and " << j;

    atlas.Clear();
    EXPECT_FALSE(atlas.Find({1, 0}));
    EXPECT_TRUE(atlas.Add({1, 0}, large)) << "a cleared atlas has its room again";
}

TEST_F(PaintTest, AnUnknownSpriteIsReportedOnceAndDrawsNothing)
{
    Box({0, 0}, {100, 100}).Add<Image>("icons/no_such_icon");
    Capture();
    // The second capture needs the same sprite again and must not add a second report.
    Capture();
    EXPECT_EQ(At(50, 50), "000000");
    ExpectFailures(1);
}

TEST_F(PaintTest, SpritesMadeAheadOrInTurnAreTheOnesMadeAtFirstNeed)
{
    // The first four entries are special cases: a known icon, an unknown one, one from a provider
    // and the empty sprite. The icons found in the assets follow.
    std::vector<Sprite> sprites{"icons/coin", "icons/no_such_icon", "counted/a", {}};
    for (const std::string& name : Assets::List("icons", ".svg"))
        sprites.emplace_back("icons/" + name);
    // The reference: nothing is prepared in it, so each sprite is made when Find first asks for
    // it.
    SpriteLibrary atFirstNeed;
    const auto expectSame = [&](SpriteLibrary& library, const Sprite& sprite) {
        const SpriteArt &ahead = library.Find(sprite), &plain = atFirstNeed.Find(sprite);
        ASSERT_TRUE(ahead.pixels && plain.pixels) << sprite.Name();
        EXPECT_EQ(ahead.size, plain.size) << sprite.Name();
        EXPECT_EQ(ahead.pixels->Unpacked().Pixels(), plain.pixels->Unpacked().Pixels()) << sprite.Name();
        // The same address on a second Find means that the library kept its first result.
        EXPECT_EQ(&library.Find(sprite), &ahead) << "made once";
    };

    using Start = void (SpriteLibrary::*)(std::span<const Sprite>);
    // Both ways of preparing sprites must pass the same checks, each with a fresh library and its
    // own count.
    for (const Start start : {&SpriteLibrary::MakeAhead, &SpriteLibrary::MakeInTurn}) {
        int provided = 0;
        SpriteLibrary library;
        library.Register("counted", [&](std::string_view) {
            ++provided;
            return Bitmap(4, 4, colors::Red);
        });
        (library.*start)(sprites);
        EXPECT_EQ(provided, 0) << "a provider's sprite waits for the main thread";

        // The last in turn is likely made before its turn comes.
        expectSame(library, sprites.back());
        expectSame(library, "icons/coin");
        // Asked twice on purpose: the missing icon gives no pixels either time but a single
        // report.
        EXPECT_FALSE(library.Find("icons/no_such_icon").pixels);
        EXPECT_FALSE(library.Find("icons/no_such_icon").pixels);
        ExpectFailures(1);
        EXPECT_TRUE(library.Find("counted/a").pixels);
        EXPECT_EQ(provided, 1);
        // Skips the special cases: the unknown icon has no pixels to compare, and atFirstNeed has
        // no provider for "counted".
        for (const Sprite& sprite : sprites | std::views::drop(4))
            expectSame(library, sprite);
    }
}

TEST_F(PaintTest, PastItsLimitTheLibraryLetsGoOfTheSpritesUsedLongestAgo)
{
    // Counts by full name how often each sprite was made, so a 2 means it was dropped and made
    // again.
    std::map<std::string, int> made;
    const auto counting = [&made](std::string prefix) {
        return [&made, prefix](std::string_view name) {
            ++made[fmt::format("{}/{}", prefix, name)];
            return Bitmap(4, 4, colors::Red);
        };
    };
    // Only the first gets a limit of its own, low enough to be exceeded here. Both then go through
    // the same frames, so what differs comes from the limit.
    SpriteLibrary small(1), roomy;
    small.Register("small", counting("small"));
    roomy.Register("roomy", counting("roomy"));
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i)
            for (SpriteLibrary* library : {&small, &roomy})
                library->Run(Phase::Layout);
    };

    small.Find("small/old");
    roomy.Find("roomy/old");
    EXPECT_FALSE(small.Find("icons/no_such_icon").pixels);
    frames(400);
    // Used halfway, so at the end this sprite has been idle for 400 frames and "small/old" for
    // 800.
    small.Find("small/recent");
    frames(400);
    // Has to be checked before the Find calls below, which make the dropped sprite again.
    EXPECT_EQ(small.Bytes(), PackedBitmap(Bitmap(4, 4, colors::Red)).Bytes()) << "only the recent one is kept";
    for (const char* name : {"small/old", "small/recent", "icons/no_such_icon"})
        small.Find(name);
    roomy.Find("roomy/old");
    EXPECT_EQ(made["small/old"], 2) << "made again";
    EXPECT_EQ(made["small/recent"], 1) << "used in the last few seconds";
    EXPECT_EQ(made["roomy/old"], 1) << "within the limit";
    // The unknown icon was asked for again after 800 frames and still counts as one failure.
    ExpectFailures(1);
}

// A sprite's room in the atlas goes by the sprite, not by where its pixels were, which another may take.
TEST_F(PaintTest, ASpriteLetGoOfLeavesNoPictureBehindForTheNextInItsPlace)
{
    Painter painter;
    std::optional<PackedBitmap> place;
    const auto pictureOf = [&](Color color) {
        // Destroys the previous bitmap and builds the next in the same storage, so both have the
        // same address.
        place.emplace(Bitmap(8, 8, color));
        // The deleter does nothing because place owns the bitmap. The art itself ends with each
        // call, as when a library lets a sprite go.
        const SpriteArt art{{&*place, [](const PackedBitmap*) {}}, {8, 8}};
        return painter.Picture(art, {8, 8});
    };
    const Rect red = pictureOf(colors::Red), green = pictureOf(colors::Green);
    // Had the painter known pictures by address, green would have been given the region of red.
    EXPECT_NE(red.min, green.min);
}

TEST_F(PaintTest, AnImageShowsACamerasPictureAmongSprites)
{
    auto& preview = Spawn<Camera>();
    preview.background = colors::Cyan;
    preview.target = std::make_shared<RenderTexture>(32, 32);
    Box({0, 0}, {200, 100}).Add<Image>().texture = preview.target;
    // Covers the right half of the wider image before it, so the capture shows both the texture
    // and a sprite drawn over it.
    Box({100, 0}, {100, 100}).Add<Image>("plain/FF0000");
    Capture();
    EXPECT_EQ(At(50, 50), "00FFFF");
    EXPECT_EQ(At(150, 50), "FF0000");
}

TEST_F(PaintTest, AWorldCanvasShowsWithinItsDrawDistance)
{
    auto& sign = Spawn<WorldCanvas>();
    sign.Object().Add<Image>();
    sign.Object().SetPosition({0, 0, 10});
    Capture();
    EXPECT_EQ(At(960 + 40, 540), "FFFFFF");
    EXPECT_EQ(At(960 + 55, 540), "000000");
    // The sign stands 10 away, just beyond the new distance.
    sign.drawDistance = 9;
    Capture();
    EXPECT_EQ(At(960, 540), "000000");
}

TEST_F(PaintTest, EveryFlyInReportsItsArrivalEvenWhenHiddenOrPaused)
{
    auto& coins = Box({0, 0}, {10, 10}).Add<ParticleImage>();
    coins.attractor = Box({1000, 1000}, {10, 10});
    int arrivals = 0;
    coins.onFirstParticleFinished.Add(this, [&] { ++arrivals; });
    Time::SetScale(0);
    coins.Play();
    RunSeconds(coins.lifetime / 2);
    // Starts again before the first flight has arrived, so two are under way when the object is
    // hidden.
    coins.Play();
    coins.Object().SetActive(false);
    EXPECT_EQ(arrivals, 0);
    // Game time stands and the object is inactive throughout, yet each Play must report its own
    // arrival.
    RunSeconds(2);
    EXPECT_EQ(arrivals, 2);
}

} // namespace

} // namespace Reelmoor
