#include "engine/storage/SaveFile.h"

#include "engine/base/Failure.h"
#include "engine/base/Log.h"
#include "engine/device/Cores.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <cerrno>

namespace Reelmoor {
namespace fs = std::filesystem;
namespace {

struct SqlError : std::runtime_error {
    explicit SqlError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code & 0xFF) {}

    // As opposed to a sound file on a disk that is full, busy or read-only.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

void Check(int code)
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw SqlError(code);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql)
    {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        handle.reset(prepared);
    }

    // The value must live until the statement has run.
    Statement& Bind(int index, const PrefValue& value)
    {
        if (const auto* text = std::get_if<std::string>(&value))
            return Bind(index, *text);
        const auto* whole = std::get_if<std::int64_t>(&value);
        Check(whole ? sqlite3_bind_int64(handle.get(), index, *whole)
                    : sqlite3_bind_double(handle.get(), index, std::get<double>(value)));
        return *this;
    }

    Statement& Bind(int index, const std::string& text)
    {
        Check(sqlite3_bind_text(handle.get(), index, text.data(), int(text.size()), SQLITE_STATIC));
        return *this;
    }

    bool NextRow()
    {
        const int code = sqlite3_step(handle.get());
        Check(code);
        return code == SQLITE_ROW;
    }

    void Execute()
    {
        while (NextRow()) {
        }
        sqlite3_reset(handle.get());
    }

    std::string Text(int column) const
    {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle.get(), column));
        return bytes ? std::string(bytes, std::size_t(sqlite3_column_bytes(handle.get(), column))) : "";
    }

    // Nothing for a null or a blob, which the game never writes.
    std::optional<PrefValue> Value(int column) const
    {
        switch (sqlite3_column_type(handle.get(), column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(handle.get(), column)};
        case SQLITE_FLOAT: return sqlite3_column_double(handle.get(), column);
        case SQLITE_TEXT: return Text(column);
        default: return std::nullopt;
        }
    }

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle{nullptr, sqlite3_finalize};
};

void Execute(sqlite3* database, const char* sql)
{
    Statement(database, sql).Execute();
}

PrefValues ReadAll(sqlite3* database)
{
    Statement verdict(database, "PRAGMA integrity_check(1)");
    if (!verdict.NextRow() || verdict.Text(0) != "ok")
        throw SqlError(SQLITE_CORRUPT);
    PrefValues values;
    for (Statement rows(database, "SELECT key, value FROM prefs"); rows.NextRow();)
        if (auto value = rows.Value(1))
            values[rows.Text(0)] = std::move(*value);
    return values;
}

fs::path WithSuffix(fs::path file, std::string_view suffix)
{
    return file += suffix;
}

} // namespace

void SaveFile::Close::operator()(sqlite3* handle) const
{
    sqlite3_close(handle);
}

void SaveFile::Close::operator()(std::FILE* handle) const
{
    std::fclose(handle);
}

SaveFile::SaveFile(const fs::path& folder) : file(folder / "save.db"), copy(folder / "save.backup.db")
{
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The folder itself is locked, which works when it is read-only and leaves no file behind.
    lock.reset(std::fopen(folder.c_str(), "re"));
    if (!lock || !fs::is_directory(folder, ignored))
        throw StartupError(fmt::format("cannot use {} as the save folder", folder.string()));
    if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw StartupError(fmt::format("another Reelmoor is already running on the save in {}", folder.string()));
}

PrefValues SaveFile::Load()
{
    std::optional<PrefValues> values = TryLoad();
    if (!values) {
        const fs::path aside = MoveAside();
        std::error_code error;
        if (fs::copy_file(copy, file, error) && !(values = TryLoad()))
            MoveAside();
        if (error && fs::exists(copy)) {
            fs::remove(file, error);
            fs::rename(aside, file, error);
            throw StartupError(fmt::format("{} is damaged and its copy cannot be put back", file.string()));
        }
        Log::Alert(fmt::format("the save was damaged and is kept as {}; {}", aside.string(),
                               values ? "going on from the copy of the last good start" : "starting a new game"));
    }
    // A copy can only be taken of a file that can be written.
    if (values && !values->empty() && !unwritable)
        TakeCopy();
    // The disk takes a while to make a new file, which the first commit needs only once the game is under way.
    if (!database && !unwritable)
        making = device::RunAside([this] { Connect(); });
    return values.value_or(PrefValues{});
}

