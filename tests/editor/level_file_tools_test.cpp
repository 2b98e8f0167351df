/*
 * Runs the folder compression over small level trees on disk and compares the reported counts with
 * what the files then hold. Put writes a file below the test's own "levels" folder, CompressFolder
 * walks that folder, and Text reads the result back. The cases cover the number from which levels
 * are compressed, a repeated run, links and a missing folder.
 */
#include "editor/tools/level_file_tools.h"

#include <gtest/gtest.h>

#include "core/level/load_level_extensions.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

namespace fs = std::filesystem;

class LevelFileTools : public EngineTest {
protected:
    fs::path Put(const fs::path& name, std::string_view text) {
        const fs::path file = TempDir() / "levels" / name;
        EXPECT_TRUE(Files::Write(file, text));
        return file;
    }
    // The fallback text lets a missing file fail the comparison with a readable message.
    static std::string Text(const fs::path& file) { return Files::Read(file).value_or("(missing)"); }
};

constexpr std::string_view kLevel = R"({"lsEntity":{"bus":["1_0_0_90_4_0"]}})";

// Level 131 on is stored compressed, whatever the folder; level 130 and other files stay as they are.
TEST_F(LevelFileTools, CompressesFromLevel131AndOnlyOnce) {
    const fs::path plain = Put("Original/level 130.txt", kLevel);
    const fs::path first = Put("Original/level 131.txt", kLevel);
    const fs::path deep = Put("v2/old/level 4000.txt", kLevel);
    const fs::path other = Put("Original/notes 900.txt", kLevel);
    const fs::path json = Put("Original/level 900.json", kLevel);

    const TreeNodeTransporter::Outcome outcome = TreeNodeTransporter::CompressFolder(TempDir() / "levels");
    // Levels 131 and 4000 are compressed, the second from two folders down. Level 130 is the one
    // kept; the notes and the .json file are not levels by name and appear in none of the counts.
    EXPECT_EQ(outcome.compressed, 2);
    EXPECT_EQ(outcome.kept, 1);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_EQ(Text(plain), kLevel);
    EXPECT_EQ(Text(other), kLevel);
    EXPECT_EQ(Text(json), kLevel);
    // The prefix shows that the file now has its stored form, and the round trip through
    // Decompress shows that the text survived.
    EXPECT_TRUE(Text(first).starts_with("H4sI")) << Text(first);
    EXPECT_EQ(LoadLevelExtensions::Decompress("level 131", Text(first)), kLevel);
    EXPECT_EQ(LoadLevelExtensions::Decompress("level 4000", Text(deep)), kLevel);

    // A second run finds everything stored already.
    const std::string once = Text(first);
    const TreeNodeTransporter::Outcome again = TreeNodeTransporter::CompressFolder(TempDir() / "levels");
    EXPECT_EQ(again.compressed, 0);
    // Level 130 as before, plus the two files that the first run compressed.
    EXPECT_EQ(again.kept, 3);
    EXPECT_EQ(Text(first), once);
}

// A link could lead out of the folder: it is neither followed nor written through.
TEST_F(LevelFileTools, LeavesLinksAndMissingFoldersAlone) {
    const fs::path outside = TempDir() / "outside" / "level 500.txt";
    ASSERT_TRUE(Files::Write(outside, kLevel));
    fs::create_directories(TempDir() / "levels");
    fs::create_symlink(outside, TempDir() / "levels" / "level 500.txt");
    // Gives the outside file a second way in: through a linked folder as well as through the
    // linked file above.
    fs::create_directory_symlink(TempDir() / "outside", TempDir() / "levels" / "elsewhere");

    EXPECT_EQ(TreeNodeTransporter::CompressFolder(TempDir() / "levels").compressed, 0);
    EXPECT_EQ(Text(outside), kLevel);

    // A missing folder counts as one failure, so it cannot be mistaken for a folder with nothing
    // to do.
    EXPECT_EQ(TreeNodeTransporter::CompressFolder(TempDir() / "none").failed, 1);
}

}  // namespace
}  // namespace lanehop
