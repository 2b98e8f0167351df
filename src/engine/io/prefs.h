// The preference store: small values under text keys, kept between runs. Reads and writes touch only memory; the
// frame loop commits each frame's writes as one transaction, so a crash never leaves half a frame. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanehop::Prefs {

// A key that is absent, or holds another kind of value, gives the fallback. The two integer sizes are one kind.
int GetInt(std::string_view key, int fallback = 0);
std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetInt64(std::string_view key, std::int64_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// Sorted.
std::vector<std::string> Keys();

/// Closes the store and loads the one in the data folder; until then, values live in memory only. A damaged file is
/// kept aside, and the store begins again from its whole copy (BackupFile) and from whatever can still be read of the
/// damaged file that is newer; from nothing only where neither holds anything. False, with the reason logged, when
/// nothing can be saved there: play can go on.
bool Open();
/// What the player should be told about the saves, once: a damaged store set aside or a folder that cannot be written
/// at the last Open, or saves failing since. Empty when all is well, and after it has been taken.
const std::string& Notice();
std::string TakeNotice();
/// For damage found in a value, such as a record whose text no longer reads: the file is kept aside as it was found,
/// once for each Open, and the player is told of it as of a damaged store, unless other trouble with the saves is to
/// be told already.
void ReportDamage(std::string notice);

/// The file that Open uses.
std::filesystem::path File();
/// Its whole copy beside it, for Open to fall back on. Close refreshes it, and so does the commit after a won level.
/// Each refresh is checked and renamed into place: a kill while it is written leaves the copy before whole.
std::filesystem::path BackupFile();
/// Commits, refreshes the whole copy, and goes back to an empty store in memory.
void Close();

/// Writes what has changed. The frame loop calls it; game code need not. After a failure, which is logged, the
/// changes stay pending and the next call tries again.
bool Commit();
/// While one lives, Commit writes nothing and reports success: what changes meanwhile waits for the first Commit after
/// the last is gone, and is written in that one transaction. For steps that must be saved together or not at all, such
/// as a grant and the mark that it was granted, when code they call may commit on its own.
class CommitHold {
public:
    CommitHold();
    ~CommitHold();
    CommitHold(const CommitHold&) = delete;
    CommitHold& operator=(const CommitHold&) = delete;
};

/// Called after each commit that wrote, before the copy is refreshed: for a tool that lets kills from outside fall
/// between a frame's commits. Empty for none.
void SetAfterCommit(std::function<void()> listener);

/// Has the next Commit also refresh the whole copy, once what has changed is written: as after a won level.
void BackUpAtNextCommit();
/// The key's text in the whole copy, for a record that no longer reads; nothing where the copy holds no text there.
std::optional<std::string> BackedUpString(std::string_view key);

}  // namespace lanehop::Prefs
