#include "engine/storage/Prefs.h"
#include "gameplay/GameController.h"
#include "stress/StressTest.h"

#include <fmt/ranges.h>

#include <charconv>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace Reelmoor {
namespace {

constexpr char CupsMark = '#';

// These need a save or a start of their own.
constexpr Deal ownDeals[] = {
    {"tripled sale", "teleport FishBuyer\n tap ShowTradePanel", "tap UITradePanel/RewardBtn\n ad watch"},
    {"ad break's gems", "wait 122\n dismiss\n wait 92\n ad watch", "tap AdBreakPanel/OnClaim", true},
    {"chain quest", "teleport NPC_2", "tap ChainQuestPanel/OnTalkClick\n dismiss", true, "LevelChainQuest 42"},
    {"side quest", "teleport NPC_52", "tap SideQuestPopUp/OnTalkClick\n dismiss", true,
     "CompletedChainQuests 1,2,3,4\nAcceptedSideQuests \"52\"\nSideQuestProgress_52 1"},
    {"level-up", "teleport SpawnPoint", "wait 2\n tap UILevelUp/GetStrength", true, "",
     "expect visible UILevelUp\n tap UILevelUp/GetStrength",
     [] {
         // The experience is the player's before the deal starts, so it is in the save.
         Profile().SetExp(60);
         Profile().Save();
         Prefs::CommitNow();
     }},
    {"new species", "teleport HomePortPier\n wait 0.3", "fish 1\n expect visible NewFishPanel\n tap NewFishPanel/Claim",
     true, "", "expect visible NewFishPanel\n tap NewFishPanel/Claim"},
    {"catch for the story", "teleport HomePortPier\n wait 0.3",
     "fish 1\n expect visible NewFishPanel\n tap NewFishPanel/Claim", true, "LevelChainQuest 1",
     "expect visible NewFishPanel\n tap NewFishPanel/Claim"},
    {"new species x3", "teleport HomePortPier\n wait 0.3",
     "fish 1\n expect visible NewFishPanel\n tap NewFishPanel/WatchVideo\n ad watch", true, "",
     "expect visible NewFishPanel\n tap NewFishPanel/WatchVideo\n ad watch"},
    {"ordinary chest", "teleport HomePortPier\n fish 3\n wait 4\n dismiss\n wait 3\n dismiss\n teleport ChestItem",
     "tap UITreasureChest/Claim", true, "free_first_chest 1\nfree_first_chest_video 1"},
    {"gift rod", "teleport SpawnPoint", "teleport GiftRod\n wait 1", false, "", "",
     [] { Controller().ActivateGiftRod(); }},
    {"paid spin", "teleport SpawnPoint\n teleport LuckyWheel\n tap spin1Btn\n wait 8", "tap spin1Btn", true},
    {"jackpot", "teleport SpawnPoint\n teleport LuckyWheel", "tap spin1Btn", true, "l_s_ 30"},
    {"calendar x2", "tap EventClick", "tap DailyGiftPanel/adButton\n ad watch", true},
};

std::size_t DealCount(std::span<const Deal> shared)
{
    return shared.size() + std::size(ownDeals);
}

const Deal& DealNumber(std::span<const Deal> shared, std::size_t number)
{
    number %= DealCount(shared);
    return number < shared.size() ? shared[number] : ownDeals[number - shared.size()];
}

// A value in quotes is text even when it reads as a number.
PrefValues SaveFor(const Deal& deal, PrefValues save)
{
    std::istringstream lines(deal.save);
    for (std::string key, value; lines >> key >> value;) {
        if (value.size() > 1 && value.front() == '"' && value.back() == '"') {
            save[key] = value.substr(1, value.size() - 2);
            continue;
        }
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        save[key] = error == std::errc() && end == value.data() + value.size() ? PrefValue(number) : PrefValue(value);
    }
    return save;
}

// What the save still owes the player.
std::string Owed()
{
    std::string owed;
    for (const auto& [key, value] : Prefs::All())
        if (key.starts_with("owed"))
            owed += fmt::format(" {}={}", key, std::visit([](const auto& v) { return fmt::format("{}", v); }, value));
    return owed;
}

// One line with all that a deal can change, rewards still owed among it. Cups and what is owed come last: they fly
// in after the rest has changed hands.
std::string Possessions()
{
    PlayerProfile& profile = Profile();
    std::string line =
        fmt::format("gold {} gems {} fish {} rods {} boats {} outfits {} pets {} spun {} doormat {}", profile.Gold,
                    profile.Gem, profile.GetFishCount(), fmt::join(profile.Rods, ""), fmt::join(profile.Boats, ""),
                    fmt::join(profile.Characters, ""), fmt::join(profile.Pets, ""), profile.LuckyLastFreeTime(),
                    profile.IsRoomItemBuilt(HouseRoom::home_entrance, 1, "Doormat"));
    line += fmt::format(" hat {} rod {} boat {}", profile.ShopProfile.GetProfile(AccessoryType::Hat, 3)->isPurchased,
                        profile.rodType, profile.boatType);
    line +=
        fmt::format(" level {} exp {} strength {} luck {} sale {} story {} at {} [{}] side [{}] chests {}{} gift {}",
                    profile.Level, profile.Exp, profile.Strength(), profile.Luck(), profile.sellFishMultiplier,
                    profile.LevelChainQuest, profile.currentProgressChainQuest,
                    fmt::join(profile.CompletedChainQuests, ","), fmt::join(profile.CompletedSideQuests, ","),
                    profile.HasUsedFreeFirstChestReward, profile.HasUsedFreeFirstChestVideo, profile.HasRecievdRod);
    for (const char* key : {"currentDay", "claimed0", "inventory_slot_count", "l_s_"})
        line += fmt::format(" {} {}", key, Prefs::GetInt(key));
    return fmt::format("{} {} cups {} owed [{}]", line, CupsMark, profile.CupPoint, Owed());
}

void KillAfter(std::chrono::nanoseconds delay)
{
    sigevent kill{};
    kill.sigev_notify = SIGEV_SIGNAL;
    kill.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec when{.it_interval = {}, .it_value = {0, delay.count()}};
    timer_create(CLOCK_MONOTONIC, &kill, &timer);
    timer_settime(timer, 0, &when, nullptr);
}

// Writes down the player's possessions just before every commit, and kills the process some frames and
// microseconds after they first change: before, in the middle of or after a commit.
class Assassin : public System {
public:
    Assassin(const std::filesystem::path& diaryFile, int frames, std::chrono::microseconds delay)
        : diary(diaryFile), framesLeft(frames), delay(delay)
    {
        diary << before << std::endl;
    }

