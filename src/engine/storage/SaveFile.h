#pragma once

#include "engine/storage/Prefs.h"

#include <cstdio>
#include <future>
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

    // A damaged file is moved aside, never overwritten, and the copy takes its place. A sound file that cannot be
    // written, as on a full disk, is read all the same.
    PrefValues Load();
    // Why the file that Load read could not be written then, if it could not.
    const std::optional<std::string>& Unwritable() const { return unwritable; }
    // Writes the keys that changed, all or none. Returns what went wrong, if anything did.
    std::optional<std::string> Commit(const PrefValues& values, const std::set<std::string>& changedKeys);

private:
    struct Close {
        void operator()(sqlite3* handle) const;
        void operator()(std::FILE* handle) const;
    };

    // Nothing when the file is damaged.
    std::optional<PrefValues> TryLoad();
    std::optional<PrefValues> ReadWithoutWriting(const std::string& problem);
    // Unprepared, it only opens: the first statement decides how the file is locked.
    void Connect(bool prepare = true);
    // Closes without folding the log into the file, which may be kept as evidence or cannot be written.
    void Disconnect();
    std::filesystem::path MoveAside();
    void TakeCopy();

    std::filesystem::path file, copy;
    std::unique_ptr<std::FILE, Close> lock;
    std::unique_ptr<sqlite3, Close> database;
    std::optional<std::string> unwritable;
    std::future<void> making; // a new file; last, so that it is made before the rest goes
};

} // namespace Reelmoor
