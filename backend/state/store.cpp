/*
 * Keeps accounts, records, level set versions, previews and events in SQLite tables. The
 * constructor creates the missing tables, so the other methods can count on them. Rows are turned
 * back into structs by column position, so the order in a SELECT must match the indexes used after
 * it. No method opens a transaction by itself: changes that must hold together have to be wrapped
 * in Transaction.
 */
#include "backend/state/store.h"

namespace lanehop::backend {
namespace {

constexpr std::int64_t kFirstUserCode = 100'001;
constexpr std::int64_t kEventsKept = 50'000;

// Applied where a table is missing: a column changed here does not reach a file that already has
// the table.
constexpr const char* kTables[] = {
    "accounts (code INTEGER PRIMARY KEY, device TEXT UNIQUE, sequence INTEGER, created INTEGER, last_offline INTEGER)",
    "records (device TEXT, kind TEXT, json TEXT, PRIMARY KEY (device, kind))",
    "level_sets (version INTEGER PRIMARY KEY, checksum TEXT)",
    "previews (id INTEGER PRIMARY KEY, level TEXT, jpeg BLOB)",
    "events (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE, event TEXT, data TEXT)",
};

}  // namespace

Store::Store(const std::filesystem::path& file) : database_(file) {
    for (const char* table : kTables) database_.Run((std::string("CREATE TABLE IF NOT EXISTS ") + table).c_str());
}

std::optional<Account> Store::FindAccount(std::string_view device) {
    const auto rows =
        database_.Run("SELECT code, sequence, created, last_offline FROM accounts WHERE device = ?", {device});
    if (rows.empty()) return std::nullopt;
    const Database::Row& row = rows.front();
    return Account{row[0].number, row[1].number, row[2].number, row[3].number};
}

Account Store::CreateAccount(std::string_view device, std::int64_t now) {
    // max(code) over an empty table is null, so the first account gets 100001 and the next 100002.
    // A device that already has an account breaks the UNIQUE rule, and Run throws.
    database_.Run("INSERT INTO accounts SELECT ifnull(max(code) + 1, ?), ?, 0, ?, 0 FROM accounts",
                  {kFirstUserCode, device, now});
    return FindAccount(device).value();
}

void Store::SetSequence(std::string_view device, int sequence) {
    // A device without an account matches no row: nothing is changed or reported.
    database_.Run("UPDATE accounts SET sequence = ? WHERE device = ?", {sequence, device});
}

void Store::SetLastOffline(std::string_view device, std::int64_t time) {
    database_.Run("UPDATE accounts SET last_offline = ? WHERE device = ?", {time, device});
}

std::vector<std::string> Store::Devices() {
    std::vector<std::string> devices;
    for (const auto& row : database_.Run("SELECT device FROM accounts ORDER BY code")) devices.push_back(row[0].text);
    return devices;
}

std::optional<std::string> Store::Record(std::string_view device, std::string_view kind) {
    const auto rows = database_.Run("SELECT json FROM records WHERE device = ? AND kind = ?", {device, kind});
    if (rows.empty()) return std::nullopt;
    return rows[0][0].text;
}

void Store::PutRecord(std::string_view device, std::string_view kind, std::string_view json) {
    database_.Run("REPLACE INTO records VALUES (?, ?, ?)", {device, kind, json});
}

LevelSetVersion Store::LevelsVersion() {
    const auto rows = database_.Run("SELECT checksum, version FROM level_sets ORDER BY version DESC LIMIT 1");
    // Until a version is stored, the answer is number 0 with an empty checksum.
    if (rows.empty()) return {};
    return {rows[0][0].text, static_cast<int>(rows[0][1].number)};
}

void Store::SetLevelsVersion(const LevelSetVersion& version) {
    // The table has the version first, unlike the struct. A number stored again takes the new
    // checksum.
    database_.Run("REPLACE INTO level_sets VALUES (?, ?)", {version.number, version.checksum});
}

void Store::AddPreview(const Preview& preview) {
    const std::string bytes(preview.jpeg.begin(), preview.jpeg.end());
    // Arguments are numbers or texts, so the picture goes in as a text and is cast. The copy must
    // last through Run, which binds a view of it.
    database_.Run("INSERT INTO previews (level, jpeg) VALUES (?, CAST(? AS BLOB))", {preview.level, bytes});
}

std::vector<Preview> Store::Previews() {
    std::vector<Preview> previews;
    for (const auto& row : database_.Run("SELECT level, jpeg FROM previews ORDER BY id"))
        previews.push_back({row[0].text, {row[1].text.begin(), row[1].text.end()}});
    return previews;
}

void Store::AddEvent(std::string_view uuid, const LoggedEvent& event) {
    // Without a uuid it is stored under null, which repeats nothing.
    database_.Run("INSERT OR IGNORE INTO events (uuid, event, data) VALUES (nullif(?, ''), ?, ?)",
                  {uuid, event.event, event.data});
    // Counts by id: with 50003 the highest, rows up to 3 go; up to 50000 the bound is at most 0
    // and none do. A uuid whose row has gone can be added again.
    database_.Run("DELETE FROM events WHERE id <= (SELECT max(id) FROM events) - ?", {kEventsKept});
}

std::vector<LoggedEvent> Store::Events() {
    std::vector<LoggedEvent> events;
    for (const auto& row : database_.Run("SELECT event, data FROM events ORDER BY id"))
        events.push_back({row[0].text, row[1].text});
    return events;
}

}  // namespace lanehop::backend
