/*
 * Keeps one prize for each slot from 1 to wheelSlotCount. The cells are copies of table rows,
 * while the profile stores the table indices of those rows and, for each slot, a count that says
 * whose turn it is in the pool. Load fills the cells, RollWeightedItem picks one without changing
 * anything, and Renew then moves that slot's count on and saves the result.
 */
#include "rewards/wheel/WheelSession.h"

#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "engine/base/Log.h"
#include "rewards/prizes/Prizes.h"

namespace Reelmoor {
namespace {

const std::vector<RawLuckySpinData>& Table()
{
    return Tables().RawLuckySpinData.rawLuckySpinDatas;
}

std::vector<int> PoolIndices(int slotId)
{
    std::vector<int> indices;
    for (int i = 0; i < std::ssize(Table()); ++i)
        if (Table()[i].Slot == slotId)
            indices.push_back(i);
    return indices;
}

// The table index of the row whose turn it is.
std::optional<int> RowInTurn(int slotId)
{
    const std::vector<int> pool = PoolIndices(slotId);
    if (pool.empty())
        return {};
    // The count only grows and the remainder wraps it: with the pool {4, 9, 12} and a count of 7,
    // 7 % 3 is 1, which gives row 9. An empty pool has to leave earlier, as there is no remainder
    // by zero.
    return pool[Profile().GetSavedSlotIndex(slotId) % pool.size()];
}

} // namespace

std::vector<RawLuckySpinData> WheelSession::GetPoolForSlot(int slotId)
{
    std::vector<RawLuckySpinData> pool = Table();
    std::erase_if(pool, [slotId](const RawLuckySpinData& row) { return row.Slot != slotId; });
    return pool;
}

void WheelSession::Load()
{
    if (!LoadExistingSession())
        CreateNewLuckySpinSession();
}

bool WheelSession::LoadExistingSession()
{
    currentSpinItems.clear();
    // A row is taken only if it belongs to the next slot to fill, so a table that has since been
    // reordered or shortened leaves the wheel short and the session is refused.
    for (const int index : Profile().GetCurrentLuckySpinSessionIndices())
        if (index >= 0 && index < std::ssize(Table()) && Table()[index].Slot == std::ssize(currentSpinItems) + 1)
            currentSpinItems.push_back(Table()[index]);
    return std::ssize(currentSpinItems) == wheelSlotCount;
}

void WheelSession::CreateNewLuckySpinSession()
{
    currentSpinItems.clear();
    std::vector<int> indices;
    for (int slot = 1; slot <= wheelSlotCount; ++slot) {
        const std::optional<int> index = RowInTurn(slot);
        if (!index)
            Log::Error("Config Error: No data found for Slot {}", slot);
        if (Table().empty())
            continue;
        // Row 0 fills in for a slot that has no rows, which keeps cells and saved indices in step.
        // Its own slot differs, so the next Load refuses this session and makes another.
        indices.push_back(index.value_or(0));
        currentSpinItems.push_back(Table()[indices.back()]);
    }
    Profile().SaveLuckySpinSession(std::move(indices));
}

// The pointer leads into currentSpinItems, so it must not be kept across Load or Renew. It is null
// when no cell has the jackpot's slot.
const RawLuckySpinData* WheelSession::Jackpot() const
{
    const auto jackpot = std::ranges::find(currentSpinItems, jackpotSlot, &PrizeRow::Slot);
    return jackpot == currentSpinItems.end() ? nullptr : &*jackpot;
}

int WheelSession::RollWeightedItem() const
{
    std::vector<RawLuckySpinData> eligible = currentSpinItems;
    std::erase_if(eligible, [](const RawLuckySpinData& row) { return row.minCountSpin > Profile().LuckySpinCount(); });
    if (eligible.empty()) {
        Log::Warning("Không có item nào thỏa mãn minCountSpin! Kiểm tra lại Data.");
        eligible = currentSpinItems;
    }
    // The first certain row wins without a draw, but only if it passed the spin count above.
    const auto certain = std::ranges::find_if(eligible, &RawLuckySpinData::IsCertain);
    const int slot = certain != eligible.end() ? certain->Slot : prizes::Draw(eligible).value().Slot;
    // The filter has shifted positions, so the slot leads back to the cell. If slots 1 and 2 were
    // dropped, slot 3 is first among the eligible but is still cell 2.
    return int(std::ranges::find(currentSpinItems, slot, &PrizeRow::Slot) - currentSpinItems.begin());
}

void WheelSession::Renew(int index)
{
    const int slot = currentSpinItems.at(index).Slot;
    if (slot == jackpotSlot)
        ResetSpinSystem();
    else
        ReplaceSpinItem(index, slot);
}

void WheelSession::ReplaceSpinItem(int visibleIndex, int slotId)
{
    // The count must move before RowInTurn reads it, or the same prize would come back. A pool of
    // one row does repeat its prize.
    Profile().IncrementSavedSlotIndex(slotId);
    const int row = RowInTurn(slotId).value();
    currentSpinItems[visibleIndex] = Table()[row];
    std::vector<int> indices = Profile().GetCurrentLuckySpinSessionIndices();
    if (visibleIndex < std::ssize(indices)) {
        indices[visibleIndex] = row;
        Profile().SaveLuckySpinSession(std::move(indices));
    }
}

void WheelSession::ResetSpinSystem()
{
    // Moved on before the new session is made, so that the new wheel shows the next jackpot. The
    // other slots' counts stay, and so do their prizes.
    Profile().IncrementSavedSlotIndex(jackpotSlot);
    Profile().ResetSpinCount();
    Profile().ClearLuckySpinSession();
    CreateNewLuckySpinSession();
}

} // namespace Reelmoor
