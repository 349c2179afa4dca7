/*
 * Holds the values of the save in memory and writes the changed ones to its file. Reading and
 * setting touch memory alone; Flush only asks, and the commit phase then writes what has gathered,
 * while CommitNow does not wait for it. After a failed write the changed keys are kept and the
 * commit is tried again. Until Open has provided a file, the values live in memory only.
 */
#include "engine/storage/Prefs.h"

#include "engine/base/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/SaveFile.h"
#include "engine/time/Time.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace Reelmoor {
namespace {

struct PrefStore : System {
    PhaseSet Phases() const override { return {Phase::Commit}; }
    void Run(Phase phase) override
    {
        // While writing works nextAttempt is 0, so a flush goes out at the next commit phase; only
        // after a failure does it hold one back.
        if (phase == Phase::Commit && flushAsked && Time::RealNow() >= nextAttempt)
            Commit();
    }

    void Commit()
    {
        // While failing it tries even with nothing to write, to learn when the file takes writes again.
        const bool tries = file && (failing || !changedKeys.empty());
        const auto problem = tries ? file->Commit(values, changedKeys) : std::nullopt;
        // Here failing still tells how the last attempt ended, so the alert comes once per outage
        // and not at each retry.
        if (problem && !failing)
            ReportFailing(*problem);
        SetFailing(problem.has_value());
        // The keys are let go only after a success; until then later changes join them.
        if (!failing)
            changedKeys.clear();
    }

    void ReportFailing(const std::string& problem)
    {
        Log::Alert(fmt::format("cannot write the save in {} ({}); progress is kept and will be saved when it can be",
                               folder.string(), problem));
    }

    void SetFailing(bool isFailing)
    {
        constexpr double retrySeconds = 1;
        // A failure keeps the flush asked for, so Run retries without another Flush: one at 12.0
        // seconds is tried again from 13.0. A success clears both flags.
        failing = flushAsked = isFailing;
        nextAttempt = failing ? Time::RealNow() + retrySeconds : 0;
    }

    PrefValues values;
    std::set<std::string> changedKeys;
    std::filesystem::path folder;
    std::optional<SaveFile> file;
    bool flushAsked = false, failing = false;
    double nextAttempt = 0;
};

PrefStore& Store()
{
    return Runtime::Get<PrefStore>();
}

template <class T>
const T* Lookup(std::string_view key)
{
    // A value of another type gives null just like an absent key, so the getters fall back in both
    // cases. The pointer leads into the map and holds only until the entry changes.
    const PrefValues& values = Store().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

} // namespace

void Prefs::Open(const std::filesystem::path& folder)
{
    PrefStore& store = Store();
    // Replacing the file destroys the former one first. Its changed keys are dropped below, as
    // they say nothing about the new folder.
    store.values = store.file.emplace(folder).Load();
    store.changedKeys.clear();
    store.folder = folder;
    if (const auto& problem = store.file->Unwritable())
        store.ReportFailing(*problem);
    store.SetFailing(store.file->Unwritable().has_value());
}

const std::filesystem::path& Prefs::Folder()
{
    return Store().folder;
}

bool Prefs::HasKey(std::string_view key)
{
    return All().contains(key);
}

int Prefs::GetInt(std::string_view key, int fallback)
{
    const auto* value = Lookup<std::int64_t>(key);
    // Stored as 64 bits; a value such as 3000000000 gives the fallback, not a truncated number.
    return value && std::in_range<int>(*value) ? int(*value) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback)
{
    const auto* value = Lookup<double>(key);
    // Not-a-number fails the comparison and so gives the fallback too.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? float(*value) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback)
{
    const auto* value = Lookup<std::string>(key);
    return value ? *value : std::string(fallback);
}

const PrefValues& Prefs::All()
{
    return Store().values;
}

void Prefs::Set(std::string_view key, PrefValue value)
{
    PrefStore& store = Store();
    // Setting an equal value costs no write. The type counts as well: a whole 1 and a floating 1.0
    // differ.
    if (const auto entry = store.values.find(key); entry != store.values.end() && entry->second == value)
        return;
    store.values[std::string(key)] = std::move(value);
    store.changedKeys.emplace(key);
}

void Prefs::DeleteKey(std::string_view key)
{
    if (Store().values.erase(std::string(key)) != 0)
        Store().changedKeys.emplace(key);
}

bool Prefs::IsFailing()
{
    return Store().failing;
}

void Prefs::Flush()
{
    Store().flushAsked = true;
}

void Prefs::CommitNow()
{
    // Ignores the retry delay. A success also clears an earlier Flush, so the frame does not write
    // twice.
    Store().Commit();
}

} // namespace Reelmoor
