/*
 * Checks where a level's text comes from and what a server message may store. A level is looked up
 * in the downloaded A/B set, then in the ordinary downloaded set, then among the built-in files,
 * and a bad file passes the search on to the next. The fixture points the built-in and data
 * folders into a temporary directory and marks each level by the x of its one vehicle, so a test
 * can tell which source answered. Messages go in through OnData; the outcome is read from the
 * level text, the files on disk and the versions that a fresh CSCheckAllLevels reports.
 */
#include "core/board_test.h"
#include "core/level/data_budget.h"
#include "core/level/level_messages.h"
#include "core/level/load_level_extensions.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/prefs.h"
#include "player/config/game_context.h"

namespace lanehop {
namespace {

namespace Levels = LoadLevelExtensions;

class LevelLookup : public BoardTest {
protected:
    // The root is a global, so the old value is kept here and put back by the destructor;
    // otherwise later tests in the same process would look for built-in levels in this folder.
    LevelLookup() : builtIn_(std::exchange(Levels::LocalLevelRoot(), TempDir() / "levels")) {
        Paths::SetData(TempDir() / "data");
    }
    ~LevelLookup() override { Levels::LocalLevelRoot() = builtIn_; }

    /// A level that can be told from the others by the x of its car.
    static std::string Marked(int mark) { return fmt::format(R"({{"lsEntity":{{"bus":["1_{}_0_90_4_0"]}}}})", mark); }
    // The number also decides the form: level 200 is compressed, while level 5 stays plain text.
    static std::string Stored(int level, int mark) { return *Levels::Compress(std::to_string(level), Marked(mark)); }

