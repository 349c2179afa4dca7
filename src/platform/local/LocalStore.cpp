/*
 * Plays a store review in two delayed steps, a numbered ticket and then a review card. Both steps
 * fail while the services are out of reach.
 */
#include "platform/local/LocalStore.h"

#include "engine/base/Log.h"
#include "platform/local/IServiceCards.h"
#include "platform/local/Replies.h"

namespace Reelmoor {

void LocalStore::PrepareReview(Callback<std::optional<ReviewInfo>> onPrepared)
{
    Replies::AnswerOnline(preparation,
                          {this, [this, onPrepared](bool prepared) {
                               // The count rises before use, so the first ticket is 1, and a
                               // failed preparation uses up no number.
                               onPrepared(prepared ? std::optional(ReviewInfo{++lastTicket}) : std::nullopt);
                           }});
}

void LocalStore::LaunchReview(ReviewInfo /*info*/, Callback<bool> onEnded)
{
    // With cards installed, a successful launch holds back `onEnded` until the card calls back,
    // and then passes true. Without them the result is passed on directly.
    Replies::AnswerOnline(launch, {this, [this, onEnded](bool launched) {
                                       if (auto* cards = Runtime::Find<IServiceCards>(); cards && launched)
                                           cards->ShowReview({this, [onEnded] { onEnded(true); }});
                                       else
                                           onEnded(launched);
                                   }});
}

void LocalStore::OpenUrl(const std::string& url)
{
    Log::Info("Opening {}", url);
    if (auto* cards = Runtime::Find<IServiceCards>())
        cards->ShowNotice("Store page", "You can leave your review at\n" + url);
}

} // namespace Reelmoor
