/*
 * Drives the player profile through its public calls and checks balances, saved keys and the order
 * in which the rest of the game is told. The fixture listens to the profile's events and also
 * plays the scene, and both write into one list of lines, so events and screen effects can be
 * compared as a single sequence. Tests that care about persistence read Prefs directly or relaunch
 * the game and ask again. Calendar time is moved by hand rather than waited for.
 */
#include "core/events/EventManager.h"
#include "data/SceneLink.h"
#include "data/events/ProfileEvents.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "support/DataTest.h"

#include <climits>

namespace Reelmoor {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes down, in order, what the profile tells the rest of the game.
class PlayerProfileTest : public DataTest, public SceneLink {
protected:
    PlayerProfileTest()
    {
        Connect();
        auto& events = EventManager::Instance();
        events.AddListener<GoldEvent>(this, [this](const GoldEvent& e) { Hear("gold {}", e.Gold); });
        events.AddListener<GemEvent>(this, [this](const GemEvent& e) { Hear("gem {}", e.Gem); });
        events.AddListener<AddCupEvent>(this, [this](const AddCupEvent& e) { Hear("cups {}", e.cup); });
        // Reads the fish count at the moment the event arrives, which shows whether the bag has
        // been emptied yet.
        events.AddListener<SellFishEvent>(
            this, [this](const SellFishEvent& e) { Hear("sell {} of {}", e.fishCount, Profile().GetFishCount()); });
        events.AddListener<FishInventoryUpdatedEvent>(
            this, [this](const FishInventoryUpdatedEvent& e) { Hear("bag {}", e.Inventory.size()); });
    }

    std::vector<PetType> FollowingPets() const override { return pets; }
    void RefreshCups() override { Hear("cup panel"); }
    void ShowSale(int fishCount, int gold) override { Hear("toast {} for {}", fishCount, gold); }
    void PlayCupFlyIn() override { Hear("cups fly"); }
    void PlayGoldFlyIn() override { Hear("gold flies"); }

