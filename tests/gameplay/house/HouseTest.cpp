/*
 * Plays the building of the house through the scripted game: gold is handed out, the player steps
 * on a pad, and the tests compare gold, cups, shown pieces and offered pads. The helpers fetch the
 * room controller anew on each call, so they also work after a relaunch. Purchases are made only
 * by walking onto a pad, never by calling the room code directly.
 */
#include "gameplay/house/ConstructionButton.h"
#include "gameplay/house/RoomController.h"
#include "gameplay/house/RoomItem.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

using testing::ElementsAre;

class HouseTest : public GameTest {
protected:
    HouseTest() { Play("start\ndismiss\ntap GoToHouse\nwait 0.5"); }

    static RoomController& House() { return *Controller().roomController; }

    static std::vector<std::string> Offered()
    {
        std::vector<std::string> names;
        // Keeps the order of the controller's pads, which the ordered ElementsAre checks rely on.
        for (const ConstructionButton* pad : House().constructionButtons)
            if (pad->isActive)
                names.push_back(pad->associatedRoomItem->Object().Name());
        return names;
    }

    static long PiecesShown()
    {
        return std::ranges::count_if(House().houseItems, [](RoomItem* item) { return item->Object().IsActive(); });
    }

    void StepOn(std::string piece)
    {
        // Pad names carry no spaces, so "Fish Bowl" leads to Pad_FishBowl.
        std::erase(piece, ' ');
        // Going to the entry first takes the player off the pad, so stepping on the same piece
        // twice counts as two entries.
        Play("teleport HouseEntry\nwait 0.1\nteleport Pad_" + piece + "\nwait 0.1");
    }
};

TEST_F(HouseTest, OnlyTheNextPieceIsBuiltAndOnlyForItsFullPrice)
{
    const RawRoomInfo doormat = Tables().rawRoomInfo.rawRoomInfos.front();
    // One gold short of the price; the single coin added below makes it exact, so a purchase must
    // leave 0.
    Profile().ChangeGold(doormat.Gold - 1);
    StepOn("Doormat");
    Play("expect visible txtNotMoney\nexpect visible Pad_Doormat/buttonCantBuy");
    Profile().ChangeGold(1);
    Play("expect visible Pad_Doormat/buttonObject");
    EXPECT_EQ(PiecesShown(), 0);

    StepOn("Doormat");
    EXPECT_EQ(Profile().Gold, 0);
    Profile().ChangeGold(10'000);
    // The Doormat is already built and the Bench is not on offer, so neither step may take any of
    // the 10,000.
    StepOn("Doormat");
    StepOn("Bench");
    EXPECT_EQ(Profile().Gold, 10'000);

    // The cups are still in the air.
    EXPECT_EQ(Profile().CupPoint, 0);
    Relaunch();
    EXPECT_EQ(Profile().CupPoint, doormat.cup);
    EXPECT_EQ(PiecesShown(), 1);
    EXPECT_THAT(Offered(), ElementsAre("Lantern", "Rug", "Counter", "Fish Bowl"));
}

TEST_F(HouseTest, BuiltToItsRoofItIsStillThereAfterARestart)
{
    const auto rows = Tables().rawRoomInfo.rawRoomInfos;
    for (const RawRoomInfo& row : rows) {
        EXPECT_FALSE(House().roofTop->IsActive()) << row.Name;
        Play("teleport HouseEntry\nwait 0.1");
        Profile().ChangeGold(row.Gold);
        StepOn(row.Name);
        // The player holds exactly this row's price, so 0 proves that the piece was bought. A
        // failure ends the test, as later rows build on this one.
        ASSERT_EQ(Profile().Gold, 0) << row.Name;
    }
    EXPECT_TRUE(House().roofTop->IsActive());

    Relaunch();
    Play("dismiss\ntap GoToHouse\nwait 1");
    EXPECT_TRUE(House().roofTop->IsActive());
    EXPECT_EQ(PiecesShown(), std::ssize(rows));
    EXPECT_THAT(Offered(), ElementsAre());
    EXPECT_TRUE(PlayerIsFree());
}

} // namespace
} // namespace Reelmoor
