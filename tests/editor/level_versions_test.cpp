/*
 * Checks the editor's named level versions against the files behind them: a JSON list of names, a
 * folder of levels per version, and a matching folder under "Level Groups" for the trees. Create
 * adds to the list, Rename and Delete act on the list and the folders together, and Options gives
 * the names that the dropdown offers. The tests compare both sides after a call, because list and
 * folders must not drift apart, and a refused call must leave both as they were.
 */
#include "editor/level_versions.h"

#include <gmock/gmock.h>

#include "core/level/load_level_extensions.h"
#include "editor/editor_files.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class LevelVersionsTest : public EngineTest {
protected:
    // The root is swapped before Put runs, since Put writes below whatever root is set. Every test
    // thus starts with one built-in level and no version list.
    LevelVersionsTest() : before_(std::exchange(LoadLevelExtensions::LocalLevelRoot(), TempDir() / "levels")) {
        Put("Original/level 1.txt", "{}");
    }
    ~LevelVersionsTest() override { LoadLevelExtensions::LocalLevelRoot() = before_; }

    static void Put(const fs::path& file, std::string_view text) {
        ASSERT_TRUE(EditorFiles::WriteReplacing(LoadLevelExtensions::LocalLevelRoot() / file, text));
    }
    static bool Has(const fs::path& file) { return fs::exists(LoadLevelExtensions::LocalLevelRoot() / file); }
    // Reads the raw text, so the tests see the stored entries even where Options leaves some out
    // or the list cannot be read.
    static std::string ListFile() { return Files::Read(EditorFiles::VersionListPath()).value_or("(none)"); }

private:
    fs::path before_;
};

TEST(EditorFiles, ANameTypedInTheEditorNamesOneFileOrFolderInsideItsOwn) {
    // The names are limited in length, and 65 characters are already too many. The "nul\0" case
    // below is given its length of 4, because a plain literal would end at the null byte and test
    // just "nul".
    const std::string tooLong(65, 'a');
    const struct {
        std::string_view name;
        bool fits;
    } cases[] = {{"Spring", true},
                 {"12b3", true},
                 {"hard 2", true},
                 {"", false},
                 {".", false},
                 {"..", false},
                 {"../x", false},
                 {"a/b", false},
                 {"a\\b", false},
                 {"tab\there", false},
                 {std::string_view("nul\0", 4), false},
                 {tooLong, false}};
    for (const auto& c : cases) EXPECT_EQ(EditorFiles::IsFolderName(c.name), c.fits) << c.name;
}

TEST_F(LevelVersionsTest, TheListIsMadeOnFirstUseAndTakesEveryNameAsItComes) {
    // No list has been written yet, and "Original" is still offered, so it does not depend on an
    // entry.
    EXPECT_THAT(LevelVersions::Options(), ElementsAre("Original"));
    EXPECT_TRUE(LevelVersions::Create("Spring"));
    EXPECT_TRUE(LevelVersions::Create("Spring"));
    // Create does not judge the name: the repeated and the empty one both go into the list, and
    // the empty one is left out only when Options reads it.
    EXPECT_TRUE(LevelVersions::Create(""));
    EXPECT_EQ(ListFile(), R"(["Spring","Spring",""])");
    // The dropdown offers the game's own levels first, and no name that could not be a folder.
    EXPECT_THAT(LevelVersions::Options(), ElementsAre("Original", "Spring", "Spring"));
}

TEST_F(LevelVersionsTest, AListThatIsNoListOfNamesIsRefusedWhole) {
    // In turn: not an array, an array with a number in it, an array that never closes, and a name
    // of 65 characters. One bad entry spoils the whole list, so even the good "a" is not offered.
    const std::string texts[] = {"{}", R"(["a",3])", "[\"a\"", "[\"" + std::string(65, 'x') + "\"]"};
    for (const std::string& text : texts) {
        Put(EditorFiles::kVersionList, text);
        EXPECT_FALSE(LevelVersions::Read()) << text;
        EXPECT_THAT(LevelVersions::Options(), ElementsAre("Original")) << text;
        EXPECT_FALSE(LevelVersions::Create("Spring")) << text;
        EXPECT_EQ(ListFile(), text) << "what could not be read is not written over";
    }
}

