#pragma once

#include "platform/Service.h"

#include <optional>
#include <string>

namespace Reelmoor {

// Good for one launch of the review dialog.
struct ReviewInfo {
    int ticket = 0;
};

// The store the game is sold in.
class IStoreService : public System {
public:
    // Answers with nothing on an error.
    virtual void PrepareReview(Callback<std::optional<ReviewInfo>> onPrepared) = 0;
    // Answers with false on an error. The store decides whether the dialog appears, and does not tell.
    virtual void LaunchReview(ReviewInfo info, Callback<bool> onEnded) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace Reelmoor
