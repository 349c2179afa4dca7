/*
 * Keeps the lucky wheel's state: the spins made toward the jackpot slot, the unlock flag, the time
 * of the last free spin, the prize rows of the current session and the rotation indices. LoadWheel
 * must run first, since the getters for spins, cooldown and session answer from members. The
 * rotation indices have no member and are read from Prefs at each call. UseFreeSpin and
 * ResetSpinCount call no flush themselves; SaveLuckySpinData serves for that.
 */
#include "data/GameData.h"
#include "data/profile/KeyValueStoreExtension.h"
#include "data/profile/PlayerProfileParamater.h"
#include "data/profile/Saturate.h"
#include "data/profile/StoredRecord.h"
#include "engine/time/Time.h"

namespace Reelmoor {

namespace {

using namespace std::chrono;

using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr sys_days firstDay = year(1) / January / 1;
// The exclusive upper limit of a stored time: 3,652,059 days of 864,000,000,000 ticks, about
// 3.16e18, which fits a 64-bit integer with room to add the interval.
constexpr Ticks lastTick = sys_days(year(10'000) / January / 1) - firstDay;
constexpr hours freeSpinInterval{2};
constexpr int usualJackpotSpins = 50;
constexpr std::string_view sessionMember = "savedIndices";

Ticks TicksNow()
{
    return Time::UtcNow() - firstDay;
}

std::string SlotKey(int slotId)
{
    return fmt::format("{}{}", ProfileKeys::SlotIndexPrefix, slotId);
}

// The callers of the rotation indices add one without looking.
int StoredIndex(std::string_view key)
{
    // A stored 2147483647 is out of range and reads as 0, so the largest result is 2147483646 and
    // adding one cannot overflow.
    return stored::Int(key, 0, 0, std::numeric_limits<int>::max() - 1);
}

} // namespace

void PlayerProfile::LoadWheel()
{
    luckySpinCount = stored::Count(ProfileKeys::SpinCount);
    luckySlot4Unlocked = Prefs::GetBool(ProfileKeys::JackpotOpen);
    luckyLastFreeTime = KeyValueStoreExtension::GetLong(ProfileKeys::LastFreeSpin, 0);
    // A time outside the calendar becomes 0, which GetFreeSpinCooldown takes as no free spin used
    // yet.
    if (luckyLastFreeTime < 0 || luckyLastFreeTime >= lastTick.count())
        luckyLastFreeTime = 0;

    luckySpinSessionIndices = stored::LoadList<int>(ProfileKeys::SpinSession, sessionMember);
    // Only the length is checked here, so the indices themselves may still point outside the prize
    // table.
    if (!HasValidLuckySpinSession())
        luckySpinSessionIndices.clear();
}

void PlayerProfile::UseFreeSpin()
{
    luckyLastFreeTime = TicksNow().count();
    KeyValueStoreExtension::SetLong(ProfileKeys::LastFreeSpin, luckyLastFreeTime);
}

microseconds PlayerProfile::GetFreeSpinCooldown() const
{
    if (luckyLastFreeTime == 0)
        return {};
    // A spin used 30 minutes ago leaves 90 minutes. Rounding up keeps a last tick of 0.1
    // microseconds from showing as zero before the interval is over.
    return ceil<microseconds>(std::max(Ticks(luckyLastFreeTime) + freeSpinInterval - TicksNow(), Ticks::zero()));
}

void PlayerProfile::IncrementSpinCount()
{
    luckySpinCount = SaturatingAdd(luckySpinCount, 1);
    Prefs::SetInt(ProfileKeys::SpinCount, luckySpinCount);
    // Asked after the count has gone up. The flag is only ever raised here; ResetSpinCount lowers
    // it.
    if (IsSlot4Unlocked()) {
        luckySlot4Unlocked = true;
        Prefs::SetBool(ProfileKeys::JackpotOpen, true);
    }
    Prefs::Flush();
}

void PlayerProfile::ResetSpinCount()
{
    luckySpinCount = 0;
    luckySlot4Unlocked = false;
    Prefs::SetInt(ProfileKeys::SpinCount, 0);
    Prefs::SetBool(ProfileKeys::JackpotOpen, false);
}

// The session's own jackpot row decides, then the first jackpot row of the table, then the usual
// 50. Indices are checked against the table because a loaded session may hold any number.
int PlayerProfile::GetSlot4MinCount() const
{
    const auto& prizes = tables.RawLuckySpinData.rawLuckySpinDatas;
    for (const int index : luckySpinSessionIndices)
        if (index >= 0 && index < std::ssize(prizes) && prizes[std::size_t(index)].Slot == jackpotSlot)
            return prizes[std::size_t(index)].minCountSpin;
    const auto first = std::ranges::find(prizes, jackpotSlot, &PrizeRow::Slot);
    return first == prizes.end() ? usualJackpotSpins : first->minCountSpin;
}

int PlayerProfile::GetRemainingSpinsForSlot4() const
{
    // With 50 spins needed, 47 made leave 3, and 52 made leave 0 rather than -2.
    return std::max(0, GetSlot4MinCount() - luckySpinCount);
}

void PlayerProfile::SaveLuckySpinSession(std::vector<int> indices)
{
    luckySpinSessionIndices = std::move(indices);
    // The length is not checked on saving, but LoadWheel drops a list that does not have
    // wheelSlotCount entries.
    stored::SaveList(ProfileKeys::SpinSession, luckySpinSessionIndices, {}, sessionMember);
    Prefs::Flush();
}

bool PlayerProfile::HasValidLuckySpinSession() const
{
    return std::ssize(luckySpinSessionIndices) == wheelSlotCount;
}

void PlayerProfile::ClearLuckySpinSession()
{
    luckySpinSessionIndices.clear();
    Prefs::DeleteKey(ProfileKeys::SpinSession);
    Prefs::Flush();
}

int PlayerProfile::GetCurrentBigPrizeIndex() const
{
    return StoredIndex(ProfileKeys::BigPrizeIndex);
}

void PlayerProfile::IncrementBigPrizeIndex()
{
    Prefs::SetInt(ProfileKeys::BigPrizeIndex, GetCurrentBigPrizeIndex() + 1);
    Prefs::Flush();
}

int PlayerProfile::GetSavedSlotIndex(int slotId) const
{
    return StoredIndex(SlotKey(slotId));
}

void PlayerProfile::SetSavedSlotIndex(int slotId, int newIndex)
{
    Prefs::SetInt(SlotKey(slotId), newIndex);
    Prefs::Flush();
}

void PlayerProfile::IncrementSavedSlotIndex(int slotId)
{
    SetSavedSlotIndex(slotId, GetSavedSlotIndex(slotId) + 1);
}

void PlayerProfile::SaveLuckySpinData()
{
    Prefs::Flush();
}

} // namespace Reelmoor
