#pragma once

#include "data/tables/RewardTables.h"

namespace Reelmoor {

// The prizes that are on the wheel, one from each slot's pool in rotation. The profile keeps every change.
class WheelSession {
public:
    static std::vector<RawLuckySpinData> GetPoolForSlot(int slotId);

    // The stored session, or a new one when that does not fit the table.
    void Load();
    const std::vector<RawLuckySpinData>& Items() const { return currentSpinItems; }
    const RawLuckySpinData* Jackpot() const;

    // The cell that the next spin wins. There must be prizes.
    int RollWeightedItem() const;
    // Refills a cell that was won. The jackpot also starts the count again.
    void Renew(int index);

private:
    bool LoadExistingSession();
    void CreateNewLuckySpinSession();
    void ReplaceSpinItem(int visibleIndex, int slotId);
    void ResetSpinSystem();

    std::vector<RawLuckySpinData> currentSpinItems;
};

} // namespace Reelmoor
