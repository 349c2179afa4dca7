/*
 * Keeps a record in the prefs for each reward until it is paid or withdrawn, so that the debt
 * outlives the game. Owe writes the record and holds the grant in unpaid; the actions it returns
 * lead to Pay or Forget, which remove both. PayOwed settles the records that have no entry in
 * unpaid. A kind must be defined before Owe or PayOwed meets it.
 */
#include "engine/storage/PendingGrants.h"

#include "engine/base/Failure.h"
#include "engine/base/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Record.h"

#include <charconv>
#include <map>
#include <ranges>

namespace Reelmoor {
namespace {

constexpr std::string_view keyPrefix = "owed_";

std::string KeyOf(std::uint64_t number)
{
    return fmt::format("{}{}", keyPrefix, number);
}

// The number of a grant's key; none for any other key.
std::optional<std::uint64_t> NumberOf(std::string_view key)
{
    if (!key.starts_with(keyPrefix))
        return {};
    key.remove_prefix(keyPrefix.size());
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole rest must be a number: "owed_12" gives 12, while "owed_", "owed_12x" and a number
    // beyond 64 bits give none.
    return error == std::errc() && end == key.data() + key.size() ? std::optional(number) : std::nullopt;
}

// The save's grants, in the order of their numbers' text.
auto SavedGrants()
{
    // Keys with the prefix lie side by side in the sorted map, with "owed_10" before "owed_9". The
    // result is a view of the live map, so no entry may be erased while it is walked.
    const PrefValues& all = Prefs::All();
    return std::ranges::subrange(all.lower_bound(keyPrefix), all.end()) |
           std::views::take_while([](const auto& entry) { return entry.first.starts_with(keyPrefix); });
}

struct GrantLedger : System {
    // Past every number that the save holds, which may have been opened since the last grant.
    std::uint64_t NextNumber()
    {
        // With 4 and 7 in the save and a lastNumber of 0, the next is 8. Since lastNumber never
        // falls, a paid number is not given out again by this ledger.
        for (const auto& [key, value] : SavedGrants())
            lastNumber = std::max(lastNumber, NumberOf(key).value_or(0));
        return ++lastNumber;
    }

    // None when it has been paid or withdrawn.
    std::optional<OwedGrant> Forget(std::uint64_t number)
    {
        // Finds and removes in one step. Paying once rests on this: a second call, even one from
        // inside pay, finds nothing.
        auto grant = unpaid.extract(number);
        if (!grant)
            return {};
        // Deleted before Pay credits the grant, so that a commit that holds the credit also holds
        // the deletion.
        Prefs::DeleteKey(KeyOf(number));
        Prefs::Flush();
        return std::move(grant.mapped());
    }

    void Pay(std::uint64_t number)
    {
        if (const std::optional<OwedGrant> grant = Forget(number))
            kinds.at(grant->kind).pay(*grant);
    }

    // None when the record is damaged or cannot be true.
    std::optional<OwedGrant> Read(const std::string& key) const
    {
        try {
            // A value of another type under such a key counts as damaged. The key must be in the
            // save, as the result of find is not tested.
            const auto* text = std::get_if<std::string>(&Prefs::All().find(key)->second);
            if (!text)
                throw ContentError("is not a record");
            // Qualified, because this method's own name hides the free function.
            const OwedGrant grant = Reelmoor::Read<OwedGrant>(JsonNode::Parse(*text, key), RecordStyle::Stored);
            const auto kind = kinds.find(grant.kind);
            if (kind == kinds.end() || !kind->second.isSound(grant))
                throw ContentError(
                    fmt::format("owes {} {} of row {}, which cannot be", grant.amount, grant.kind, grant.item));
            return grant;
        } catch (const ContentError& error) {
            Log::Warning("a damaged reward owed by the save is dropped: {}", error.what());
            return {};
        }
    }

    std::map<std::string, PendingGrants::Kind, std::less<>> kinds;
    std::map<std::uint64_t, OwedGrant> unpaid;
    std::uint64_t lastNumber = 0;
};

} // namespace

void PendingGrants::Define(const std::string& name, Kind kind)
{
    Runtime::Get<GrantLedger>().kinds[name] = std::move(kind);
}

PendingGrants::Owing PendingGrants::Owe(OwedGrant grant)
{
    auto& ledger = Runtime::Get<GrantLedger>();
    // Checked before anything is written, so that no record is left that nobody can pay.
    if (!ledger.kinds.contains(grant.kind))
        throw std::logic_error(fmt::format("no grant of the kind \"{}\" is defined", grant.kind));
    const std::uint64_t number = ledger.NextNumber();
    // Only asks for a commit, so the record goes out together with the other changes made before
    // it. It is written before the grant is moved away.
    Prefs::SetString(KeyOf(number), ToJson(grant));
    Prefs::Flush();
    ledger.unpaid[number] = std::move(grant);
    // Both actions hold just the number, so whichever runs first takes the entry and the other
    // does nothing.
    return {.pay = {ledger, [&ledger, number] { ledger.Pay(number); }},
            .withdraw = {ledger, [&ledger, number] { ledger.Forget(number); }}};
}

void PendingGrants::PayOwed()
{
    auto& ledger = Runtime::Get<GrantLedger>();
    // Copied out first, since the loop below deletes from the map that SavedGrants walks. Grants
    // in unpaid are left to their own actions.
    std::vector<std::pair<std::uint64_t, std::string>> owed;
    for (const auto& [key, value] : SavedGrants())
        if (const auto number = NumberOf(key); number && !ledger.unpaid.contains(*number))
            owed.emplace_back(*number, key);
    // By number, so that 9 is paid before 10.
    std::ranges::sort(owed);
    for (const auto& [number, key] : owed) {
        const std::optional<OwedGrant> grant = ledger.Read(key);
        // Read needs the record, so it goes only now, but still before pay, whose own commit then
        // already leaves it out.
        Prefs::DeleteKey(key);
        Prefs::Flush();
        if (grant)
            Failures::Guard([&] { ledger.kinds.at(grant->kind).pay(*grant); });
    }
}

std::size_t PendingGrants::Count()
{
    return Runtime::Get<GrantLedger>().unpaid.size();
}

} // namespace Reelmoor
