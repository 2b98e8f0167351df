/*
 * Stores key and value rows in an SQLite database, turning failing statuses into StoreError
 * through Check. Prepared statements finalize themselves, which has to happen before the
 * connection closes. Changes to a live store go through Save in one transaction, which also notes
 * deleted keys until BackUpTo has put a copy in place. Whole files, whether copies or fresh
 * stores, are built as a draft, closed, and handed to PutInPlace.
 */
#include "engine/io/store_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/io/files.h"

namespace lanehop {
namespace {

namespace fs = std::filesystem;

// A row and the end of the rows are successes too, so the status is handed back for step loops to
// tell them apart.
int Check(int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) throw StoreError(status);
    return status;
}

/// SQLite's address for a file, so that the way it is opened can follow: "file:/a/prefs.db?mode=ro".
std::string Address(const fs::path& file, std::string_view query) {
    // In a URI, "?" would start the query, "#" the fragment and "%" an escape, so "a?b.db" has to
    // become "file:a%3Fb.db?mode=ro".
    std::string address = "file:";
    for (const char c : file.string())
        address += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", c) : std::string(1, c);
    return address + "?" + std::string(query);
}

// The overloads cover the alternatives of StoreValue, so Save can pick one by std::visit.
// Parameters count from 1, while the columns read below count from 0.
void Bind(sqlite3_stmt* to, int at, std::int64_t value) { Check(sqlite3_bind_int64(to, at, value)); }
void Bind(sqlite3_stmt* to, int at, double value) { Check(sqlite3_bind_double(to, at, value)); }
void Bind(sqlite3_stmt* to, int at, const std::string& text) {
    // SQLITE_STATIC means that SQLite makes no copy: the text must stay alive and unchanged until
    // the statement has been stepped. Callers bind strings held in their key sets and value maps,
    // never temporaries.
    Check(sqlite3_bind_text64(to, at, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

std::string TextAt(sqlite3_stmt* row, int column) {
    // The text is asked for before its length, because that call may convert the column and the
    // byte count must be that of the converted text. A null column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

StoreValue ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        default: return TextAt(row, column);
    }
}

/// Renames a finished draft over the file, each made durable first. A failure leaves the draft removed. What SQLite
/// kept beside the old file belongs to it alone, and goes just before the draft takes its place.
void PutInPlace(const fs::path& draft, const fs::path& file) {
    // Once a step sets the error the later ones are skipped, so the old file is replaced only by a
    // flushed draft. A side file that does not exist is no error; one left behind could be
    // replayed into the new file.
    std::error_code error = Files::Flush(draft) ? std::error_code() : std::make_error_code(std::errc::io_error);
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (!error) fs::remove(WithSuffix(file, suffix), error);
    if (!error) fs::rename(draft, file, error);
    if (error) {
        RemoveStoreFile(draft);
        throw StoreError(SQLITE_IOERR);
    }
    // Flushing the folder makes the rename itself durable. A bare name such as "prefs.db" has no
    // parent path, so the current folder is used.
    Files::Flush(file.has_parent_path() ? file.parent_path() : fs::path("."));
}

}  // namespace

StoreError::StoreError(int status)
    : runtime_error(sqlite3_errstr(status)), damaged(status == SQLITE_CORRUPT || status == SQLITE_NOTADB) {}

StoreFile::StoreFile(const fs::path& file, Access access) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status =
        access == Access::Write
            ? sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            : sqlite3_open_v2(Address(file, access == Access::Read ? "mode=ro" : "immutable=1").c_str(), &connection,
                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that the throw still closes it.
    connection_.reset(connection);
    Check(status);
}

StoreFile::StoreFile(StoreFile&&) noexcept = default;
StoreFile::~StoreFile() = default;

StoreValues StoreFile::Load() {
    // A connection that can only read skips this, and then a file without a prefs table makes the
    // query below throw.
    if (!sqlite3_db_readonly(connection_.get(), "main"))
        Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
            "CREATE TABLE IF NOT EXISTS deleted (key TEXT PRIMARY KEY) WITHOUT ROWID");
    StoreValues values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return values;
}

bool StoreFile::IsAnotherDatabase() {
    const Statement tables = Prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
    // A file without tables, such as one just made, gives false and so counts as free to use.
    bool any = false;
    while (Check(sqlite3_step(tables.get())) == SQLITE_ROW) {
        if (TextAt(tables.get(), 0) == "prefs") return false;
        any = true;
    }
    return any;
}

std::int64_t StoreFile::Generation() {
    const Statement version = Prepare("PRAGMA user_version");
    return Check(sqlite3_step(version.get())) == SQLITE_ROW ? sqlite3_column_int64(version.get(), 0) : 0;
}

void StoreFile::SetGeneration(std::int64_t generation) {
    Run(fmt::format("PRAGMA user_version = {}", static_cast<std::int32_t>(generation)).c_str());
}

StoreKeys StoreFile::DeletedSinceCopy() {
    StoreKeys keys;
    try {
        const Statement rows = Prepare("SELECT key FROM deleted");
        while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) keys.insert(TextAt(rows.get(), 0));
    } catch (const StoreError&) {  // a store from before such a table, read as it is
    }
    return keys;
}

