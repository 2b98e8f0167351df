// The preference store's file: an SQLite database of one table, `prefs`, of text keys and their values. Prefs keeps
// one, and the store's copy and the salvage of a damaged one read and write others. Every failure is a StoreError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace lanehop {

using StoreValue = std::variant<std::int64_t, double, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;
using StoreKeys = std::set<std::string, std::less<>>;

struct StoreError : std::runtime_error {
    /// An SQLite status.
    explicit StoreError(int status);
    bool damaged;  // the file is not a store, or not a whole one
};

class StoreFile {
public:
    enum class Access {
        Write,     // makes the file where there is none
        Read,      // with its log, for a folder that cannot be written; the log needs its index beside it
        ReadAsIs,  // without its log, leaving no file of SQLite's beside it: only for a file that nothing writes
    };
    explicit StoreFile(const std::filesystem::path& file, Access access = Access::Write);
    StoreFile(StoreFile&&) noexcept;
    ~StoreFile();

    /// Every row. Open for writing, it makes the tables first where there are none.
    StoreValues Load();
    /// Whether the file holds tables and none of them is the store's: another program's database.
    bool IsAnotherDatabase();
    /// Which copy of the store this is: each BackUpTo raises it, in the store and so in its copy. 0 before any.
    std::int64_t Generation();
    void SetGeneration(std::int64_t generation);
    /// The keys deleted since the last BackUpTo: a key of the copy that the store lacks and that is not among them was
    /// lost.
    StoreKeys DeletedSinceCopy();

    /// Rows that can still be reached in a damaged file: the table walked forwards and backwards up to the damage,
    /// and each of `known` looked up by itself. Damage ends one way in, not the reading. `whole` says whether the
    /// walk met no damage, so that there is nothing more to find.
    struct Reached {
        StoreValues values;
        bool whole = false;
    };
    Reached LoadAround(const StoreKeys& known);

    /// Turns the write-ahead log on. Throws where the file can only be read.
    void PrepareForWriting();

    /// All or nothing. A changed key that has no value was deleted.
    void Save(const StoreKeys& changed, const StoreValues& values);

    /// Copies what has been committed to `file`, through a draft beside it that is checked, made durable and then
    /// renamed: a kill at any moment leaves the old copy or the new one whole. The store's generation is raised first
    /// and its log emptied into it, so that the store itself never holds less than its copy and whatever a log holds
    /// later is newer than the copy.
    void BackUpTo(const std::filesystem::path& file);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    void Run(const char* sql);
    Statement Prepare(const char* sql);
    /// The first row of PRAGMA quick_check: "ok" for a whole file.
    std::string QuickCheck();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Writes a store of these values to `file` through a draft, made durable and renamed over it: the file is old or
/// new, never half. What SQLite kept beside the old file (its log and the log's index) is removed just before.
void WriteStoreFile(const std::filesystem::path& file, const StoreValues& values, std::int64_t generation = 0);

/// Removes the file and what SQLite keeps beside it: log, index, journal.
void RemoveStoreFile(const std::filesystem::path& file);

/// The file's own name with a suffix: "prefs.db" and "-wal" give "prefs.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);

}  // namespace lanehop
