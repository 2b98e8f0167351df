// The list of level-data versions and their folders. "Original" is the game's own levels: it is always offered, and
// it is never renamed or deleted from the editor.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanehop::LevelVersions {

inline constexpr std::size_t kMostVersions = 100;

/// The list file, checked where it enters: a JSON array of at most kMostVersions strings, each at most
/// EditorFiles::kLongestName bytes. A missing file is an empty list; anything else is logged and gives nothing.
std::optional<std::vector<std::string>> Read();
/// Read, but first writes an empty list when there is no file.
std::optional<std::vector<std::string>> ReadOrCreate();
/// As a JSON array without indentation.
bool Write(const std::vector<std::string>& versions);

/// What the version dropdown offers: "Original", then the listed versions that can name a folder, in list order.
std::vector<std::string> Options();

/// Appends the name, also an empty or repeated one. False when the list cannot be read or written.
bool Create(std::string_view name);
/// Renames the list entry and the version's two folders. Nothing happens for a name that is not listed, for one that
/// cannot name a folder, for a new name whose folders exist already, and for "Original".
bool Rename(std::string_view currentName, std::string_view newName);
/// Takes the first entry of that name off the list and deletes the version's two folders with all their files.
/// Nothing happens for a name that is not listed, for one that cannot name a folder, and for "Original".
bool Delete(std::string_view name);

}  // namespace lanehop::LevelVersions
