#include "engine/io/prefs.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <variant>

#include <sqlite3.h>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/wal_check.h"

namespace lanehop::Prefs {
namespace {

using Value = std::variant<std::int64_t, double, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using KeySet = std::set<std::string, std::less<>>;

struct StoreError : std::runtime_error {
    explicit StoreError(int status)
        : runtime_error(sqlite3_errstr(status)), damaged(status == SQLITE_CORRUPT || status == SQLITE_NOTADB) {}
    bool damaged;
};

int Check(int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) throw StoreError(status);
    return status;
}

/// The file on disk. Every failure is a StoreError.
class Database {
public:
    /// `readOnly` opens an address such as "file:/a/prefs.db?mode=ro" for reading alone.
    explicit Database(const std::string& file, bool readOnly = false) {
        sqlite3* connection = nullptr;
        const int flags =
            readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        const int status = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
        connection_.reset(connection);
        Check(status);
    }

    Values Load(bool readOnly = false) {
        if (!readOnly) Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        Values values;
        const Statement rows = Prepare("SELECT key, value FROM prefs");
        while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
        return values;
    }

    void PrepareForWriting() {
        if (sqlite3_db_readonly(connection_.get(), "main")) throw StoreError(SQLITE_READONLY);
        Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    }

    /// All or nothing. A changed key that has no value was deleted.
    void Save(const KeySet& changed, const Values& values) {
        try {
            Run("BEGIN IMMEDIATE");
            for (const std::string& key : changed) {
                const auto entry = values.find(key);
                const bool kept = entry != values.end();
                const Statement write =
                    Prepare(kept ? "REPLACE INTO prefs VALUES (?, ?)" : "DELETE FROM prefs WHERE key = ?");
                Bind(write.get(), 1, key);
                if (kept) std::visit([&](const auto& value) { Bind(write.get(), 2, value); }, entry->second);
                Check(sqlite3_step(write.get()));
            }
            Run("COMMIT");
        } catch (const StoreError&) {
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void Run(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    static void Bind(sqlite3_stmt* to, int at, std::int64_t value) { Check(sqlite3_bind_int64(to, at, value)); }
    static void Bind(sqlite3_stmt* to, int at, double value) { Check(sqlite3_bind_double(to, at, value)); }
    static void Bind(sqlite3_stmt* to, int at, const std::string& text) {
        Check(sqlite3_bind_text64(to, at, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    static std::string TextAt(sqlite3_stmt* row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
    }
    static Value ValueAt(sqlite3_stmt* row, int column) {
        switch (sqlite3_column_type(row, column)) {
            case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
            case SQLITE_FLOAT: return sqlite3_column_double(row, column);
            default: return TextAt(row, column);
        }
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

struct Store {
    Values values;
    KeySet changed;
    std::unique_ptr<Database> database;
    bool failing = false;
    std::string notice;
};

Store& TheStore() { return Immortal<Store>(); }

/// For saves that fail in play, as on a full disk; taken back if saving resumes before the player has been told.
constexpr std::string_view kCannotSaveNow =
    "Your progress cannot be saved at the moment. The game keeps trying, and freeing some space on the device may "
    "help.";

template <class T>
T Get(std::string_view key, T fallback) {
    const Values& values = TheStore().values;
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    Store& store = TheStore();
    const auto [entry, added] = store.values.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    store.changed.emplace(key);
}

namespace fs = std::filesystem;

/// SQLite keeps these beside the store, and they belong with it.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) { return file.string() + std::string(suffix); }

/// Moves the damaged store aside under a free name, with its log, so that the fresh one starts on nothing old.
std::optional<fs::path> SetAsideStore() {
    const auto kept = Files::SetAside(File());
    if (!kept) return kept;
    for (const char* suffix : kCompanions) {
        std::error_code error;
        if (fs::exists(WithSuffix(File(), suffix), error))
            fs::rename(WithSuffix(File(), suffix), WithSuffix(*kept, suffix), error);
    }
    return kept;
}

/// SQLite would read a damaged log up to the damage and then overwrite it: the store and its log are copied aside
/// first. The copies open together as the kept file.
void KeepDamagedLog() {
    const fs::path log = WithSuffix(File(), "-wal");
    const auto bytes = Files::Read(log);
    if (!bytes || !IsWalDamaged(*bytes, Files::Read(WithSuffix(File(), "-shm")).value_or(""))) return;
    const auto kept = Files::KeepCopy(File());
    std::error_code error;
    if (kept) fs::copy_file(log, WithSuffix(*kept, "-wal"), error);
    if (!kept || error) throw StoreError(SQLITE_CANTOPEN);
    Log::Alert("The latest saves are damaged. They are kept as {}; play goes on from the last whole save.",
               kept->string());
    TheStore().notice = "Your latest progress could not be read. The game goes on from your last whole save.";
}

/// A store that can be read but not written still gives its values.
void Load() {
    KeepDamagedLog();
    auto database = std::make_unique<Database>(File().string());
    TheStore().values = database->Load();
    database->PrepareForWriting();
    TheStore().database = std::move(database);
}

/// For a folder that cannot be written: the saves as they are, touching nothing. A store in WAL mode needs its index
/// file for that, and where there is none it is read without its log.
void LoadForReading() {
    std::string address = "file:";
    for (const char c : File().string())
        address += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", c) : std::string(1, c);
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        try {
            TheStore().values = Database(address + mode, true).Load(true);
            return;
        } catch (const StoreError&) {
        }
    }
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return static_cast<int>(GetInt64(key, fallback)); }
std::int64_t GetInt64(std::string_view key, std::int64_t fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return static_cast<float>(Get<double>(key, fallback)); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { SetInt64(key, value); }
void SetInt64(std::string_view key, std::int64_t value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return TheStore().values.contains(key); }

void DeleteKey(std::string_view key) {
    if (TheStore().values.erase(std::string(key))) TheStore().changed.emplace(key);
}

void DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : TheStore().values) keys.push_back(key);
    return keys;
}

const std::string& Notice() { return TheStore().notice; }
std::string TakeNotice() { return std::exchange(TheStore().notice, {}); }

std::filesystem::path File() { return Paths::Data() / "prefs.db"; }

bool Open() {
    Close();
    try {
        std::filesystem::create_directories(Paths::Data());
        try {
            Load();
        } catch (const StoreError& error) {
            const auto kept = error.damaged ? SetAsideStore() : std::nullopt;
            if (!kept) throw;
            Log::Alert("The saved game is damaged ({}). It is kept as {}; starting afresh.", error.what(),
                       kept->string());
            Load();
            TheStore().notice = "Your saved game could not be read, so a new game has begun. The old one is kept.";
        }
        return true;
    } catch (const std::runtime_error& error) {
        TheStore().database.reset();
        if (TheStore().values.empty()) LoadForReading();
        Log::Alert("Progress will not be saved: cannot use {} ({}).{}", File().string(), error.what(),
                   TheStore().values.empty() ? "" : " The saved game is played as it was.");
        TheStore().notice = "Progress cannot be saved here, so what you play now will not be kept.";
        return false;
    }
}

void Close() {
    Commit();
    TheStore() = {};
}

bool Commit() {
    Store& store = TheStore();
    if (store.changed.empty()) return true;
    try {
        if (store.database) store.database->Save(store.changed, store.values);
        store.changed.clear();
        if (std::exchange(store.failing, false) && store.notice == kCannotSaveNow) store.notice.clear();
    } catch (const StoreError& error) {
        if (!std::exchange(store.failing, true)) {
            Log::Alert("Cannot save progress to {} ({}). The last save is intact.", File().string(), error.what());
            if (store.notice.empty()) store.notice = kCannotSaveNow;
        }
    }
    return !store.failing;
}

}  // namespace lanehop::Prefs
