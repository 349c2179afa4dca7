/*
 * Keeps callbacks in a queue with the real time at which they fall due, and delivers the due ones
 * when the Services phase runs. Even a delay of 0 waits for that run.
 */
#include "platform/local/Replies.h"

#include "engine/time/Time.h"
#include "platform/Reachability.h"

namespace Reelmoor {

void Replies::Post(Action reply, float seconds)
{
    Runtime::Get<Replies>().waiting.push_back({Time::RealNow() + seconds, std::move(reply)});
}

void Replies::Answer(ReplyStyle style, Callback<bool> reply)
{
    if (style.outcome != Outcome::NeverAnswer)
        Post({Runtime::Get<Replies>(), [=] { reply(style.outcome == Outcome::Succeed); }}, style.seconds);
}

void Replies::AnswerOnline(ReplyStyle style, Callback<bool> reply)
{
    // Reachability is read at delivery, not at the request, so a connection lost during the delay
    // makes the request fail.
    Answer(style, {Runtime::Get<Replies>(), [=](bool succeeded) { reply(succeeded && Reachability::IsReachable()); }});
}

void Replies::Run(Phase phase)
{
    if (phase != Phase::Services)
        return;
    // Taken out first, because a reply often posts the next one.
    const auto firstDue = std::stable_partition(waiting.begin(), waiting.end(),
                                                [](const Reply& reply) { return reply.due > Time::RealNow(); });
    // The partition is stable, so replies due in the same run go out in the order they were
    // posted, even if a later one had the shorter delay.
    const std::vector<Reply> due(firstDue, waiting.end());
    waiting.erase(firstDue, waiting.end());
    for (const Reply& reply : due)
        Failures::Guard(reply.deliver);
}

} // namespace Reelmoor