    template <class... Args>
    void Hear(fmt::format_string<Args...> format, Args&&... args)
    {
        heard.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    static void SetPrice(FishType fish, int gold)
    {
        // The fish's number is used as the row index, so this relies on the table being in enum
        // order.
        GameManager::Instance()->rawFishInfo.rawFishInfos[std::size_t(fish)].Gold = gold;
    }

    static std::vector<FishType> Bag()
    {
        std::vector<FishType> species;
        for (const FishInventoryItem& item : Profile().GetFishInventory())
            species.push_back(item.Type);
        return species;
    }

    std::vector<std::string> heard;
    std::vector<PetType> pets;
};

TEST_F(PlayerProfileTest, GoldAndDiamondsRefuseAnOverdraftAndSaveTheRest)
{
    Profile().Gold = Profile().Gem = 40;
    // One more than the balance of 40: the whole change is refused, with no event and no save,
    // rather than cut down to what is there.
    Profile().ChangeGold(-41);
    Profile().ChangeDiamond(-41);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(Prefs::HasKey("Gold"));
    EXPECT_EQ(Logged("Not enough gold") + Logged("Not enough diamond"), 2);

    Profile().ChangeGold(-40);
    Profile().ChangeDiamond(-10);
    EXPECT_THAT(heard, ElementsAre("gold 0", "gem 30"));
    // ChangeDiamond writes the balance at once, under the same key that ChangeGem leaves for a
    // later save.
    EXPECT_EQ(Prefs::GetInt("gem"), 30);
}

TEST_F(PlayerProfileTest, GemsAndExperienceStopAtZeroAndWaitForTheNextSave)
{
    Profile().Gem = Profile().Exp = 5;
    // Unlike ChangeDiamond, this takes what there is and stops at 0. SetExp adds its argument to
    // the current value, so 5 - 10 ends at 0 as well.
    Profile().ChangeGem(-50);
    Profile().SetExp(-10);
    EXPECT_THAT(heard, ElementsAre("gem 0"));
    EXPECT_EQ(Profile().Exp, 0);
    EXPECT_FALSE(Prefs::HasKey("gem"));

    Profile().ChangeGem(7);
    // Losing focus triggers the save that the change itself did not make.
    runtime->SetFocus(false);
    EXPECT_EQ(Prefs::GetInt("gem"), 7);
}

TEST_F(PlayerProfileTest, BalancesAndSalesStopAtTheLargestInt)
{
    PlayerProfile& profile = Profile();
    // One below the limit, so that adding 5 would overflow a plain int sum.
    profile.Gold = profile.Gem = profile.CupPoint = INT_MAX - 1;
    profile.ChangeGold(5);
    profile.ChangeDiamond(5);
    profile.AddCupPoint(5);
    EXPECT_THAT((std::array{profile.Gold, profile.Gem, profile.CupPoint}), testing::Each(INT_MAX));

    // Emptied first, so that the sale's own clamped amount is what ends up in the balance. Three
    // times INT_MAX / 2 is beyond the range, and the preview, the return value and the gold must
    // all stop at the same limit.
    profile.Gold = 0;
    SetPrice(FishType::Kraken, INT_MAX / 2);
    profile.AddFishToInventory(FishType::Kraken, FishRarity::Mythic);
    EXPECT_EQ(profile.ShowTotalValue(3), INT_MAX);
    EXPECT_EQ(profile.SellAllFishWithMultiplier(3), INT_MAX);
    EXPECT_EQ(profile.Gold, INT_MAX);
}

TEST_F(PlayerProfileTest, ALevelAsksForTheNextLevelsExperienceUntilTheTop)
{
    const auto& levels = Tables().RawPlayerData.rawLevelMonneys;
    // Level n reads the row at index n, which describes level n + 1: level 1 uses levels[1] and
    // level 199 the last row. Level 200 has no next row and answers 0.
    EXPECT_EQ(Profile().MaxExp, levels[1].exp);
    EXPECT_EQ(Profile().GetMaxExperienceForLevel(199), levels.back().exp);
    EXPECT_EQ(Profile().GetMaxExperienceForLevel(200), 0);
}

TEST_F(PlayerProfileTest, NamesAreOneToTwentyUtf16Units)
{
    // Length is counted neither in bytes nor in visible characters. Each accented letter is one
    // unit although it takes three bytes in UTF-8, and the fish is two units: 18 + 2 fits, 18 + 1
    // + 2 does not.
    const std::string eighteen(18, 'a');
    const std::pair<std::string, bool> cases[]{
        {"", false},
        {eighteen + "bc", true},
        {eighteen + "bcd", false},
        {eighteen + "ệổ", true},
        {eighteen + "🐟", true},
        {eighteen + "b🐟", false},
    };
    for (const auto& [name, accepted] : cases) {
        Profile().ChangePlayerName(name);
        // A refused name leaves the last accepted one stored, which never equals the refused one.
        // The fallback text covers the time before anything is saved.
        EXPECT_EQ(Prefs::GetString("name", "unsaved") == name, accepted) << name;
    }
}

TEST_F(PlayerProfileTest, TotalStatsAddBonusesRodOutfitAndThePetsThatAreOut)
{
    Profile().ChangeStrength(2);
    Profile().ChangeLuck(0.5f);
    Profile().rodType = FishingRodType::Shark;
    Profile().characterType = CharacterType::DevilClown;
    // This pet is set active in the profile but the scene does not report it as following. Only
    // the pets from FollowingPets count, so its power and luck must be absent from the totals.
    Profile().SetActivePetTypes({PetType::FourHead});
    pets = {PetType::FlamingCrogi};

    const auto& rod = RowOf(FishingRodType::Shark);
    const auto& outfit = RowOf(CharacterType::DevilClown);
    const auto& pet = RowOf(PetType::FlamingCrogi);
    EXPECT_EQ(Profile().GetTotalStats().strength, float(2 + rod.FishingRodStrength + outfit.Power + pet.Power));
    EXPECT_EQ(Profile().GetTotalStats().luck, 0.5f + rod.luck + float(outfit.Luck + pet.Luck));
}

TEST_F(PlayerProfileTest, OnlyCupsGainedFly)
{
    // Both changes raise the event and refresh the panel, but only the gain plays the animation.
    // The total may go below zero: 3 - 5 is saved as -2.
    Profile().AddCupPoint(3);
    Profile().AddCupPoint(-5);
    EXPECT_THAT(heard, ElementsAre("cups 3", "cup panel", "cups fly", "cups -5", "cup panel"));
    EXPECT_EQ(Prefs::GetInt("Cup"), -2);
}

TEST_F(PlayerProfileTest, TheBagIsRarestFirstAndEqualsKeepTheirOrderOverARestart)
{
    using enum FishType;
    Profile().AddFishToInventory(ClownFish, FishRarity::Common);
    Profile().AddFishToInventory(Seal, FishRarity::Epic);
    Profile().AddFishToInventory(Crab, FishRarity::Common);
    // A species already in the bag only grows in quantity; it keeps its first rarity and place.
    // ClownFish therefore stays Common and ahead of Crab, which was caught after it.
    Profile().AddFishToInventory(ClownFish, FishRarity::Mythic);
    Profile().AddFishToInventory(Squid, FishRarity::Rare);
    EXPECT_THAT(Bag(), ElementsAre(Seal, Squid, ClownFish, Crab));

    Relaunch();
    EXPECT_THAT(Bag(), ElementsAre(Seal, Squid, ClownFish, Crab));
    EXPECT_EQ(Profile().GetFishQuantity(ClownFish), 2);
    EXPECT_EQ(Profile().GetCaughtFishTypes().front().rarity, FishRarity::Common);
}

TEST_F(PlayerProfileTest, ASalePaysTheBonusThatItsPreviewLeavesOut)
{
    SetPrice(FishType::Crab, 101);
    Profile().sellFishMultiplier = 0.25f;
    Profile().AddFishToInventory(FishType::Crab, FishRarity::Common);
    // Adding the fish already raised a bag event, which would stand in front of the sale's lines.
    heard.clear();

    EXPECT_EQ(Profile().ShowTotalValue(3), 303);
    // The preview is 101 * 3 = 303. The sale adds a quarter, 303 * 1.25 = 378.75, and drops the
    // fraction.
    EXPECT_EQ(Profile().SellAllFishWithMultiplier(3), 378);
    // The sale is announced while the fish is still in the bag, and the emptied bag is reported
    // last. Listeners to the sale can therefore still look at what is being sold.
    EXPECT_THAT(heard, ElementsAre("sell 1 of 1", "toast 1 for 378", "gold 378", "gold flies", "bag 0"));
    EXPECT_EQ(Prefs::GetString("f_i"), R"({"items":[]})");

    heard.clear();
    // An empty sale still sends its events and the gold animation but shows no toast.
    EXPECT_EQ(Profile().SellAllFishWithMultiplier(1), 0);
    EXPECT_THAT(heard, ElementsAre("sell 0 of 0", "gold 378", "gold flies", "bag 0"));
}

TEST_F(PlayerProfileTest, TheFreeSpinReturnsAfterExactlyTwoHours)
{
    EXPECT_TRUE(Profile().CanFreeSpin());
    Profile().UseFreeSpin();
    EXPECT_EQ(Prefs::GetString("l_l_f"), "639086472000000000"); // 2026-03-09 10:00 UTC

    // The relaunch proves that the cooldown is worked out from the saved time and not from a value
    // in memory.
    Relaunch();
    Time::Source().ShiftCalendar(2h - 1s);
    EXPECT_FALSE(Profile().CanFreeSpin());
    EXPECT_EQ(Profile().GetFreeSpinCooldown(), 1s);
    // The limit itself counts as elapsed: one second before it the spin is closed, at exactly two
    // hours it is open.
    Time::Source().ShiftCalendar(1s);
    EXPECT_TRUE(Profile().CanFreeSpin());
}

TEST_F(PlayerProfileTest, TheJackpotOpensAtTheCountOfTheRowOnTheWheel)
{
    auto& prizes = GameManager::Instance()->RawLuckySpinData.rawLuckySpinDatas;
    // With no row in Slot 1 the count falls back to 50. Once there are two such rows and no
    // session yet, the first one decides, giving 7 and not the smaller 2.
    prizes = {{{.Slot = 2}, 1, 9}};
    EXPECT_EQ(Profile().GetSlot4MinCount(), 50);
    prizes.insert(prizes.end(), {{{.Slot = 1}, 1, 7}, {{.Slot = 1}, 1, 2}});
    EXPECT_EQ(Profile().GetSlot4MinCount(), 7);

    // The session lists row indices. -1 and 99 match no row and are skipped, row 0 is in Slot 2,
    // and row 2 is in Slot 1 with a count of 2. The jackpot thus opens at the second spin, which
    // is why one remains after the first.
    Profile().SaveLuckySpinSession({-1, 99, 0, 2});
    Profile().IncrementSpinCount();
    EXPECT_EQ(Profile().GetRemainingSpinsForSlot4(), 1);
    EXPECT_FALSE(Prefs::GetBool("l_s_u"));
    Profile().IncrementSpinCount();
    EXPECT_TRUE(Prefs::GetBool("l_s_u"));
    Profile().ResetSpinCount();
    EXPECT_FALSE(Profile().IsSlot4Unlocked());
}

} // namespace

} // namespace Reelmoor