TEST_F(LevelVersionsTest, RenamingMovesTheVersionsLevelsAndTreesAlong) {
    ASSERT_TRUE(LevelVersions::Create("Spring"));
    Put("Spring/level 4.txt", "{}");
    Put("Level Groups/Spring/level 4.txt", "{}");
    // A file beside the folder that carries its name; it must not stay behind under the old name.
    Put("Spring.meta", "");

    EXPECT_TRUE(LevelVersions::Rename("Spring", "Summer"));
    EXPECT_EQ(ListFile(), R"(["Summer"])");
    EXPECT_TRUE(Has("Summer/level 4.txt"));
    EXPECT_TRUE(Has("Level Groups/Summer/level 4.txt"));
    EXPECT_FALSE(Has("Spring"));
    EXPECT_FALSE(Has("Spring.meta"));
}

TEST_F(LevelVersionsTest, NothingOutsideTheListedVersionsIsRenamedOrDeleted) {
    // A listed version named as the files beside the versions would take them along: every version's trees.
    for (const char* name : {"Spring", "Original", "Level Groups", "DataVersion.json"})
        ASSERT_TRUE(LevelVersions::Create(name));
    Put("Spring/level 4.txt", "{}");
    // Autumn has a folder but no entry in the list, so it serves both as a version that may not be
    // touched and as a target that is already taken.
    Put("Autumn/level 4.txt", "{}");
    Put("Level Groups/Original/level 1.txt", "{}");
    // Each pair breaks one rule: Autumn is not listed, Original is the game's own, "../Spring" is
    // no folder name, and Autumn as a target exists already. The remaining pairs use the names
    // kept for the trees and the list, as source or as target.
    const struct {
        std::string_view from, to;
    } renames[] = {{"Autumn", "Winter"},      {"Original", "Old"},       {"Spring", "../Spring"},
                   {"Spring", "Autumn"},      {"Level Groups", "Trees"}, {"DataVersion.json", "List"},
                   {"Spring", "Level Groups"}};
    for (const auto& c : renames) EXPECT_FALSE(LevelVersions::Rename(c.from, c.to)) << c.from << " to " << c.to;
    for (std::string_view name : {"Autumn", "Original", "..", "", "Level Groups", "DataVersion.json"})
        EXPECT_FALSE(LevelVersions::Delete(name)) << name;
    // The list still has its four entries in their order, so no refused call changed it halfway.
    EXPECT_EQ(ListFile(), R"(["Spring","Original","Level Groups","DataVersion.json"])");
    // The two reserved names stay in the list but are not offered, and Original appears once
    // although it is listed too.
    EXPECT_THAT(LevelVersions::Options(), ElementsAre("Original", "Spring"));
    EXPECT_TRUE(Has("Level Groups/Original/level 1.txt"));
    EXPECT_TRUE(Has("Original/level 1.txt"));
    EXPECT_TRUE(Has("Autumn/level 4.txt"));
    EXPECT_TRUE(Has("Spring/level 4.txt"));
}

TEST_F(LevelVersionsTest, DeletingTakesTheFirstEntryAndTheVersionsFolders) {
    ASSERT_TRUE(LevelVersions::Create("Spring"));
    ASSERT_TRUE(LevelVersions::Create("Spring"));
    Put("Spring/level 4.txt", "{}");
    Put("Level Groups/Spring/level 4.txt", "{}");
    EXPECT_TRUE(LevelVersions::Delete("Spring"));
    // One call removes one entry but the whole folder, so the second "Spring" stays listed with no
    // files behind it.
    EXPECT_EQ(ListFile(), R"(["Spring"])");
    EXPECT_FALSE(Has("Spring"));
    EXPECT_FALSE(Has("Level Groups/Spring"));
    EXPECT_TRUE(Has("Original/level 1.txt"));
}

}  // namespace
}  // namespace lanehop
