#pragma once

#include "engine/base/Callback.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace Reelmoor {

// A reward as the save owes it: so many of a kind, and for a kind that comes from a table, its row.
struct OwedGrant {
    std::string kind;
    int amount = 0;
    int item = 0;
};
BOOST_DESCRIBE_STRUCT(OwedGrant, (), (kind, amount, item))

// Rewards that wait for an animation. Each is committed as owed in the same transaction as the change that earns
// it, and pays exactly once: when its animation lands or, when the game ended first, at the next start.
class PendingGrants {
public:
    struct Owing {
        Action pay;
        // Forgets the grant unpaid, for one that the owner pays in its own way or replaces by another.
        Action withdraw;
    };

    struct Kind {
        // Whether a grant that the save holds can be a true one. Any other is logged and dropped.
        std::function<bool(const OwedGrant&)> isSound;
        // Credits it and saves.
        std::function<void(const OwedGrant&)> pay;
    };
    // Each kind before its first grant; a later definition replaces an earlier one.
    static void Define(const std::string& name, Kind kind);

    // Owes the grant from the end of this frame. Returns the action for the animation to call when it lands;
    // calling it again does nothing.
    static Action Add(OwedGrant grant) { return Owe(std::move(grant)).pay; }
    static Owing Owe(OwedGrant grant);
    // Pays, oldest first, what an earlier game still owed, each grant once. A damaged one is logged and dropped.
    static void PayOwed();
    // Of this game's.
    static std::size_t Count();
};

} // namespace Reelmoor
