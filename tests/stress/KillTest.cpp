#include "engine/storage/PendingGrants.h"
#include "stress/StressTest.h"

#include <fmt/ranges.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <set>

namespace Reelmoor {
namespace {

constexpr char CupsMark = '#', InFlightMark = '~';

// These two cannot follow the others in one game.
constexpr Deal loneDeals[] = {
    {"tripled sale", "teleport FishBuyer\n tap ShowTradePanel", "tap UITradePanel/RewardBtn\n ad watch"},
    {"ad break's gems", "wait 122\n dismiss\n wait 92\n ad watch", "tap AdBreakPanel/OnClaim"},
};

const Deal& DealNumber(std::span<const Deal> shared, std::size_t number)
{
    number %= shared.size() + std::size(loneDeals);
    return number < shared.size() ? shared[number] : loneDeals[number - shared.size()];
}

// One line with all that a deal can change. Cups come last: they fly in after the rest has changed hands.
std::string Possessions()
{
    PlayerProfile& profile = Profile();
    std::string line =
        fmt::format("gold {} gems {} fish {} rods {} boats {} outfits {} pets {} spun {} doormat {}", profile.Gold,
                    profile.Gem, profile.GetFishCount(), fmt::join(profile.Rods, ""), fmt::join(profile.Boats, ""),
                    fmt::join(profile.Characters, ""), fmt::join(profile.Pets, ""), profile.LuckyLastFreeTime(),
                    profile.IsRoomItemBuilt(HouseRoom::home_entrance, 1, "Doormat"));
    line += fmt::format(" hat {}", profile.ShopProfile.GetProfile(AccessoryType::Hat, 3)->isPurchased);
    for (const char* key : {"currentDay", "claimed0", "inventory_slot_count"})
        line += fmt::format(" {} {}", key, Prefs::GetInt(key));
    return fmt::format("{} {} cups {}", line, CupsMark, profile.CupPoint);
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
        diary << ' ' << before << std::endl;
    }

private:
    void Run(Phase phase) override
    {
        if (phase != Phase::Destruction)
            return;
        const std::string now = Possessions();
        diary << fmt::format("{}{}\n", PendingGrants::Count() > 0 ? InFlightMark : ' ', now) << std::flush;
        if (now != before && framesLeft-- == 0)
            KillAfter(delay);
    }

    std::ofstream diary;
    const std::string before = Possessions();
    int framesLeft;
    std::chrono::microseconds delay;
};

class KillTest : public StressTest {
protected:
    void MakeDealAndDie(const Deal& deal, const std::filesystem::path& folder, int seed)
    {
        constexpr int mostFrames = 300, mostMicroseconds = 1500;
        Generator chance(seed);
        const int frames = chance.Int(0, 2) == 0 ? 0 : chance.Int(0, mostFrames);
        const std::chrono::microseconds delay(chance.Int(1, mostMicroseconds));

        Boot({}, {.saveFolder = folder}, seed);
        Play(fmt::format("start\n dismiss\n {}", deal.approach));
        Runtime::Install<Assassin>(std::make_unique<Assassin>(folder / "diary", frames, delay));
        Play(fmt::format("{}\n wait 20", deal.act));
    }

    void WriteSave(const std::filesystem::path& folder)
    {
        runtime.emplace();
        Prefs::Open(folder);
        for (const auto& [key, value] : RichSave())
            Prefs::Set(key, value);
        Prefs::CommitNow();
        runtime.emplace();
    }

    struct Diary {
        std::vector<std::string> frames;
        std::size_t framesSinceAFlight = 0;
    };

    static Diary ReadDiary(const std::filesystem::path& folder)
    {
        Diary diary;
        std::ifstream file(folder / "diary");
        for (std::string line; std::getline(file, line) && !file.eof();) {
            diary.frames.push_back(line.substr(1));
            diary.framesSinceAFlight = line.front() == InFlightMark ? 0 : diary.framesSinceAFlight + 1;
        }
        return diary;
    }
};

TEST_P(KillTest, LeavesEveryDealWholeAndLosesOnlyWhatWasInFlight)
{
    const int kills = IsFull() ? 10 : 2;
    // The world is baked by now, so the forked game has no other thread to wait for.
    Play("start");
    for (int number = GetParam() * kills; number < (GetParam() + 1) * kills; ++number) {
        const Deal& deal = DealNumber(Deals(), number);
        SCOPED_TRACE(fmt::format("kill {}, {}", number, deal.name));
        const TempFolder folder;
        WriteSave(folder.Path());
        ASSERT_EXIT(MakeDealAndDie(deal, folder.Path(), number + 1), testing::KilledBySignal(SIGKILL), "");

        Boot({}, {.saveFolder = folder.Path()});
        EXPECT_EQ(Logged("damaged"), 0);
        const auto [frames, framesSinceAFlight] = ReadDiary(folder.Path());
        // The last frame's commit may not have been reached.
        std::set<std::string> allowed(frames.end() - 2, frames.end());
        // A prize that is still on its way may take its price back with it.
        if (deal.paysAfterAnimation && framesSinceAFlight <= 1)
            allowed.insert(frames.front());
        if (!deal.paysAfterAnimation) {
            std::set<std::string> states;
            for (const std::string& frame : frames)
                states.insert(frame.substr(0, frame.find(CupsMark)));
            EXPECT_THAT(states, testing::SizeIs(2)) << "the deal takes more than one step";
        }
        EXPECT_THAT(allowed, testing::Contains(Possessions()));
        Play("start");
        Note("killed", std::to_string(number));
    }
}

INSTANTIATE_TEST_SUITE_P(Stress, KillTest, StressTest::Cases(20));

} // namespace
} // namespace Reelmoor