StoreFile::Reached StoreFile::LoadAround(const StoreKeys& known) {
    Reached reached;
    // Rows are kept as they come, so those read before an error survive it. With keys a to z and
    // damage at m, the forward walk may give a to l and the backward one z to n. The first value
    // found for a key stays.
    const auto walk = [&](const char* sql) {
        try {
            const Statement rows = Prepare(sql);
            while (Check(sqlite3_step(rows.get())) == SQLITE_ROW)
                reached.values.try_emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
            return true;
        } catch (const StoreError&) {
            return false;
        }
    };
    reached.whole = walk("SELECT key, value FROM prefs ORDER BY key");
    if (reached.whole) return reached;
    walk("SELECT key, value FROM prefs ORDER BY key DESC");
    // A lookup goes down the tree by itself, past damage in the pages beside its way.
    for (const std::string& key : known) {
        if (reached.values.contains(key)) continue;
        try {
            const Statement row = Prepare("SELECT value FROM prefs WHERE key = ?");
            Bind(row.get(), 1, key);
            if (Check(sqlite3_step(row.get())) == SQLITE_ROW) reached.values.emplace(key, ValueAt(row.get(), 0));
        } catch (const StoreError&) {
        }
    }
    return reached;
}

void StoreFile::PrepareForWriting() {
    if (sqlite3_db_readonly(connection_.get(), "main")) throw StoreError(SQLITE_READONLY);
    Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void StoreFile::Save(const StoreKeys& changed, const StoreValues& values) {
    try {
        // Takes the write lock at once, so that another writer is met before any row has changed.
        Run("BEGIN IMMEDIATE");
        for (const std::string& key : changed) {
            const auto entry = values.find(key);
            const bool kept = entry != values.end();
            const Statement write =
                Prepare(kept ? "REPLACE INTO prefs VALUES (?, ?)" : "DELETE FROM prefs WHERE key = ?");
            Bind(write.get(), 1, key);
            // Only the REPLACE has a second parameter; the DELETE takes the key alone.
            if (kept) std::visit([&](const auto& value) { Bind(write.get(), 2, value); }, entry->second);
            Check(sqlite3_step(write.get()));
            if (kept) continue;
            // The note joins the same transaction as the deletion, so neither is stored without
            // the other. A key deleted twice between copies is already noted, which IGNORE lets
            // pass.
            const Statement note = Prepare("INSERT OR IGNORE INTO deleted VALUES (?)");
            Bind(note.get(), 1, key);
            Check(sqlite3_step(note.get()));
        }
        Run("COMMIT");
    } catch (const StoreError&) {
        // Its status is not checked: if BEGIN itself failed there is nothing to roll back, and the
        // first error is the one to report.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreFile::BackUpTo(const fs::path& file) {
    const fs::path draft = WithSuffix(file, ".draft");
    RemoveStoreFile(draft);
    // Raised before copying, so both sides carry the new number: a store at 4 and its copy both
    // become 5. If a later step fails, the store keeps 5 and the old copy its 4.
    SetGeneration(Generation() + 1);
    int logFrames = 0, moved = 0;
    Check(sqlite3_wal_checkpoint_v2(connection_.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &moved));
    try {
        {
            // The inner block closes the target before the draft is opened again for checking and
            // then renamed.
            StoreFile target(draft);
            target.Run("PRAGMA journal_mode = OFF");  // the draft is renamed whole or not at all
            sqlite3_backup* backup = sqlite3_backup_init(target.connection_.get(), "main", connection_.get(), "main");
            // SQLite leaves the reason for a failed start in the destination's connection, not in
            // the source's.
            if (!backup) throw StoreError(sqlite3_errcode(target.connection_.get()));
            sqlite3_backup_step(backup, -1);
            Check(sqlite3_backup_finish(backup));
        }
        // Read as it will be read when it is needed, so that a copy of a store gone bad does not replace a whole one.
        if (StoreFile(draft, Access::ReadAsIs).QuickCheck() != "ok") throw StoreError(SQLITE_CORRUPT);
    } catch (const StoreError&) {
        RemoveStoreFile(draft);
        throw;
    }
    PutInPlace(draft, file);
    // Cleared only once the new copy is in place; a failure before this keeps the notes that
    // explain what the old copy still holds.
    Run("DELETE FROM deleted");
}

void StoreFile::Run(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

StoreFile::Statement StoreFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int status = sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr);
    // Owned before the check; after a failed compile the pointer is null, and unique_ptr does not
    // call its deleter on null.
    Statement prepared(statement, sqlite3_finalize);
    Check(status);
    return prepared;
}

std::string StoreFile::QuickCheck() {
    const Statement verdict = Prepare("PRAGMA quick_check");
    return Check(sqlite3_step(verdict.get())) == SQLITE_ROW ? TextAt(verdict.get(), 0) : "";
}

void WriteStoreFile(const fs::path& file, const StoreValues& values, std::int64_t generation) {
    const fs::path draft = WithSuffix(file, ".draft");
    RemoveStoreFile(draft);
    try {
        StoreFile store(draft);
        // Called for its side effect: it makes both tables in the empty draft, which Save needs.
        store.Load();
        store.SetGeneration(generation);
        StoreKeys keys;
        // Every key counts as changed and has a value, so Save writes rows and deletes none.
        for (const auto& [key, value] : values) keys.insert(key);
        store.Save(keys, values);
    } catch (const StoreError&) {
        RemoveStoreFile(draft);
        throw;
    }
    PutInPlace(draft, file);
}

void RemoveStoreFile(const fs::path& file) {
    std::error_code error;
    // Errors are ignored, so this can clear up after a failure or where nothing exists. The empty
    // suffix stands for the file itself.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(WithSuffix(file, suffix), error);
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) { return file.string() + std::string(suffix); }

}  // namespace lanehop