std::optional<PrefValues> SaveFile::TryLoad()
{
    std::error_code ignored;
    if (!fs::exists(file, ignored))
        return PrefValues{};
    // SQLite takes an empty file for a new database. After a good start it is a truncated one.
    if (fs::file_size(file, ignored) == 0)
        return fs::exists(copy, ignored) ? std::nullopt : std::optional(PrefValues{});
    try {
        Connect();
        return ReadAll(database.get());
    } catch (const SqlError& error) {
        Disconnect();
        return error.MeansDamage() ? std::nullopt : ReadWithoutWriting(error.what());
    }
}

std::optional<PrefValues> SaveFile::ReadWithoutWriting(const std::string& problem)
{
    // Taken before the first read, the exclusive lock keeps the log's index in memory, so nothing beside the file
    // has to grow. The folder's lock already keeps every other game away.
    try {
        Connect(false);
        Execute(database.get(), "PRAGMA locking_mode = EXCLUSIVE");
        PrefValues values = ReadAll(database.get());
        Disconnect();
        unwritable = problem;
        return values;
    } catch (const SqlError& error) {
        Disconnect();
        if (!error.MeansDamage())
            throw StartupError(fmt::format("cannot open {} ({})", file.string(), problem));
        return std::nullopt;
    }
}

void SaveFile::Connect(bool prepare)
{
    constexpr int busyMilliseconds = 50;
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    Check(code);
    sqlite3_busy_timeout(opened, busyMilliseconds);
    if (!prepare || sqlite3_db_readonly(opened, "main") == 1)
        return;
    Execute(opened, "PRAGMA journal_mode = WAL");
    Execute(opened, "PRAGMA synchronous = NORMAL");
    Execute(opened, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

void SaveFile::Disconnect()
{
    if (database)
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();
}

fs::path SaveFile::MoveAside()
{
    fs::path aside;
    std::error_code error;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = file.parent_path() / fmt::format("save.damaged-{}.db", number);
    fs::rename(file, aside, error);
    if (error)
        throw StartupError(fmt::format("{} is damaged and cannot be moved aside ({})", file.string(), error.message()));
    for (const char* suffix : {"-wal", "-shm"})
        fs::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix), error);
    return aside;
}

void SaveFile::TakeCopy()
{
    // Written beside the old copy and swapped in, so that there is a whole one at every moment.
    const fs::path draft = WithSuffix(copy, ".new");
    std::error_code ignored;
    fs::remove(draft, ignored);
    try {
        Statement(database.get(), "VACUUM INTO ?").Bind(1, draft.string()).Execute();
        fs::rename(draft, copy, ignored);
    } catch (const SqlError& error) {
        Log::Warning("no copy of the save was taken ({})", error.what());
        fs::remove(draft, ignored);
    }
}

std::optional<std::string> SaveFile::Commit(const PrefValues& values, const std::set<std::string>& changedKeys)
{
    try {
        if (making.valid())
            making.get();
        if (!database)
            Connect();
        Execute(database.get(), "BEGIN IMMEDIATE");
        Statement write(database.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement erase(database.get(), "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : changedKeys) {
            if (const auto entry = values.find(key); entry != values.end())
                write.Bind(1, key).Bind(2, entry->second).Execute();
            else
                erase.Bind(1, key).Execute();
        }
        Execute(database.get(), "COMMIT");
        return std::nullopt;
    } catch (const SqlError& error) {
        // Closing rolls back, and the next attempt sees a file that has become writable again.
        database.reset();
        return error.what();
    }
}

} // namespace Reelmoor
