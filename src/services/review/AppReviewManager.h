#pragma once

#include "core/singleton/Singleton.h"
#include "platform/IStoreService.h"

namespace Reelmoor {

// Asks the store for its rating dialog, and opens the game's page there when that fails.
class AppReviewManager : public Singleton<AppReviewManager> {
public:
    static constexpr SingletonAttribute Attribute{"AppReviewManager", true};

    void Init() override {}

    void RateAndReview();
    void DirectlyOpen() const;

    std::string storeAddress, packageId;

private:
    void Start() override;

    // With `force`, a failure opens the store page.
    Routine InitReview(bool force);
    Routine LaunchReview();

    std::optional<ReviewInfo> _playReviewInfo;
    RoutineHandle _initRoutine;
};

} // namespace Reelmoor