    PhaseSet Phases() const override { return {Phase::Destruction}; }
    void Run(Phase phase) override
    {
        if (phase != Phase::Destruction)
            return;
        const std::string now = Possessions();
        diary << now << '\n' << std::flush;
        if (now != before && framesLeft-- == 0)
            KillAfter(delay);
    }

private:
    std::ofstream diary;
    const std::string before = Possessions();
    int framesLeft;
    std::chrono::microseconds delay;
};

// The possessions before a deal and once it is over, from a game that nobody kills.
struct Ends {
    std::string before, after;
};

class KillTest : public StressTest {
protected:
    void StartDeal(const Deal& deal, const GameOptions& options)
    {
        Boot({}, options);
        Play(fmt::format("start\n dismiss\n {}", deal.approach));
        if (deal.prepare)
            deal.prepare();
    }

    void MakeDealAndDie(const Deal& deal, const std::filesystem::path& folder, int seed)
    {
        constexpr int mostFrames = 300, mostMicroseconds = 1500;
        Generator chance(seed);
        const int frames = chance.Int(0, 2) == 0 ? 0 : chance.Int(0, mostFrames);
        const std::chrono::microseconds delay(chance.Int(1, mostMicroseconds));

        StartDeal(deal, {.saveFolder = folder});
        Runtime::Install<Assassin>(std::make_unique<Assassin>(folder / "diary", frames, delay));
        Play(fmt::format("{}\n wait 20", deal.act));
    }

