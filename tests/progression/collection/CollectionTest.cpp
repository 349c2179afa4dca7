/*
 * Plays the fish book, the arrival popup and the fish picker through scripts, then compares their
 * fields with the profile. Land both stores a catch and raises its event, which is how a panel
 * already on screen follows it; the picker's test fills the profile directly, while the panel is
 * closed. Scripts within a test share one game, so the island reached and the page left open carry
 * over to the next step.
 */
#include "support/GameTest.h"

#include "core/events/EventManager.h"
#include "data/DisplayName.h"
#include "data/events/GameplayEvents.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/collection/FishIndexPanel.h"
#include "progression/collection/FishItemIndex.h"
#include "progression/collection/FishItemShow.h"
#include "progression/collection/FishLooks.h"
#include "progression/collection/MapItem.h"
#include "progression/collection/ShowFishPanel.h"
#include "progression/collection/UIFishOnMap.h"

namespace Reelmoor {
namespace {

class CollectionTest : public GameTest {
protected:
    // A weight of 0 unlocks the fish but leaves it without a weight on record, which the book
    // shows as "Not caught yet".
    static void Land(FishType fish, float weight = 1)
    {
        Profile().SetUnlockFish(fish);
        Profile().AddFishToInventory(fish, RowOf(fish).FishRarity);
        Profile().AddFishWeight(fish, weight);
        // Raised last, so that whoever redraws on the event finds the profile already up to date.
        Raise(CatchFishEvent{.fishType = fish, .fishRarity = RowOf(fish).FishRarity});
    }

    static FishIndexPanel& Book() { return *UI().fishIndexPanel; }

