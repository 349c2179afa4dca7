#pragma once

#include "platform/IStoreService.h"
#include "platform/local/LocalSettings.h"

namespace Reelmoor {

// With no store on this machine, the review dialog and the game's page are cards of its own.
class LocalStore : public IStoreService {
public:
    LocalStore(ReplyStyle preparation, ReplyStyle launch) : preparation(preparation), launch(launch) {}

    void PrepareReview(Callback<std::optional<ReviewInfo>> onPrepared) override;
    void LaunchReview(ReviewInfo info, Callback<bool> onEnded) override;
    void OpenUrl(const std::string& url) override;

private:
    ReplyStyle preparation, launch;
    int lastTicket = 0;
};

} // namespace Reelmoor
