// A level-6, 20-gold save damaged in each of the ways that saves are found damaged, and what the next launch makes of
// it: the player is told once, the damaged file is kept, and the record comes back wherever its bytes survived. And
// saves damaged around a kill: the newest progress still on disk is played, or the player is told, and no file that
// could not be read is lost.
#include <map>

#include <sqlite3.h>

#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/io/store_file.h"
#include "player/player_test.h"

namespace lanehop {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPage = 4096;  // SQLite's default, which the store keeps
constexpr std::size_t kNoiseAt = 2048, kNoiseBytes = 4096;

/// The store and its whole copy as a quit leaves them.
struct Save {
    std::string store, backup;
};

struct Saves : PlayerTest {
    /// Leaves only the files given in the data folder, and launches on them.
    void Launch(const std::vector<std::pair<fs::path, std::string>>& files) {
        Prefs::Close();
        for (const auto& entry : fs::directory_iterator(TempDir())) fs::remove_all(entry.path());
        for (const auto& [file, bytes] : files) ASSERT_TRUE(Files::Write(file, bytes));
        ASSERT_TRUE(Prefs::Open());
        Restart();
    }

    Save SaveAndQuit(int level, int gold) {
        Launch({});
        SetLevel(level);
        Player().SetGold(gold);
        Settle();
        Prefs::Close();
        return {*Files::Read(Prefs::File()), *Files::Read(Prefs::BackupFile())};
    }

