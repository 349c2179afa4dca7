#pragma once

#include "platform/Service.h"
#include "platform/local/LocalSettings.h"

namespace Reelmoor {

// Delivers the local services' answers at the start of a later frame, in real time and oldest first.
class Replies : public System {
public:
    static void Post(Action reply, float seconds = 0);
    // Tells `reply` whether the request succeeded, unless the style is never to answer.
    static void Answer(ReplyStyle style, Callback<bool> reply);
    // The same for a request that fails while the services are out of reach.
    static void AnswerOnline(ReplyStyle style, Callback<bool> reply);

    void Run(Phase phase) override;
    PhaseSet Phases() const override { return {Phase::Services}; }

private:
    struct Reply {
        double due;
        Action deliver;
    };

    std::vector<Reply> waiting;
};

} // namespace Reelmoor
