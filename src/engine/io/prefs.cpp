#include "engine/io/prefs.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

#include <sqlite3.h>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/paths.h"
#include "engine/io/store_file.h"
#include "engine/io/store_salvage.h"
#include "engine/io/wal_check.h"

namespace lanehop::Prefs {
namespace {

using Value = StoreValue;
using Values = StoreValues;
using KeySet = StoreKeys;

struct Store {
    Values values;
    KeySet changed;
    std::unique_ptr<StoreFile> database;
    bool failing = false;
    bool backUpAtNextCommit = false;
    bool keptAsFound = false;  // a copy was kept for a damaged value
    std::string notice;
    std::optional<Values> backedUp;  // the copy's values, read when first asked for
};

Store& TheStore() { return Immortal<Store>(); }

/// CommitHolds alive; kept apart from the store, which Close begins anew.
int holds = 0;
std::function<void()>& AfterCommit() { return Immortal<std::function<void()>>(); }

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

constexpr std::string_view kRestored =
    "Your saved game was damaged and has been restored as far as it could still be read. The damaged file is kept.";
constexpr std::string_view kNotKept = "Progress cannot be saved here, so what you play now will not be kept.";
constexpr std::string_view kCopyPlayed =
    "Your saved game cannot be used here, so its last whole copy is played. What you play now will not be kept.";
constexpr std::string_view kBegunAfresh =
    "Your saved game could not be read, so a new game has begun. The old one is kept.";

/// The store's whole copy, as the last quit or won level left it.
struct Copy {
    Values values;
    std::int64_t generation = 0;
    bool unreadable = false;  // there is a file, and it cannot be read
};

Copy ReadCopy() {
    std::error_code error;
    if (!fs::exists(BackupFile(), error)) return {};
    try {
        StoreFile copy(BackupFile(), StoreFile::Access::ReadAsIs);
        Copy read{.values = copy.Load()};
        read.generation = copy.Generation();
        return read;
    } catch (const StoreError& failure) {
        Log::Error("The copy of the saves {} cannot be read ({}).", BackupFile().string(), failure.what());
        return {.unreadable = true};
    }
}

/// The copy's values; empty where there is none or it cannot be read.
Values ReadBackup() { return ReadCopy().values; }

/// Refreshes the whole copy from what has been committed. A failure is logged, and the copy before stays; so does
/// the copy of anything where the store holds nothing.
void BackUp() {
    Store& store = TheStore();
    store.backUpAtNextCommit = false;
    if (!store.database || store.values.empty()) return;
    try {
        store.database->BackUpTo(BackupFile());
    } catch (const StoreError& error) {
        Log::Error("Cannot refresh the copy of the saves {} ({}). The copy before is intact.", BackupFile().string(),
                   error.what());
    }
    store.backedUp.reset();
}

/// Copies the damaged store aside under a free name, with its log, and leaves it in place until what can be saved of
/// it is written over it: whenever the game stops, the store is the damaged one or the restored one.
std::optional<fs::path> KeepDamagedStore() {
    const auto kept = Files::KeepCopy(File());
    const fs::path log = WithSuffix(File(), "-wal");
    std::error_code error;
    if (kept && fs::exists(log, error)) fs::copy_file(log, WithSuffix(*kept, "-wal"), error);
    return kept && !error ? kept : std::nullopt;
}

bool LooksLikeJson(const Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text && !text->empty() && (text->front() == '{' || text->front() == '[');
}

/// Whether a value read from a damaged file may stand for the copy's. A row's bytes can be damaged where SQLite
/// cannot see it, but a record's JSON rarely survives that: where either value is JSON, the found one must parse.
bool Whole(const Value& found, const Value& backedUp) {
    if (!LooksLikeJson(found) && !LooksLikeJson(backedUp)) return true;
    try {
        Json::Parse(std::get<std::string>(found));
        return true;
    } catch (const std::exception&) {  // not JSON, or not text at all
        return false;
    }
}

/// What a damaged store is restored from: its whole copy, with every value read from the damaged file that is newer,
/// one that the copy lacks, or one that differs from the copy's and is whole.
struct Restoration {
    Values values;
    std::size_t copied = 0, carried = 0;  // values from each
};

Restoration Restore(const fs::path& damaged, const Values& backedUp, bool salvage) {
    Restoration restored{.values = backedUp};
    restored.copied = restored.values.size();
    if (!salvage) return restored;
    KeySet known;
    for (const auto& [key, value] : restored.values) known.insert(key);
    for (auto& [key, found] : ReadWhatSurvives(damaged, known)) {
        const auto copy = restored.values.find(key);
        if (copy != restored.values.end() && (copy->second == found || !Whole(found, copy->second))) continue;
        restored.values[key] = std::move(found);
        ++restored.carried;
    }
    return restored;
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

/// Where the store is gone: a new one from its copy and from what its log still holds of the saves since, which are
/// newer than the copy. The log is kept aside first.
void RestoreMissing() {
    const fs::path log = WithSuffix(File(), "-wal");
    const Copy copy = ReadCopy();
    Values values = copy.values;
    std::size_t logged = 0;
    if (const auto bytes = Files::Read(log); bytes && !bytes->empty()) {
        if (!Files::KeepCopy(log)) throw StoreError(SQLITE_CANTOPEN);
        for (auto& [key, value] : RowsInLog(*bytes)) {
            values[key] = std::move(value);
            ++logged;
        }
    }
    WriteStoreFile(File(), values, copy.generation);
    if (values.empty()) return;
    Log::Alert("The saved game is missing. It is restored from its copy {} and {} values of its log.",
               BackupFile().string(), logged);
    TheStore().notice = "Your saved game was missing and has been restored from its last whole copy.";
}

/// Thrown for a file that SQLite reads whole but that holds another program's tables: nothing in it is the game's.
struct AnotherDatabase : StoreError {
    AnotherDatabase() : StoreError(SQLITE_NOTADB) {}
};

/// Thrown for a store that holds less than its copy: older than it, or short of rows that nothing deleted, as when
/// its log or a table was lost. What the copy holds beyond it is taken back.
struct LessThanItsCopy : StoreError {
    LessThanItsCopy(Values restored, std::string what) : StoreError(SQLITE_CORRUPT), values(std::move(restored)) {
        lost = std::move(what);
    }
    Values values;
    std::string lost;
};

/// Against the copy: throws LessThanItsCopy where the store holds less. An unreadable copy is set aside, to be made
/// anew, and the player is told.
void HoldUpToItsCopy(StoreFile& database, const Values& values) {
    const Copy copy = ReadCopy();
    if (copy.unreadable) {
        const auto aside = Files::SetAside(BackupFile());
        Log::Alert("The copy of the saves cannot be read. It is kept as {}, and a new one is made.",
                   aside ? aside->string() : BackupFile().string());
        TheStore().notice = "The copy of your saved game was damaged. It is kept, and a new copy is made.";
        TheStore().backUpAtNextCommit = true;
        return;
    }
    // A store from before generations were kept did not note what it deleted either.
    if (copy.values.empty() || copy.generation == 0) return;
    if (database.Generation() < copy.generation)
        throw LessThanItsCopy(copy.values, fmt::format("it is older than its copy {}", BackupFile().string()));
    const KeySet deleted = database.DeletedSinceCopy();
    Values restored = values;
    std::size_t lost = 0;
    for (const auto& [key, value] : copy.values) {
        if (values.contains(key) || deleted.contains(key)) continue;
        restored.emplace(key, value);
        ++lost;
    }
    if (lost > 0) throw LessThanItsCopy(std::move(restored), fmt::format("{} of its values are lost", lost));
}

/// A store that can be read but not written still gives its values. A new store is written whole under another name
/// and renamed into place, so that an empty file is always a damaged one; where only the copy is left of the saves,
/// the new store starts from it, with what its log holds.
void Load() {
    std::error_code error;
    if (!fs::exists(File(), error) && !error) {
        RestoreMissing();
    } else if (fs::is_regular_file(File(), error) && fs::file_size(File(), error) == 0 && !error) {
        throw StoreError(SQLITE_NOTADB);
    }
    KeepDamagedLog();
    auto database = std::make_unique<StoreFile>(File());
    if (database->IsAnotherDatabase()) throw AnotherDatabase();
    Values values = database->Load();
    database->PrepareForWriting();
    HoldUpToItsCopy(*database, values);
    TheStore().values = std::move(values);
    TheStore().database = std::move(database);
}

/// Writes what can be saved of a damaged store in its place, from its copy and, where `salvage`, from the damaged
/// file, once the file is kept aside. Throws where it cannot be kept, so that nothing is lost that is not kept.
void ReplaceDamaged(const StoreError& damage, bool salvage) {
    const auto kept = KeepDamagedStore();
    if (!kept) throw damage;
    const Copy copy = ReadCopy();
    const Restoration restored = Restore(*kept, copy.values, salvage);
    WriteStoreFile(File(), restored.values, copy.generation);
    Load();
    if (restored.values.empty()) {
        Log::Alert("The saved game is damaged ({}). It is kept as {}; starting afresh.", damage.what(), kept->string());
        TheStore().notice = kBegunAfresh;
    } else {
        Log::Alert(
            "The saved game is damaged ({}). It is kept as {}; its copy gives {} values, and {} newer ones are "
            "taken from the damaged file.",
            damage.what(), kept->string(), restored.copied, restored.carried);
        TheStore().notice = kRestored;
    }
}

/// A store that holds less than its copy is kept aside, and what it holds is saved with what only the copy holds.
void TakeBackFromCopy(const LessThanItsCopy& shortfall) {
    const auto kept = KeepDamagedStore();
    if (!kept) throw shortfall;
    WriteStoreFile(File(), shortfall.values, ReadCopy().generation);
    Load();
    Log::Alert("The saved game holds less than its copy: {}. It is kept as {}, and what the copy holds is restored.",
               shortfall.lost, kept->string());
    TheStore().notice = kRestored;
}

/// For a folder that cannot be written: the saves as they are, touching nothing. A store in WAL mode needs its index
/// file for that, and where there is none it is read without its log.
void LoadForReading() {
    for (const auto access : {StoreFile::Access::Read, StoreFile::Access::ReadAsIs}) {
        try {
            StoreFile store(File(), access);
            if (store.IsAnotherDatabase()) break;
            TheStore().values = store.Load();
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
std::filesystem::path BackupFile() { return Paths::Data() / "prefs.db.backup"; }

bool Open() {
    Close();
    try {
        std::filesystem::create_directories(Paths::Data());
        try {
            Load();
        } catch (const LessThanItsCopy& shortfall) {
            TakeBackFromCopy(shortfall);
        } catch (const AnotherDatabase& error) {
            ReplaceDamaged(error, false);
        } catch (const StoreError& error) {
            if (!error.damaged) throw;
            ReplaceDamaged(error, true);
        }
        return true;
    } catch (const std::runtime_error& error) {
        TheStore().database.reset();
        if (TheStore().values.empty()) LoadForReading();
        const bool readable = !TheStore().values.empty();
        // Where the store gives nothing, its copy is played: nothing is written, so every file stays as it is.
        if (!readable) TheStore().values = ReadBackup();
        const bool fromCopy = !readable && !TheStore().values.empty();
        Log::Alert("Progress will not be saved: cannot use {} ({}).{}", File().string(), error.what(),
                   readable   ? " The saved game is played as it was."
                   : fromCopy ? " Its copy is played."
                              : "");
        TheStore().notice = fromCopy ? std::string(kCopyPlayed) : std::string(kNotKept);
        return false;
    }
}

void Close() {
    Commit();
    BackUp();
    TheStore() = {};
}

bool Commit() {
    Store& store = TheStore();
    if (holds > 0) return true;
    if (store.changed.empty()) {
        if (store.backUpAtNextCommit && !store.failing) BackUp();
        return !store.failing;
    }
    try {
        if (store.database) store.database->Save(store.changed, store.values);
        store.changed.clear();
        if (store.database && AfterCommit()) AfterCommit()();
        if (std::exchange(store.failing, false) && store.notice == kCannotSaveNow) store.notice.clear();
        if (store.backUpAtNextCommit) BackUp();
    } catch (const StoreError& error) {
        if (!std::exchange(store.failing, true)) {
            Log::Alert("Cannot save progress to {} ({}). The last save is intact.", File().string(), error.what());
            if (store.notice.empty()) store.notice = kCannotSaveNow;
        }
    }
    return !store.failing;
}

void SetAfterCommit(std::function<void()> listener) { AfterCommit() = std::move(listener); }

CommitHold::CommitHold() { ++holds; }
CommitHold::~CommitHold() { --holds; }

void BackUpAtNextCommit() { TheStore().backUpAtNextCommit = true; }

std::optional<std::string> BackedUpString(std::string_view key) {
    Store& store = TheStore();
    if (!store.backedUp) store.backedUp = ReadBackup();
    const auto entry = store.backedUp->find(key);
    const std::string* text = entry == store.backedUp->end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? std::optional(*text) : std::nullopt;
}

void ReportDamage(std::string notice) {
    Store& store = TheStore();
    // What is changed in this frame is not yet written, so the copy still holds the damaged value.
    if (store.database && !std::exchange(store.keptAsFound, true)) {
        if (const auto kept = KeepDamagedStore())
            Log::Alert("A saved value is damaged. The saves are kept as {}.", kept->string());
    }
    if (store.notice.empty() || store.notice == kCannotSaveNow) store.notice = std::move(notice);
}

}  // namespace lanehop::Prefs
