/*
 * Puts the preference store through restarts, kills, damage and a full disk, and checks the file
 * and encoding helpers beside it. Values set through Prefs are written when a frame ends or on an
 * explicit commit, and opening the store again stands in for a restart. The tests then spoil or
 * remove the store, its log, the log's index or its backup copy between two openings, and look at
 * three things: which values come back, what is kept of the damaged files, and what the player is
 * told.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/random.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/store_file.h"
#include "engine/io/wal_check.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

using Storage = EngineTest;

/// While it lives, no file may grow past this size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        // By default this signal kills a process that writes past the limit. Ignored, it lets the
        // write fail with an error, which the code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
        // raise it again in the destructor.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_;
};

TEST_F(Storage, PreferencesKeepTheirKindAcrossARestart) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string binary("a\0'b", 4);
    ASSERT_TRUE(Prefs::Open());
    Prefs::SetInt64("big", 1LL << 60);
    Prefs::SetFloat("volume", 2.f);
    Prefs::SetString("digits", "12");
    Prefs::SetString("binary", binary);
    Prefs::SetInt("gone", 1);
    RunFrames(1);
    // No frame runs after this, so the deletion reaches the file only if opening the store again
    // first saves what is pending.
    Prefs::DeleteKey("gone");

    ASSERT_TRUE(Prefs::Open());
    EXPECT_EQ(Prefs::GetInt64("big"), 1LL << 60);
    EXPECT_EQ(Prefs::GetFloat("volume"), 2.f);
    // A string of digits is not turned into a number: asking for the wrong kind yields the
    // default.
    EXPECT_EQ(Prefs::GetInt("digits", -1), -1);
    EXPECT_EQ(Prefs::GetString("binary"), binary);
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(Storage, AKilledProcessLeavesWholeFramesOnly) {
    // The length follows from the frame number, from 0 to 18,000 bytes, so "m" can be checked
    // against "a" alone. Frame 8, for example, must carry 3,000 characters.
    const auto filler = [](int frame) { return std::string(frame % 7 * 3000, 'x'); };
    int frame = 0;
    // Twenty rounds, and more if need be, until a child has lived long enough to save at least one
    // frame.
    for (int round = 0; round < 20 || frame == 0; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // _exit skips the exit handlers inherited from the test process. The parent then sees
            // a normal exit instead of a signal, and its WIFSIGNALED check fails.
            if (!Prefs::Open()) _exit(1);
            for (;; RunFrames(1)) {
                // The child counts on from the frame the parent last read. "a" is set first and
                // "z" last, so a frame saved in part would leave the two unequal.
                Prefs::SetInt("a", ++frame);
                Prefs::SetString("m", filler(frame));
                Prefs::SetInt("z", frame);
                if (frame % 2 == 0) Prefs::BackUpAtNextCommit();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(Random().Range(0, 30'000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // The store's copy is the one before or the one being written, whole either way. Before any frame was written
        // the store was empty, and so is the copy that closing it here made.
        const bool copied = std::filesystem::exists(Prefs::BackupFile());
        // This has to come before the store is opened below, because closing it again writes a new
        // copy over the one the kill left.
        if (const StoreValues copy =
                copied ? StoreFile(Prefs::BackupFile(), StoreFile::Access::ReadAsIs).Load() : StoreValues();
            copied && (frame > 0 || !copy.empty())) {
            const std::int64_t last = std::get<std::int64_t>(copy.at("a"));
            ASSERT_EQ(std::get<std::int64_t>(copy.at("z")), last);
            ASSERT_EQ(std::get<std::string>(copy.at("m")), filler(static_cast<int>(last)));
            // Here frame is still the value of the previous round, whose Close made a copy, so the
            // copy may be newer than that but not older.
            ASSERT_GE(last, frame);
        }
        ASSERT_TRUE(Prefs::Open());
        ASSERT_GE(Prefs::GetInt("a"), frame);
        frame = Prefs::GetInt("a");
        ASSERT_EQ(Prefs::GetInt("z"), frame);
        ASSERT_EQ(Prefs::GetString("m"), filler(frame));
        Prefs::Close();
    }
    EXPECT_FALSE(Logged("damaged"));
}

TEST_F(Storage, ADamagedStoreIsKeptAndAFreshOneBegun) {
    const std::string rubbish(5000, '?');
    ASSERT_TRUE(Files::Write(Prefs::File(), rubbish));
    EXPECT_TRUE(Prefs::Open());
    EXPECT_TRUE(Logged("The saved game is damaged"));
    // The unreadable file is moved aside byte for byte, not overwritten.
    EXPECT_EQ(Files::Read(TempDir() / "prefs.db.damaged-1"), rubbish);
    // The player is told once, on screen.
    EXPECT_THAT(Prefs::TakeNotice(), testing::HasSubstr("a new game has begun"));
    EXPECT_EQ(Prefs::TakeNotice(), "");
    EXPECT_TRUE(Prefs::Open());
    EXPECT_EQ(Prefs::Notice(), "");
}

TEST_F(Storage, AStoreThatIsGoneComesBackFromItsCopy) {
    ASSERT_TRUE(Prefs::Open());
    Prefs::SetInt("gold", 20);
    // Nothing here asks for a backup, so the copy restored below is the one that closing makes.
    Prefs::Close();
    std::filesystem::remove(Prefs::File());
    EXPECT_TRUE(Prefs::Open());
    EXPECT_EQ(Prefs::GetInt("gold"), 20);
    EXPECT_THAT(Prefs::TakeNotice(), testing::HasSubstr("restored from its last whole copy"));
    // Without the copy as well, a new game begins as on a first launch.
    Prefs::Close();
    for (const auto& file : {Prefs::File(), Prefs::BackupFile()}) std::filesystem::remove(file);
    EXPECT_TRUE(Prefs::Open());
    EXPECT_FALSE(Prefs::HasKey("gold"));
    EXPECT_EQ(Prefs::Notice(), "");
}

/// The store, its log and the log's index as a kill leaves them: "a" at 1 in the store, then saved at 2 and at 3 in
/// the log. The index is also taken as it stood after the first of those saves.
struct LeftBehind {
    std::string log, index, indexAfterFirstSave;
    std::size_t firstSaveBytes = 0;
};

// Leaves the store itself at "a" = 1 with the two later saves only in the returned strings; the
// caller puts the log and index back as it needs them. The file "store" stays in the folder for
// comparison. Checks here are EXPECT, since ASSERT cannot be used in a function that returns a
// value.
LeftBehind LeaveALogBehind(const std::filesystem::path& folder) {
    const std::filesystem::path file = Prefs::File(), log = file.string() + "-wal", index = file.string() + "-shm";
    LeftBehind left;
    EXPECT_TRUE(Prefs::Open());
    Prefs::SetInt("a", 1);
    // Closing folds the log into the store, so 1 is in the main file and the log that follows
    // holds the later saves alone.
    Prefs::Close();
    EXPECT_TRUE(Prefs::Open());
    Prefs::SetInt("a", 2);
    Prefs::Commit();
    left.firstSaveBytes = Files::Read(log)->size();
    left.indexAfterFirstSave = *Files::Read(index);
    Prefs::SetInt("a", 3);
    Prefs::Commit();
    left.log = *Files::Read(log);
    left.index = *Files::Read(index);
    // The store is copied while open, before Close folds the log into it, and put back afterwards.
    // Without this the main file would already hold 3.
    std::filesystem::copy_file(file, folder / "store");
    Prefs::Close();
    std::filesystem::copy_file(folder / "store", file, std::filesystem::copy_options::overwrite_existing);
    return left;
}

TEST_F(Storage, ADamagedLogIsSeenAndKeptBeforeTheLastWholeSaveIsUsed) {
    const auto [log, index, indexAfterFirstSave, firstSaveBytes] = LeaveALogBehind(TempDir());
    // The second save must have lengthened the log, or both offsets below would fall into the same
    // save.
    ASSERT_GT(log.size(), firstSaveBytes);
    const std::size_t lastPage = log.size() - 100, firstSavesPage = firstSaveBytes - 100;
    const auto damaged = [&](std::size_t at) { return std::string(log).replace(at, 4, "????"); };
    std::string noise(log.size(), '\0');
    for (char& c : noise) c = static_cast<char>(Random().Range(0, 256));
    // The index tells an unfinished save from a spoilt one. A bad last page counts as damage when
    // the index has counted that save, but looks like a write cut short when the index stops at
    // the first save or is empty. A bad page in the first save is damage even without an index,
    // because a later save follows it.
    const struct {
        std::string log, index;
        bool damaged;
    } cases[] = {{log, index, false},
                 {log, "", false},
                 {log.substr(0, log.size() - 1), index.substr(0, 10), false},
                 {"", index, false},
                 {damaged(0), index, true},
                 {damaged(0), "", true},  // its frames still check, one after the other
                 {damaged(20), "", true},
                 {log.substr(0, 20), "", true},
                 // A file that was never a log of this store loses nothing, unless the index counted saves in one.
                 {noise, "", false},
                 {noise, index, true},
                 // A saved page gone bad.
                 {damaged(lastPage), index, true},
                 {damaged(firstSavesPage), indexAfterFirstSave, true},
                 {damaged(firstSavesPage), "", true},
                 // The last save's page, as a kill leaves it when it falls between a frame's header and its page.
                 {damaged(lastPage), indexAfterFirstSave, false},
                 {damaged(lastPage), "", false}};
    // The loop variable is a reference into the array, so the subtraction prints the number of the
    // failing case.
    for (const auto& c : cases) EXPECT_EQ(IsWalDamaged(c.log, c.index), c.damaged) << &c - cases;

    ASSERT_TRUE(Files::Write(Prefs::File().string() + "-shm", index));
    ASSERT_TRUE(Files::Write(Prefs::File().string() + "-wal", damaged(lastPage)));
    EXPECT_TRUE(Prefs::Open());
    EXPECT_TRUE(Logged("The latest saves are damaged"));
    EXPECT_THAT(Prefs::Notice(), testing::HasSubstr("your last whole save"));
    // 2 is the last save that is still whole: 3 was on the spoilt page, and the store without its
    // log would give 1.
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    EXPECT_TRUE(Files::Read(TempDir() / "prefs.db.damaged-1-wal") == damaged(lastPage));
    // The store was set aside before any of the log went into it. Comparing inside EXPECT_TRUE
    // keeps a failure from printing whole binary files.
    EXPECT_TRUE(Files::Read(TempDir() / "prefs.db.damaged-1") == Files::Read(TempDir() / "store"));
}

TEST_F(Storage, AnUnusableFolderStillLetsTheGameRun) {
    // A directory under the store's own name makes it impossible to open a file there.
    std::filesystem::create_directory(Prefs::File());
    Log::SetEnabled(false);  // as in play: the player hears of it all the same
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Prefs::Open());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Progress will not be saved"));
    EXPECT_THAT(Prefs::Notice(), testing::HasSubstr("will not be kept"));
    Log::SetEnabled(true);
    Prefs::SetInt("gold", 5);
    RunFrames(1);
    // The value lives in memory, and the frame's attempt to save does not discard it.
    EXPECT_EQ(Prefs::GetInt("gold"), 5);
}

TEST_F(Storage, AFullDiskDestroysNothingAndSavingResumes) {
    const std::string large(1 << 20, 'x');
    ASSERT_TRUE(Prefs::Open());
    ASSERT_TRUE(Files::Write(TempDir() / "sub/file", "old"));
    {
        const FullDisk full(100'000);
        // A mebibyte cannot fit under the limit of 100,000 bytes. The old content checked below
        // shows that a failed write leaves the earlier file in place.
        EXPECT_FALSE(Files::Write(TempDir() / "sub/file", large));
        Prefs::SetString("large", large);
        EXPECT_FALSE(Prefs::Commit());
        EXPECT_THAT(Prefs::Notice(), testing::HasSubstr("cannot be saved at the moment"));
    }
    EXPECT_TRUE(Logged("Cannot save progress"));
    EXPECT_EQ(Files::Read(TempDir() / "sub/file"), "old");
    // Saving resumes, and the player need not be told of what has passed.
    EXPECT_TRUE(Prefs::Commit());
    EXPECT_EQ(Prefs::Notice(), "");
    {
        const FullDisk full(100'000);
        Prefs::SetString("larger", large + large);
        EXPECT_FALSE(Prefs::Commit());
        EXPECT_THAT(Prefs::TakeNotice(), testing::HasSubstr("cannot be saved at the moment"));
        EXPECT_FALSE(Prefs::Commit());
        EXPECT_EQ(Prefs::Notice(), "");  // told once
    }
    // "larger" failed both commits, so it can only be read back if this opening, with the limit
    // lifted, saves pending values first.
    ASSERT_TRUE(Prefs::Open());
    EXPECT_EQ(Prefs::GetString("large"), large);
    EXPECT_EQ(Prefs::GetString("larger"), large + large);
}

TEST(Encoding, Base64MatchesTheStandardAndRefusesRubbish) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFF\xFEo", "//5v"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        // A line break at the end is tolerated.
        EXPECT_EQ(Base64::Decode(text + "\r\n"), bytes);
    }
    // In turn: padding left out, too much padding, a character after the padding, and one outside
    // the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=v", "Z*8="}) EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(Encoding, GzipIsRepeatableAndBounded) {
    const std::string bytes(100'000, 'x');
    const std::string packed = Gzip::Compress(bytes);
    // The last four of these bytes are gzip's time stamp. Held at zero, it lets equal input give
    // equal output at any time.
    EXPECT_EQ(packed.substr(0, 8), std::string("\x1F\x8B\x08\0\0\0\0\0", 8));
    EXPECT_EQ(Gzip::Decompress(packed), bytes);
    // Output one byte over the limit is refused as a whole rather than cut to fit.
    EXPECT_FALSE(Gzip::Decompress(packed, bytes.size() - 1));
    EXPECT_FALSE(Gzip::Decompress(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(Gzip::Decompress(""));
}

}  // namespace
}  // namespace lanehop
