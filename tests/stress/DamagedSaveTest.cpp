#include "data/profile/PlayerProfileParamater.h"
#include "engine/base/Failure.h"
#include "gameplay/fishing/NewFishPanel.h"
#include "gameplay/hud/FlyingRewards.h"
#include "gameplay/hud/RateUsPanel.h"
#include "rewards/adbreak/AdBreakPanel.h"
#include "rewards/levelup/UILevelUp.h"
#include "stress/StressTest.h"

#include <fmt/ranges.h>

#include <regex>
#include <set>

namespace Reelmoor {
namespace {

enum class Damage { Garbage, WrongType, Negative, Huge };
BOOST_DESCRIBE_ENUM(Damage, Garbage, WrongType, Negative, Huge)

// The numbers keep the value's type and the record's shape, so that they get past the first check.
PrefValue Damaged(const PrefValue& value, Damage damage)
{
    if (damage == Damage::Garbage)
        return "\xff{\"items\":[<b>,%s{}";
    const auto* text = std::get_if<std::string>(&value);
    if (damage == Damage::WrongType)
        return std::holds_alternative<std::int64_t>(value) ? PrefValue(2.5) : PrefValue(7);
    const int number = damage == Damage::Negative ? -7 : std::numeric_limits<int>::max();
    if (std::holds_alternative<double>(value))
        return damage == Damage::Negative ? -7.0 : double(std::numeric_limits<float>::max());
    if (!text)
        return number;
    const std::string changed = std::regex_replace(*text, std::regex("[0-9]+"), std::to_string(number));
    return changed == *text ? std::to_string(number) : changed;
}

bool MustSurvive(const std::string& key, const std::string& damagedKey)
{
    // The board's rows are drawn anew at every start, and the player's standing is worked out from the cups.
    static const std::regex standing("Cup|Rank.*|Leaderboard.*|PlayerLeaderboardRank|PlayerCountry|IsPlayerRank1");
    // What a reward still owed would have paid into, when it is the damaged one.
    static const std::regex paidByGrant("Gold|gem|Cup|Rank.*|PlayerLeaderboardRank|IsPlayerRank1");
    // A bar that reads as full raises the level once, a missions' day that cannot be read starts them anew, and a
    // species that no longer reads as caught owes no claim.
    static const std::regex levelledUp("Level|maxexp|owed_level_choices"), missions("target.*|time.*|claimed.*");
    const bool followsDamage =
        (key != "Cup" && std::regex_match(key, standing) && std::regex_match(damagedKey, standing)) ||
        (damagedKey.starts_with("owed_") && std::regex_match(key, paidByGrant)) ||
        (damagedKey == "exp" && std::regex_match(key, levelledUp)) ||
        (damagedKey == "lastResetDate" && std::regex_match(key, missions)) ||
        (key == "owed_new_fish" && damagedKey == fmt::format("{}{}", ProfileKeys::UnlockedPrefix, FishType::Crab));
    return key != damagedKey && !key.starts_with("Leaderboard_") && !followsDamage;
}

class DamagedSaveTest : public StressTest {
protected:
    // Of a player who has used every feature.
    const PrefValues& WornSave()
    {
        static const PrefValues save = [this] {
            PrefValues start = RichSave();
            start["CompletedChainQuests"] = "1,2,3,4";
            Boot(start);
            Play("start\n dismiss");
            for (const Deal& deal : Deals()) {
                UI()._adBreakPanel->ResetCooldownAfterRating();
                Play(fmt::format("{}\n {}", deal.approach, deal.act));
                GetFree();
            }
            Play("teleport NPC_51\n tap SideQuestPopUp/OnTalkClick\n dismiss\n tap ShowLeaderBoard\n dismiss");
            Play("tap OnSettingClick\n tap SettingPanel/ChangeSound\n tap SettingPanel/ChangeMusic\n dismiss");
            Play("teleport Station_Jetski\n ad watch\n dismiss\n tap OnShopShow\n tap ShowPets\n"
                 "tap ShopOutfitPanel/CappuchinoCard\n ad watch\n dismiss");
            UI().rateUsPanel->SetDelayRatePanel();
            Play("expect visible RateUsPanel\n dismiss");
            // Rewards still in the air, a bonus not yet chosen and a species not yet claimed, which the save owes.
            Profile().Level = 2;
            Profile().SetUnlockFish(FishType::Crab);
            Profile().Save();
            UI().levelUpPanel->Earn();
            NewFishPanel::Owe(FishType::Crab);
            FlyGold(120);
            FlyGems(12);
            FlyCups(3);
            runtime->Quit();
            return Prefs::All();
        }();
        return save;
    }

    // What is stored once the game has started from that save and saved again.
    PrefValues StartFrom(const PrefValues& save)
    {
        Boot(save);
        Play("start\n focus off\n focus on");
        return Prefs::All();
    }

    void OpenEveryScreenAndFish()
    {
        constexpr const char* ways[] = {
            "tap OnInventoryClick\n tap RodsTab\n tap BoatsTab\n tap PetsTab",
            "tap OnShopClick",
            "tap OnShopShow\n tap ShowPets",
            "tap OnWardrobeClick",
            "tap EventClick\n tap OnDailyQuest",
            "tap OnSideQuestClick",
            "tap ShowLeaderBoard",
            "tap OnShowIndex",
            "tap OnShowFishPanel",
            "tap OnSettingClick",
            "teleport FishBuyer\n tap ShowTradePanel",
            "teleport BoatDealer\n tap ShowShipPanel",
            "teleport CrateSeller\n tap UIShowCratePanel/SetInfo",
            "teleport LuckyWheel\n tap itemInfoBtn",
            "tap GoToHouse",
        };
        for (const std::string way : ways) {
            GetFree();
            Play(way + "\n wait 0.1");
        }
        GetFree();
        CatchAFish();
    }
};

constexpr int Slices = 40;

TEST_P(DamagedSaveTest, OneBadKeyCostsNoOther)
{
    const PrefValues& save = WornSave();
    const PrefValues sound = StartFrom(save);
    int index = 0;
    for (const auto& [key, value] : save) {
        if (IsFull() ? index++ % Slices != GetParam() : key != "f_i" && !key.starts_with("owed_"))
            continue;
        for (const Damage damage : EnumValues<Damage>) {
            if (!IsFull() && damage != Damage::Garbage)
                continue;
            SCOPED_TRACE(fmt::format("{}: {}", key, EnumName(damage)));
            PrefValues damaged = save;
            damaged[key] = Damaged(value, damage);
            try {
                const PrefValues after = StartFrom(damaged);
                for (const auto& [other, expected] : sound)
                    if (MustSurvive(other, key) && (!after.contains(other) || after.at(other) != expected))
                        ADD_FAILURE() << other << " did not survive";
                if (IsFull())
                    OpenEveryScreenAndFish();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
                Failures::Reset();
            }
        }
        Note("damaged", key);
    }
}

TEST_P(DamagedSaveTest, AllKeysBadAtOnceStillPlays)
{
    if (GetParam() >= std::ssize(EnumValues<Damage>))
        return;
    const Damage damage = EnumValues<Damage>[EnumValues<Damage>.size() - 1 - std::size_t(GetParam())];
    PrefValues save = WornSave();
    for (auto& [key, value] : save)
        value = Damaged(value, damage);
    StartFrom(save);
    OpenEveryScreenAndFish();
}

INSTANTIATE_TEST_SUITE_P(Stress, DamagedSaveTest, StressTest::Cases(Slices));

} // namespace
} // namespace Reelmoor