    const Ends& EndsOf(const Deal& deal)
    {
        static std::map<std::string, Ends> known;
        if (const auto found = known.find(deal.name); found != known.end())
            return found->second;
        const TempFolder folder;
        WriteSave(folder.Path(), deal);
        StartDeal(deal, {.saveFolder = folder.Path()});
        Ends ends{.before = Possessions()};
        Play(fmt::format("{}\n wait 20", deal.act));
        ends.after = Possessions();
        return known[deal.name] = ends;
    }

    void WriteSave(const std::filesystem::path& folder, const Deal& deal)
    {
        runtime.emplace();
        Prefs::Open(folder);
        for (const auto& [key, value] : SaveFor(deal, RichSave()))
            Prefs::Set(key, value);
        Prefs::CommitNow();
        runtime.emplace();
    }

    static std::vector<std::string> ReadDiary(const std::filesystem::path& folder)
    {
        std::vector<std::string> frames;
        std::ifstream file(folder / "diary");
        for (std::string line; std::getline(file, line) && !file.eof();)
            frames.push_back(line);
        return frames;
    }
};

TEST_P(KillTest, LeavesEveryDealWholeAfterAKillAtAnyMoment)
{
    const std::size_t deals = DealCount(Deals());
    // At least a hundred kills of every deal in the full form, and each deal once in the short.
    const std::size_t kills = IsFull() ? 100 : deals;
    // The world is baked by now, so the forked game has no other thread to wait for.
    Play("start");
    for (std::size_t number = GetParam() * kills; number < (GetParam() + 1) * kills; ++number) {
        const Deal& deal = DealNumber(Deals(), number);
        SCOPED_TRACE(fmt::format("kill {}, {}", number, deal.name));
        const Ends& ends = EndsOf(deal);
        if (ends.before == ends.after) {
            ADD_FAILURE() << "the deal changes nothing";
            continue;
        }
        const TempFolder folder;
        WriteSave(folder.Path(), deal);
        ASSERT_EXIT(MakeDealAndDie(deal, folder.Path(), int(number) + 1), testing::KilledBySignal(SIGKILL), "");

        Boot({}, {.saveFolder = folder.Path()});
        EXPECT_EQ(Logged("damaged"), 0);
        const std::vector<std::string> frames = ReadDiary(folder.Path());
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.front(), ends.before) << "the game does not repeat itself";
        if (!deal.flies) {
            std::set<std::string> states;
            for (const std::string& frame : frames)
                states.insert(frame.substr(0, frame.find(CupsMark)));
            EXPECT_LE(states.size(), deal.resume[0] ? 3U : 2U) << "the deal takes more steps than it should";
        }
        // What was committed last, or just before: the last frame's commit may not have been reached.
        const std::string saved = Possessions();
        const std::set<std::string> committed(frames.end() - std::min<std::size_t>(frames.size(), 2), frames.end());
        EXPECT_THAT(committed, testing::Contains(saved));

        // The new game pays what the dead one owed, and offers again what the player had still to choose: a choice
        // the save owed, or one that the start earns from experience the dead game had saved.
        Play("start\n wait 3");
        const bool offered = Prefs::HasKey("owed_level_choices") || Prefs::HasKey("owed_new_fish");
        if (deal.resume[0] && offered)
            Play(deal.resume);
        Play("wait 3");
        const std::string restarted = Possessions();
        if (restarted != ends.before && restarted != ends.after)
            std::cout << fmt::format("found {}: {}\n  before {}\n  after  {}\n", deal.name, restarted, ends.before,
                                     ends.after);
        EXPECT_THAT((std::set{ends.before, ends.after}), testing::Contains(restarted)) << "something between";
        Note("killed", fmt::format("{} {}", number, deal.name));
    }
}

INSTANTIATE_TEST_SUITE_P(Stress, KillTest, StressTest::Cases(20));

} // namespace
} // namespace Reelmoor
