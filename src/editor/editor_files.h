// Where the level editor keeps its files. The levels of every version, their group trees and the version list lie
// in the folder of level versions (LoadLevelExtensions::LocalLevelRoot, the repository's assets/levels unless the
// editor is given another); the levels it saves lie in its own data folder.
//
//     levels/Original/level 12.txt             a version's levels, in their stored form
//     levels/Level Groups/Original/level 12.txt  the group tree of that level, in the same form
//     levels/DataVersion.json                  ["Spring","Hard"]: the versions beside Original
//     <editor data>/Level Editor/level_12.txt  a level saved by the editor, plain JSON
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/level/data_level.h"

namespace lanehop::EditorFiles {

inline constexpr char kEditedFolder[] = "Level Editor";
inline constexpr char kGroupFolder[] = "Level Groups";
inline constexpr char kVersionList[] = "DataVersion.json";
/// Longer names are no level's and no version's.
inline constexpr std::size_t kLongestName = 64;
/// Files larger than this are nobody's level, tree or list, and are not read.
inline constexpr std::uintmax_t kLargestFile = 4 << 20;

/// Whether a typed name can name one folder directly inside its parent: not empty, not "." or "..", no separator
/// or control character, and not too long.
bool IsFolderName(std::string_view name);
/// The same test for a level's name, which goes into file names.
bool IsLevelName(std::string_view name);

/// The editor's folder of saved levels.
std::filesystem::path EditedLevelFolder();
std::filesystem::path EditedLevelPath(std::string_view levelName);

std::filesystem::path GroupRoot();
/// Of a version's group trees.
std::filesystem::path GroupFolderPath(std::string_view version);
std::filesystem::path GroupPath(std::string_view version, std::string_view levelName);
std::filesystem::path VersionListPath();

/// A file's text; nothing when it is missing, unreadable or too large for its kind.
std::optional<std::string> ReadCapped(const std::filesystem::path& file);
/// The readable text of a level the editor saved. The editor writes them plain; one written in the stored form is read
/// as well. Nothing, with a line in the log, when neither reads.
std::optional<Data_Level> ReadEditedLevel(std::string_view levelName, const std::string& stored,
                                          const std::filesystem::path& file);
/// Makes the folders on the way and replaces the file. False, with a line in the log, when that fails.
bool WriteReplacing(const std::filesystem::path& file, std::string_view text);

}  // namespace lanehop::EditorFiles
