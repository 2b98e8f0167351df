// A level-6, 20-gold save damaged in each of the ways that saves are found damaged, and what the next launch makes of
// it: the player is told once, the damaged file is kept, and the record comes back wherever its bytes survived.
#include "engine/base/random.h"
#include "engine/io/files.h"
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

}  // namespace
}  // namespace lanehop