    static void AddBuiltIn(int level) {
        ASSERT_TRUE(Files::Write(Levels::LocalLevelPath("Original", std::to_string(level)), Stored(level, level)));
    }
    static void Download(int version, std::vector<LevelItem> items) {
        SCUpdateAllLevels message;
        message.last_version = version;
        message.levels_data = std::move(items);
        message.OnData();
    }
    // One value serves as both the set's name and its checksum, so md5_text_levels later tells
    // which set was last accepted.
    static void DownloadAbSet(std::string value, std::vector<LevelItem> items) {
        SCUpdateAllLevels message;
        message.ab_levels_value = message.md5_text_levels = value;
        message.delete_all_old_txts = true;
        message.ab_levels_data = std::move(items);
        message.OnData();
    }

private:
    std::filesystem::path builtIn_;
};

TEST_F(LevelLookup, LevelsAreStoredCompressedFrom131On) {
    const std::string text = Marked(1);
    for (const char* name : {"130", "level 57", "test"}) EXPECT_EQ(Levels::Compress(name, text), text);
    // The number is found inside a longer name, and one too large for an int still counts as past
    // 130.
    for (const char* name : {"131", "Level 200.txt", "99999999999999"}) {
        const std::string stored = Levels::Compress(name, text).value();
        EXPECT_THAT(stored, testing::StartsWith("H4sIAAAAAAA"));
        // Text that is already compressed passes through unchanged, so compressing twice does no
        // harm.
        EXPECT_EQ(Levels::Compress(name, stored), stored);
        EXPECT_EQ(Levels::Decompress(name, stored), text);
        EXPECT_EQ(Levels::Decompress(name, text), "");
    }
}

TEST_F(LevelLookup, TheBestSourceWinsUnlessItsFileIsBad) {
    // The downloaded A/B set is used because its value equals this one.
    ChangeConfig([](RemoteConfigData& config) { config.ab_testing_level = "b2"; });
    AddBuiltIn(200);
    Download(325, {{200, Stored(200, 1)}});
    DownloadAbSet("b2", {{200, Stored(200, 2)}});
    EXPECT_EQ(Levels::GetTextLevel(200), Marked(2));

    DownloadAbSet("b2", {{200, "not Base64 at all"}});
    EXPECT_EQ(Levels::GetTextLevel(200), Marked(1));

    // This file unpacks well, but the level inside has a vehicle of weight 5, which the parser
    // refuses. The lookup therefore checks the level itself and not just its packing.
    Download(326, {{200, *Levels::Compress("200", R"({"lsEntity":{"bus":["1_0_0_90_5_0"]}})")}});
    EXPECT_EQ(Levels::GetTextLevel(200), Marked(200));
    // The cache keeps the stored, compressed form and not the text that was returned.
    EXPECT_EQ(Levels::levelTextCache(), Stored(200, 200));
}

TEST_F(LevelLookup, ALoopLevelIsAsHardAsItsNumberAndStaysForRetries) {
    EXPECT_FALSE(Levels::GetTextLevel(1001));
    // Each built-in level is marked with its own number, so the x read below is the number of the
    // level that was really chosen.
    for (int level = 400; level < 700; ++level) AddBuiltIn(level);

    for (int level = 1001; level <= 1030; ++level) {
        const std::string text = Levels::GetTextLevel(level).value();
        EXPECT_EQ(Levels::GetTextLevel(level), text);
        const int loop = Data_Level::Parse(text, "loop")->Records<Data_Bus>(Data_Level::BUS).at(0).x;
        EXPECT_EQ(Prefs::GetString("LoopLevel"), fmt::format("{}_{}", level, loop));
        // Level 1005 must play a multiple of 5 and level 1010 a multiple of 10, while 1001 may
        // play any.
        for (int step : {5, 10}) EXPECT_TRUE(level % step != 0 || loop % step == 0) << level << " plays " << loop;
    }
}

TEST_F(LevelLookup, ASetCountsAsDownloadedOnlyWhenItIsNewAndWhole) {
    Download(330, {{5, Marked(1)}});
    // An older version than the one held is ignored, so the first text remains.
    Download(329, {{5, Marked(2)}});
    EXPECT_EQ(Levels::GetTextLevel(5), Marked(1));

    // A folder with something in it occupies the path of level 6's file, so that file cannot be
    // written.
    std::filesystem::create_directories(Levels::ServerLevelPath(6) / "in the way");
    Download(331, {{6, Marked(3)}, {7, Marked(4)}});
    // Level 7 is stored and playable although the set is incomplete, but the version stays at 330.
    EXPECT_EQ(Levels::GetTextLevel(7), Marked(4));
    EXPECT_EQ(CSCheckAllLevels().last_version, 330);
}

TEST_F(LevelLookup, AnAbValueCannotReachBeyondItsOwnFolder) {
    Download(330, {{5, Marked(1)}});
    // The value becomes a folder name, so one that would lead out of its parent is refused and its
    // checksum is not recorded.
    DownloadAbSet("/../escaped", {{5, Marked(2)}});
    EXPECT_FALSE(std::filesystem::exists(Paths::Data() / "escaped"));
    EXPECT_EQ(CSCheckAllLevels().md5_text_levels, "");

    DownloadAbSet("", {{6, Marked(3)}});
    // The message asked for old files to be deleted, and the ordinary set must survive that.
    EXPECT_EQ(Levels::GetTextLevel(5), Marked(1));
}

TEST_F(LevelLookup, NoMessageCanFillTheDiskWithLevels) {
    // Despite its name this yields the number of stored files: it is 1 below when level 9999 is
    // the only one.
    const auto files = [] { return Levels::GetMaxLevelsFromServer(); };
    std::vector<LevelItem> flood;
    // One level more than a set may hold refuses the whole set, so nothing is stored.
    for (int level = 1; level <= 2001; ++level) flood.push_back({level, Marked(level)});
    Download(330, flood);
    EXPECT_EQ(files(), 0);
    EXPECT_EQ(CSCheckAllLevels().last_version, 0);

    // Here single levels are skipped instead: three numbers outside 1 to 9999 and one text a byte
    // over 1 MiB. Only 9999 is kept.
    Download(
        331,
        {{0, Marked(1)}, {10000, Marked(2)}, {-3, Marked(3)}, {8, std::string((1 << 20) + 1, 'x')}, {9999, Marked(4)}});
    EXPECT_EQ(files(), 1);
    EXPECT_TRUE(std::filesystem::exists(Levels::ServerLevelPath(9999)));
    EXPECT_EQ(CSCheckAllLevels().last_version, 0) << "a set with skipped levels is not whole";
}

TEST_F(LevelLookup, EverySetAndThePictureAskedForShareOneBudgetAndWhatWasKeptStands) {
    const auto setOf = [](int levels) {
        std::vector<LevelItem> set;
        // Each text is exactly 1 MiB, the largest a single level may be, so the number of levels
        // is the size of the set in MiB.
        for (int level = 1; level <= levels; ++level) set.push_back({level, std::string(1 << 20, 'x')});
        return set;
    };
    const auto abFile = [](std::string_view value, int level) {
        return *Levels::ServerLevelFolder(value) / Levels::ServerLevelFileName(level);
    };
    Download(330, {{5, Marked(1)}});
    // The first set of 25 MiB fits; a second would make 50, so it and the later ones are turned
    // away whole.
    for (int set = 0; set < 12; ++set) DownloadAbSet(fmt::format("set{}", set), setOf(25));
    EXPECT_TRUE(std::filesystem::exists(abFile("set0", 25)));
    EXPECT_FALSE(std::filesystem::exists(abFile("set1", 1)));
    EXPECT_EQ(CSCheckAllLevels().md5_text_levels, "set0");

    DownloadAbSet("set0", setOf(33));
    EXPECT_TRUE(std::filesystem::exists(abFile("set0", 25))) << "a set past the budget leaves the one it would replace";
    EXPECT_FALSE(std::filesystem::exists(abFile("set0", 26)));
    // 8 MiB would fit alone but not beside the 25 already held, so version 330 and its level 5
    // stay.
    Download(331, setOf(8));
    EXPECT_EQ(CSCheckAllLevels().last_version, 330);
    EXPECT_EQ(Levels::GetTextLevel(5), Marked(1));

    SCGetLevelPreview preview;
    // The preview draws on the same budget: another 8 MiB is too much, and the cache stays empty.
    preview.level_data = std::string(8 << 20, 'x');
    preview.OnData();
    EXPECT_EQ(GameContext::levelDataCache(), "");
    EXPECT_LE(DataBudget::Held(), DataBudget::kTotalBytes);

    // Replacing 25 MiB with 30 adds only 5. Counted on top of the old set it would be 55 and be
    // refused.
    DownloadAbSet("set0", setOf(30));
    EXPECT_TRUE(std::filesystem::exists(abFile("set0", 30))) << "a set in place of another counts only the difference";
    preview.level_data = Marked(2);
    preview.OnData();
    EXPECT_EQ(GameContext::levelDataCache(), Marked(2));
}

TEST_F(LevelLookup, TheCurrentLevelIsOpenedOrElseHome) {
    Scenes::Register(SceneNames::kHome, [] {});
    // No source has the current level yet, so this leads home. The wait also covers the end of
    // loading, so that the next change of scene starts from rest.
    Levels::GetNextLevelAndChangeScene();
    EXPECT_TRUE(RunUntil([] { return Scenes::IsLoaded(SceneNames::kHome) && !LoadSceneManager::IsLoading(); }));

    Download(330, {{GameContext::LevelCurrent(), Marked(1500)}});
    Levels::GetNextLevelAndChangeScene();
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() != nullptr; }));
    EXPECT_EQ(Vehicle(0).Data.x, 1500);
    // The board has taken the level by now, and the cache no longer holds it.
    EXPECT_FALSE(Data_Level::Cache());
}

}  // namespace
}  // namespace lanehop
