/*
 * Runs SQL on one SQLite connection and hands back the rows as plain copies. Run takes a compiled
 * statement from the cache behind Prepared, binds its arguments, steps it to the end and resets it
 * for reuse. Check turns a failure into an exception with the connection's last message.
 */
#include "backend/state/database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace lanehop::backend {
namespace {

constexpr int kBusyMilliseconds = 2000;  // two games may share a data folder

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    connection_.reset(opened);
    // SQLite may hand out a connection even when opening fails. It is owned by now, so it gets
    // closed, and Check can read its message.
    Check(result == SQLITE_OK);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(const char* statement, std::initializer_list<Argument> arguments) {
    sqlite3_stmt* prepared = Prepared(statement);
    // Ready for the next run, whatever happens to this one.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> reset(prepared, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    });

    int index = 0;
    for (const Argument& argument : arguments) {
        const auto* text = std::get_if<std::string_view>(&argument);
        // SQLITE_STATIC makes no copy: the caller's texts must last until the run ends, when the
        // guard above clears the bindings.
        Check((text ? sqlite3_bind_text64(prepared, ++index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8)
                    : sqlite3_bind_int64(prepared, ++index, std::get<std::int64_t>(argument))) == SQLITE_OK);
    }

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            Cell& cell = row.emplace_back(Cell{.number = sqlite3_column_int64(prepared, column)});
            // Null for an SQL NULL or an empty value, which leaves the text empty.
            if (const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, column)))
                cell.text.assign(bytes, sqlite3_column_bytes(prepared, column));
        }
    }
    Check(result == SQLITE_DONE);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so that waiting for another writer comes before the work, not
    // halfway through. A nested call fails here.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Not through Run, whose exception would replace the one being handled.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::Prepared(const char* statement) {
    const auto found = prepared_.find(std::string_view(statement));
    if (found != prepared_.end()) return found->second.get();
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr);
    Statement owner(prepared, sqlite3_finalize);
    Check(result == SQLITE_OK);
    // The key is a copy of the text, so a caller may pass a temporary, as Store's constructor
    // does.
    return prepared_.emplace(statement, std::move(owner)).first->second.get();
}

void Database::Check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(std::string("state file: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace lanehop::backend
