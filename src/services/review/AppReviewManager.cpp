/*
 * Prepares the store's rating dialog at start and shows it on request. Start runs InitReview,
 * which keeps the store's answer in _playReviewInfo; RateAndReview runs LaunchReview, which uses
 * it up, or prepares one first if there is none.
 */
#include "services/review/AppReviewManager.h"

namespace Reelmoor {

namespace {

// An answer that a routine waits for. It owns the callback, so an answer to a stopped routine goes nowhere.
template <class T>
struct Answer : Referable {
    std::optional<T> value;

    Callback<T> Receiver()
    {
        return {this, [this](T answer) { value.emplace(answer); }};
    }
    Wait Arrival() const
    {
        return Until([this] { return value.has_value(); });
    }
};

} // namespace

void AppReviewManager::Start()
{
    _initRoutine = StartRoutine(InitReview(false));
}

void AppReviewManager::RateAndReview()
{
    StartRoutine(LaunchReview());
}

void AppReviewManager::DirectlyOpen() const
{
    Service<IStoreService>().OpenUrl(fmt::format("{}/store/apps/details?id={}", storeAddress, packageId));
}

Routine AppReviewManager::InitReview(bool force)
{
    Log::Info("start init review");
    Answer<std::optional<ReviewInfo>> prepared;
    Service<IStoreService>().PrepareReview(prepared.Receiver());
    co_await prepared.Arrival();
    // The outer optional is set by now; the test is of the one inside it, which is empty when no
    // review info came back.
    if (*prepared.value) {
        _playReviewInfo = *prepared.value;
        Log::Info("init review complete");
    } else if (force) {
        DirectlyOpen();
    }
}

Routine AppReviewManager::LaunchReview()
{
    Log::Info("Open Review");
    if (!_playReviewInfo) {
        // Ends a preparation still under way, so that only the forced one fills _playReviewInfo.
        _initRoutine.Stop();
        co_await InitReview(true);
        // InitReview(true) has already opened the store page, so opening it here would do so
        // twice.
        if (!_playReviewInfo)
            co_return;
    }
    Answer<bool> launched;
    Service<IStoreService>().LaunchReview(*_playReviewInfo, launched.Receiver());
    co_await launched.Arrival();
    // An info serves one launch; the next request prepares a new one.
    _playReviewInfo.reset();
    if (!*launched.value)
        DirectlyOpen();
}

} // namespace Reelmoor
