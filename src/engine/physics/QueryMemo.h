#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace Reelmoor {

// What the last queries found. A query asked again just as it was finds the same while no collider on its layers
// has changed. Most of a frame's queries are asked as they were the frame before, by things standing still, among
// others asked from a new place every frame by things on the move. A query may be kept in any of the few places of
// its set, picked by its hash, so that a look-up reads a line or two, and the one found last is not given up for a
// newcomer.
template <class Query, class Answer, std::size_t Sets, std::size_t Ways>
class QueryMemo {
public:
    // `changes` counts the changes to the colliders on the query's layers.
    const Answer* Find(const Query& query, std::uint64_t changes) const
    {
        Set& set = SetOf(query);
        for (std::size_t way = 0; way < Ways; ++way)
            if (const std::optional<Kept>& one = set.kept[way]; one && one->query.Same(query)) {
                set.found = way;
                return one->changes == changes ? &one->answer : nullptr;
            }
        return nullptr;
    }

    void Keep(const Query& query, std::uint64_t changes, const Answer& answer)
    {
        Set& set = SetOf(query);
        std::size_t way = 0;
        while (way < Ways && set.kept[way] && !set.kept[way]->query.Same(query))
            ++way;
        if (way == Ways) {
            way = set.next;
            if (way == set.found)
                way = (way + 1) % Ways;
            set.next = (way + 1) % Ways;
        }
        set.kept[way] = Kept{query, changes, answer};
    }

private:
    struct Kept {
        Query query;
        std::uint64_t changes;
        Answer answer;
    };
    struct Set {
        std::array<std::optional<Kept>, Ways> kept;
        std::size_t next = 0, found = Ways;
    };

    Set& SetOf(const Query& query) const { return sets[query.Hash() % Sets]; }

    // Which was found last is no part of what the memo holds.
    mutable std::array<Set, Sets> sets;
};

} // namespace Reelmoor
