#pragma once

#include "engine/storage/Prefs.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <set>

struct sqlite3;

namespace Reelmoor {

// save.db on disk, with the lock that keeps a second game away and the copy from the last good start.
class SaveFile {
public:
    // Throws a StartupError when the folder cannot be used or another game holds it.
    explicit SaveFile(const std::filesystem::path& folder);

    // A damaged file is moved aside, never overwritten, and the copy takes its place.
    PrefValues Load();
    // Writes the keys that changed, all or none. Returns what went wrong, if anything did.
    std::optional<std::string> Commit(const PrefValues& values, const std::set<std::string>& changedKeys);

private:
    struct Close {
        void operator()(sqlite3* handle) const;
        void operator()(std::FILE* handle) const;
    };

    // Nothing when the file is damaged.
    std::optional<PrefValues> TryLoad();
    void Connect();
    std::filesystem::path MoveAside();
    void TakeCopy();

    std::filesystem::path file, copy;
    std::unique_ptr<std::FILE, Close> lock;
    std::unique_ptr<sqlite3, Close> database;
};

} // namespace Reelmoor