    static std::vector<MapType> OpenPages()
    {
        std::vector<MapType> pages;
        // Either the page or the highlight is enough to count a tab, so one that was only half
        // closed appears as a second entry and breaks the comparison.
        for (const MapItem* tab : Book().mapItems)
            if (tab->mapContent->IsActive() || tab->selectedItem->IsActive())
                pages.push_back(tab->mapType);
        return pages;
    }
};

TEST_F(CollectionTest, ACatchUnlocksItsCellWhichThenShowsItsDetails)
{
    Play(R"play(start
            tap OnShowIndex
            expect text "FISH INDEX (0/40)"
            tap FishIndexPanel/Crab
            expect visible FishIndexPanel/Crab/Lock
            expect hidden FishIndexPanel/Crab/selectingbg
            expect text "Weight: -")play");

    Land(FishType::Crab, 1.234f);
    Land(FishType::Octopus, 0);
    // The book is still open from the first script, so the count must move from 0 to 2 without
    // reopening. Octopus was landed with no weight and Crab with 1.234, shown to two decimals as
    // 1.23 kg.
    Play(R"play(expect text "FISH INDEX (2/40)"
            expect hidden FishIndexPanel/Crab/Lock
            tap FishIndexPanel/Octopus
            expect text "Not caught yet"
            tap FishIndexPanel/Crab
            expect visible FishIndexPanel/Crab/selectingbg
            expect hidden FishIndexPanel/Octopus/selectingbg
            expect text "1.23 kg")play");
    EXPECT_EQ(Book().fishName->Text(), "<color=#E9EFF7>Crab</color>");
    // The equality works both ways: an unlocked fish must be white and a locked one must be
    // tinted.
    for (const FishItemIndex* cell : Book().indexItems)
        EXPECT_EQ(cell->itemImage->Tint() == colors::White, Profile().GetFishUnlock(cell->fishtype));

    // Neither catch belongs to this page, so it has no fish to show.
    Play("tap SnowPeakTab");
    EXPECT_EQ(Book().fishName->Text(), "Unknown");
}

TEST_F(CollectionTest, TwoIslandsAreFilledAndTheBookOpensOnTheCurrentOne)
{
    Play("start");
    for (const MapType island : {MapType::HomePort, MapType::SnowPeak})
        for (const RawFishInfo& row : FishOfIsland(island))
            Land(row.FishType);
    Relaunch();

    Play("teleport SnowPeakPier \n expect visible snowMap");
    // Opening the book, tapping the tab that is already open, and closing and reopening must all
    // end on the same page and fish.
    for (const char* step : {"tap OnShowIndex", "tap SnowPeakTab", "dismiss \n wait 0.5 \n tap OnShowIndex"}) {
        Play(step);
        EXPECT_EQ(OpenPages(), std::vector{MapType::SnowPeak}) << step;
        EXPECT_EQ(Book().fishName->PlainText(), "Penguin") << step;
    }
    EXPECT_EQ(Book().totalFish->Text(), "FISH INDEX (20/40)");
    std::vector<std::string> counts;
    for (const MapItem* tab : Book().mapItems)
        counts.push_back(tab->totalValue->Text());
    // HomePort is the first tab and SnowPeak the third. Ten fish from each make the 20 of 40
    // above.
    EXPECT_EQ(counts, (std::vector<std::string>{"10/10", "0/10", "10/10", "0/10"}));

    Play("tap HomePortTab \n tap SnowPeakTab");
    EXPECT_EQ(OpenPages(), std::vector{MapType::SnowPeak});
    EXPECT_EQ(Book().fishName->PlainText(), "Penguin");
}

TEST_F(CollectionTest, TheBookOpensOnTheFirstFishCaughtOnThisIslandsPage)
{
    Play("start");
    // The second and third rows are used on purpose: a book that simply opened on the first row
    // would show a fish that was not caught.
    const FishType home = FishOfIsland(MapType::HomePort).at(1).FishType;
    const FishType snow = FishOfIsland(MapType::SnowPeak).at(2).FishType;
    Land(home);
    Land(snow);
    Play("teleport SnowPeakPier \n expect visible snowMap \n tap OnShowIndex");
    EXPECT_EQ(Book().fishName->PlainText(), DisplayName(snow));
    Play("tap HomePortTab");
    EXPECT_EQ(Book().fishName->PlainText(), DisplayName(home));
    // HomePort was the last page chosen by hand, yet reopening returns to the island where the
    // player stands.
    Play("dismiss \n wait 0.5 \n tap OnShowIndex");
    EXPECT_EQ(OpenPages(), std::vector{MapType::SnowPeak});
    EXPECT_EQ(Book().fishName->PlainText(), DisplayName(snow));
    Play("dismiss \n wait 0.5 \n teleport VolcanoIslandPier \n expect visible volcanoMap \n tap OnShowIndex");
    EXPECT_EQ(Book().fishName->Text(), "Unknown");
}

TEST_F(CollectionTest, TheArrivalPopupFollowsCatchesAndLetsPlayGoOn)
{
    // Six seconds outlast a popup, so one left from the start cannot be mistaken for the
    // arrival's.
    Play(R"(start
            wait 6
            teleport VolcanoIslandPier
            expect visible volcanoMap
            expect hidden islandMap
            expect visible KrakenOnMap/Lock)");
    Land(FishType::Kraken);
    Play("expect hidden KrakenOnMap/Lock");
    for (const FishItemOnMap* cell : UI().fishOnMap->indexItems)
        EXPECT_EQ(cell->itemImage->IsEnabled(), cell->fishtype == FishType::Kraken);

    EXPECT_TRUE(PlayerIsFree());
    Play("wait 3");
    EXPECT_TRUE(UI().fishOnMap->IsVisible());
    // This second call comes 3 s into a showing that lasts less than 5 s, and must not prolong it.
    // A timer of its own would run out about 3 s into the HomePort showing, which is why that one
    // is checked after 4.5 s.
    UI().fishOnMap->Show();
    Play("wait 2");
    EXPECT_FALSE(UI().fishOnMap->IsVisible()) << "on its first schedule";
    Play("teleport HomePortPier \n expect visible islandMap \n wait 4.5");
    EXPECT_TRUE(UI().fishOnMap->IsVisible()) << "a timer of the first showing must not cut the next one short";

    // The button stays held until the release below. Meanwhile the popup still counts as visible
    // and just its map is hidden, so the map can come back afterwards.
    Play("teleport SnowPeakPier \n expect visible snowMap \n press GameplayPanel/ThrowBait \n wait 0.3");
    EXPECT_TRUE(UI().fishOnMap->IsVisible());
    EXPECT_FALSE(canvas::IsVisible(*UI().fishOnMap->snowMap)) << "it gives way to the luck meter";
    Play("release \n wait 0.1");
    EXPECT_TRUE(canvas::IsVisible(*UI().fishOnMap->snowMap));
}

TEST_F(CollectionTest, ThePickerListsRarestFirstAndPutsOneInHand)
{
    using enum FishType;
    Play("start \n tap OnShowFishPanel \n expect visible emptyHint \n dismiss \n wait 0.5");
    // Added in neither the expected order nor its reverse, so the list has to be sorted to pass.
    for (const FishType fish : {Crab, Kraken, Octopus, CandyBasslet})
        Profile().AddCaughtFish(fish, RowOf(fish).FishRarity);
    // Nothing is in hand yet, so no cell may carry the marker. After Octopus is chosen, the
    // reopened panel must show it on that cell.
    Play("tap OnShowFishPanel \n expect hidden emptyHint \n expect hidden ShowFishPanel/SelectedFish");
    std::vector<FishType> listed;
    for (const FishItemShow* cell : UI().showFishPanel->spawnedFishItems)
        listed.push_back(cell->fishType);
    EXPECT_EQ(listed, (std::vector{Kraken, Octopus, Crab, CandyBasslet}));
    EXPECT_EQ(UI().showFishPanel->panel->LocalScale(), Vec3(1));

    Play("tap ShowFishPanel/Octopus \n expect hidden ShowFishPanel");
    EXPECT_EQ(ThePlayer().fishTypeCalf, int(Octopus));

    // On a tablet, with the last of a full list scrolled to.
    Screen::SetSize(1024, 768);
    // The whole table is added on top of the four earlier catches, which makes the list long
    // enough to need scrolling.
    for (const RawFishInfo& row : Tables().rawFishInfo.rawFishInfos)
        Profile().AddCaughtFish(row.FishType, row.FishRarity);
    Play("wait 0.5 \n tap OnShowFishPanel \n expect visible ShowFishPanel/Octopus/SelectedFish");
    UI().showFishPanel->SetTablet();
    EXPECT_EQ(UI().showFishPanel->panel->LocalScale(), Vec3(0.8f));
    Play("tap ShowFishPanel/DominoDamsel");
    EXPECT_EQ(ThePlayer().fishTypeCalf, int(DominoDamsel));
}

} // namespace
} // namespace Reelmoor
