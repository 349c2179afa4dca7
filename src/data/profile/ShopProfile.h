#pragma once

#include "data/types/ItemTypes.h"
#include "engine/base/Callback.h"

#include <deque>
#include <map>
#include <string>

namespace Reelmoor {

struct ShopData;

// Whether the player owns and wears one accessory.
struct AccessoryUnit {
    int ID = 0;
    AccessoryType Type{};
    bool isPurchased = false;
    bool isUsing = false;
    Action OnPurchased, OnUsing; // called by the setters

    bool IsPurchased() const { return isPurchased; }
    // Also puts it on, whatever the value.
    void SetIsPurchased(bool value);
    bool IsUsing() const { return isUsing; }
    // Raises OutFitChangeEvent, changed or not.
    void SetIsUsing(bool value);
};

// The wardrobe's records, one for every item of the catalogue. A record stays where it is for the whole run.
class ShopProfile {
public:
    using Records = std::deque<AccessoryUnit>;

    explicit ShopProfile(const ShopData& catalogue) : catalogue(catalogue) {}

    void Load();
    // Does not flush.
    void Save() const;

    // Each is null when there is no such thing.
    Records* GetProfileList(AccessoryType type);
    AccessoryUnit* GetProfile(AccessoryType type, int dataID);
    AccessoryUnit* GetProfileUsing(AccessoryType type);

    // Owns it and wears it in place of the others of its type. Paying is the caller's business.
    void PurchaseProcess(const AccessoryUnit& unitTarget);
    // Wears it in place of the others of its type, owned or not.
    void Equip(AccessoryUnit& unitTarget);
    // Takes off the worn premium set's piece of the target's type. The set itself stays on.
    void ResetPremium(const AccessoryUnit& unitTarget);

    int GetAdWatchCount(AccessoryType type, int id) const;
    void IncrementAdWatchCount(AccessoryType type, int id);

private:
    Records LoadRecords(AccessoryType type) const;
    void LogPiecesOfOtherSets(int wornSet);

    const ShopData& catalogue;
    std::map<AccessoryType, Records> shopProfile;
    std::map<std::string, int> adWatchCounts; // by "Hat_3"
};

} // namespace Reelmoor