    static std::string Noise(std::size_t bytes) {
        std::string noise(bytes, '\0');
        for (char& c : noise) c = static_cast<char>(Random().Range(0, 256));
        return noise;
    }
};

TEST_F(Saves, ADamagedSaveComesBackWhereverItsBytesSurvived) {
    const Save older = SaveAndQuit(5, 10), save = SaveAndQuit(6, 20);
    const std::string& store = save.store;
    const std::size_t record = store.find(R"("currentLevel":6)"), beside = store.find("LiveData{");
    ASSERT_NE(record, store.npos);
    ASSERT_NE(beside, store.npos);
    ASSERT_GT(record, kNoiseAt + kNoiseBytes) << "the record lies past the noise below";
    const auto with = [&](std::size_t at, const std::string& bytes) {
        return std::string(store).replace(at, bytes.size(), bytes);
    };
    const struct {
        const char* damage;
        std::string store, log;
        bool survives;  // the record's bytes are whole in the damaged file
        bool lost = true;
    } cases[] = {
        {"random bytes in page 2's header", with(kPage, Noise(8)), "", true},
        {"random bytes in the cell beside the record", with(beside - 4, Noise(4)), "", true},
        {"4 KB of noise at offset 2,048", with(kNoiseAt, Noise(kNoiseBytes)), "", true},
        {"a zeroed header", with(0, std::string(100, '\0')), "", true},
        {"a zeroed magic", with(0, std::string(16, '\0')), "", true},
        {"noise over the record", with(record - 64, Noise(128)), "", false},
        {"cut short before the record", store.substr(0, record - 100), "", false},
        {"truncated to 0 bytes", "", "", false},
        {"6 bytes in the record's JSON", with(record + 20, "\x07#@!x\x01"), "", false},
        {"a random log beside a whole store", store, Noise(20'000), true, false},
    };
    // The store's copy beside it: the one that the quit made, one from an earlier quit, or none, as on a store
    // saved before there were copies.
    enum class Copy { OfTheSave, Older, None };
    constexpr const char* kCopies[] = {"the save's copy", "an older copy", "no copy"};
    for (const auto& c : cases) {
        for (const Copy copy : {Copy::OfTheSave, Copy::Older, Copy::None}) {
            SCOPED_TRACE(fmt::format("{}, {}", c.damage, kCopies[static_cast<int>(copy)]));
            std::vector<std::pair<fs::path, std::string>> files = {{Prefs::File(), c.store}};
            if (!c.log.empty()) files.emplace_back(Prefs::File().string() + "-wal", c.log);
            if (copy != Copy::None)
                files.emplace_back(Prefs::BackupFile(), (copy == Copy::Older ? older : save).backup);
            Launch(files);

            const bool back = copy == Copy::OfTheSave || c.survives;
            EXPECT_EQ(GameContext::LevelCurrent(), back ? 6 : copy == Copy::Older ? 5 : 1);
            EXPECT_EQ(Player().Data().gold, back ? 20 : copy == Copy::Older ? 10 : 0);
            EXPECT_EQ(Prefs::TakeNotice().empty(), !c.lost);
            EXPECT_EQ(Files::Read(TempDir() / "prefs.db.damaged-1"), c.lost ? std::optional(c.store) : std::nullopt);
            ASSERT_TRUE(Prefs::Open());
            EXPECT_EQ(Prefs::Notice(), "") << "told once";
        }
    }
}

/// The data folder's files by name, as a kill leaves them.
using Folder = std::map<std::string, std::string>;

struct KilledSaves : Saves {
    /// Quits at level 120 and at 121, then saves level 122 and is killed: the store as the quit at 121 left it, its
    /// log with the save at 122, its index, and the copy at 121. `older` is the store as the quit at 120 left it.
    void PlayAndKill() {
        Launch({});
        for (const int level : {120, 121}) {
            SetLevel(level);
            Settle();
            Prefs::Close();
            if (level == 120) older = *Files::Read(Prefs::File());
            ASSERT_TRUE(Prefs::Open());
            Restart();
        }
        SetLevel(122);
        Settle();
        for (const auto& entry : fs::directory_iterator(TempDir()))
            killed[entry.path().filename().string()] = *Files::Read(entry.path());
        ASSERT_TRUE(killed.contains("prefs.db-wal"));
    }

    /// Leaves the folder's files in the data folder and launches on them; whether the store could be used.
    bool LaunchOn(const Folder& folder, const std::function<void()>& thenDamage) {
        Prefs::Close();
        for (const auto& entry : fs::directory_iterator(TempDir())) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : folder) EXPECT_TRUE(Files::Write(TempDir() / name, bytes));
        if (thenDamage) thenDamage();
        const bool usable = Prefs::Open();
        Restart();
        return usable;
    }

    static void Sql(const char* statement) {
        sqlite3* store = nullptr;
        ASSERT_EQ(sqlite3_open(Prefs::File().c_str(), &store), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(store, statement, nullptr, nullptr, nullptr), SQLITE_OK) << statement;
        sqlite3_close(store);
    }

    /// The level that the copy holds; 0 without one.
    static int CopiedLevel() {
        if (!fs::exists(Prefs::BackupFile())) return 0;
        const StoreValues copy = StoreFile(Prefs::BackupFile(), StoreFile::Access::ReadAsIs).Load();
        const auto record = copy.find(WrapperLevel::Key);
        return record == copy.end() ? 0 : FromJson<PlayerData>(std::get<std::string>(record->second)).currentLevel;
    }

    Folder killed;
    std::string older;
};

TEST_F(KilledSaves, TheNewestProgressOnDiskIsPlayedOrThePlayerIsToldAndEveryUnreadFileIsKept) {
    PlayAndKill();
    const std::string& log = killed.at("prefs.db-wal");
    const auto with = [&](std::string name, std::string bytes) {
        Folder folder = killed;
        folder[std::move(name)] = std::move(bytes);
        return folder;
    };
    const auto without = [&](const std::string& name) {
        Folder folder = killed;
        folder.erase(name);
        return folder;
    };
    Folder behind = with("prefs.db", older);
    behind["prefs.db-wal"] = "";
    const Folder copyAlone = {{"prefs.db.backup", killed.at("prefs.db.backup")}};
    const std::string impossible = fmt::format(
        R"(REPLACE INTO prefs VALUES ('{}', '{{"currentLevel": -5, "gold": -100, "boosterFreeUsageTimeByName": {{}}}}'))",
        WrapperLevel::Key);
    const struct {
        const char* damage;
        Folder files;
        std::function<void()> then;
        int level;
        bool told;
        std::vector<std::string> kept;  // besides what was left
        bool usable = true;
    } cases[] = {
        {"none", killed, {}, 122, false, {}},
        // Only the save at 122 is lost with its log: the store itself holds the quit at 121.
        {"a 0-byte log", with("prefs.db-wal", ""), {}, 121, false, {}},
        {"a 0-byte log beside a store older than its copy", behind, {}, 121, true, {"prefs.db.damaged-1"}},
        {"a damaged log",
         with("prefs.db-wal", std::string(log).replace(32 + 24 + 200, 4, "????")),
         {},
         121,
         true,
         {"prefs.db.damaged-1", "prefs.db.damaged-1-wal"}},
        {"a deleted player row",
         killed,
         [] { Sql("DELETE FROM prefs WHERE key = 'PlayerData'"); },
         121,
         true,
         {"prefs.db.damaged-1"}},
        {"a dropped table", killed, [] { Sql("DROP TABLE prefs"); }, 121, true, {"prefs.db.damaged-1"}},
        // The log's saves are newer than the copy, and are taken over it.
        {"a missing store beside its log", without("prefs.db"), {}, 122, true, {"prefs.db-wal.damaged-1"}},
        {"an unreadable copy", with("prefs.db.backup", Noise(8192)), {}, 122, true, {"prefs.db.backup.damaged-1"}},
        {"a store that is a folder", copyAlone, [] { fs::create_directory(Prefs::File()); }, 121, true, {}, false},
        {"another program's database",
         copyAlone,
         [] { Sql("CREATE TABLE notes (text TEXT)"); },
         121,
         true,
         {"prefs.db.damaged-1"}},
        {"impossible stored values", killed, [&] { Sql(impossible.c_str()); }, 121, true, {"prefs.db.damaged-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        const bool usable = LaunchOn(c.files, c.then);
        EXPECT_EQ(usable, c.usable);
        EXPECT_EQ(GameContext::LevelCurrent(), c.level);
        EXPECT_GE(Player().Data().gold, 0);
        EXPECT_EQ(!Prefs::TakeNotice().empty(), c.told);
        for (const std::string& name : c.kept) EXPECT_TRUE(fs::exists(TempDir() / name)) << name;
        // What was played is what the next copy holds: never less than the copy before.
        Prefs::Close();
        EXPECT_EQ(CopiedLevel(), c.level);
    }
}

}  // namespace
}  // namespace lanehop
