#pragma once

#include "rewards/stations/BoatRewardController.h"
#include "rewards/stations/OutfitRewardOnMap.h"
#include "rewards/stations/RodRewardController.h"

namespace Reelmoor {

// Every station of one kind, on all the islands.
template <class Station>
class StationManager : public Component {
public:
    // Shows each its count from the profile, and hides those whose item is owned.
    void SetInfo()
    {
        for (const Ref<Station>& station : rewardOnMaps)
            station->Refresh();
    }

    std::vector<Ref<Station>> rewardOnMaps;

private:
    void Start() override { SetInfo(); }
};

class RodRewardManager final : public StationManager<RodRewardController> {};
class BoatRewardManager final : public StationManager<BoatRewardController> {};
class OutfitRewardManager final : public StationManager<OutfitRewardOnMap> {};

} // namespace Reelmoor
