/*
 * Keeps the list of level versions in a JSON file, along with the folders of levels and group
 * trees that belong to each version. Every change reads the list afresh, checks it, writes it back
 * and only then touches folders, so a failed write leaves the folders as they were. No list is
 * held in memory between calls. The built-in version is offered first among the options but can be
 * neither renamed nor deleted.
 */
#include "editor/level_versions.h"

#include <filesystem>
#include <system_error>

#include "core/level/load_level_extensions.h"
#include "editor/editor_files.h"
#include "engine/base/log.h"
#include "engine/io/json.h"

namespace lanehop::LevelVersions {
namespace {

namespace fs = std::filesystem;
using LoadLevelExtensions::kBuiltInVersion;

/// Not the game's own levels, and none of the files that lie beside the versions: a version named "Level Groups" would
/// have its levels' folder where every version's trees are.
bool MayChange(std::string_view name) {
    return EditorFiles::IsFolderName(name) && name != kBuiltInVersion && name != EditorFiles::kGroupFolder &&
           name != EditorFiles::kVersionList;
}

/// The folder, and the engine's companion file of the same name plus ".meta", which goes with it.
void MoveFolder(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::is_directory(from, error)) return;
    // A rename does not create missing parent folders. The error of this call is overwritten by
    // the rename, which fails in its turn if the parent is not there.
    fs::create_directories(to.parent_path(), error);
    fs::rename(from, to, error);
    if (error) return Log::Error("[Editor] Cannot move {} to {}: {}", from.string(), to.string(), error.message());
    fs::remove(fs::path(from.string() + ".meta"), error);
}

void DeleteFolder(const fs::path& folder) {
    std::error_code error;
    // A folder that does not exist counts as removed, without an error.
    fs::remove_all(folder, error);
    if (error) Log::Error("[Editor] Cannot delete {}: {}", folder.string(), error.message());
    fs::remove(fs::path(folder.string() + ".meta"), error);
}

}  // namespace

// A missing file gives an empty list, while one that cannot be read or is refused gives nullopt.
// Callers that write must keep the two apart, or they would replace an unreadable list with a
// nearly empty one.
std::optional<std::vector<std::string>> Read() {
    const fs::path file = EditorFiles::VersionListPath();
    std::error_code error;
    if (!fs::exists(file, error)) return std::vector<std::string>();
    const std::optional<std::string> text = EditorFiles::ReadCapped(file);
    if (!text) return std::nullopt;
    try {
        const Json list = Json::Parse(*text, {.depth = 2});
        // The checks throw the parser's own error type, so bad syntax and bad content end in the
        // same catch and refuse the list as a whole.
        if (!list.IsArray()) throw JsonError("it is not an array");
        if (list.Items().size() > kMostVersions) throw JsonError("it lists too many versions");
        std::vector<std::string> versions;
        for (const Json& item : list.Items()) {
            if (!item.IsString()) throw JsonError("an entry is not a text");
            if (item.AsString().size() > EditorFiles::kLongestName) throw JsonError("an entry is too long");
            versions.push_back(item.AsString());
        }
        return versions;
    } catch (const JsonError& failure) {
        Log::Error("[Editor] The version list {} is refused: {}", file.string(), failure.what());
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> ReadOrCreate() {
    std::error_code error;
    if (!fs::exists(EditorFiles::VersionListPath(), error) && !Write({})) return std::nullopt;
    return Read();
}

bool Write(const std::vector<std::string>& versions) {
    Json list = Json::Array();
    for (const std::string& version : versions) list.Add(version);
    return EditorFiles::WriteReplacing(EditorFiles::VersionListPath(), list.Dump());
}

// Always gives at least the built-in version, even when the list cannot be read. Entries that
// MayChange refuses are left out, so a listed built-in name does not appear twice.
std::vector<std::string> Options() {
    std::vector<std::string> options{kBuiltInVersion};
    for (const std::string& version : Read().value_or(std::vector<std::string>()))
        if (MayChange(version)) options.push_back(version);
    return options;
}

bool Create(std::string_view name) {
    std::optional<std::vector<std::string>> versions = ReadOrCreate();
    // A list of exactly kMostVersions is full: with one more, Read would refuse the whole file.
    if (!versions || versions->size() >= kMostVersions) return false;
    versions->emplace_back(name);
    return Write(*versions);
}

// True means that the new name is in the list. A folder that cannot be moved is logged and does
// not change the result.
bool Rename(std::string_view currentName, std::string_view newName) {
    std::optional<std::vector<std::string>> versions = ReadOrCreate();
    if (!versions) return false;
    const auto entry = std::ranges::find(*versions, currentName);
    if (entry == versions->end() || !MayChange(currentName) || !MayChange(newName)) return false;
    std::error_code error;
    const fs::path levelsTo = LoadLevelExtensions::LocalLevelFolderPath(newName);
    const fs::path groupsTo = EditorFiles::GroupFolderPath(newName);
    // Checked before the list is written, so that a refusal changes nothing and no folder is moved
    // onto one that exists. Renaming a version to its own name is refused here too if it has
    // folders.
    if (fs::exists(levelsTo, error) || fs::exists(groupsTo, error)) {
        Log::Error("[Editor] A version \"{}\" has folders already", newName);
        return false;
    }
    *entry = newName;
    if (!Write(*versions)) return false;
    MoveFolder(LoadLevelExtensions::LocalLevelFolderPath(currentName), levelsTo);
    MoveFolder(EditorFiles::GroupFolderPath(currentName), groupsTo);
    return true;
}

bool Delete(std::string_view name) {
    std::optional<std::vector<std::string>> versions = ReadOrCreate();
    if (!versions) return false;
    const auto entry = std::ranges::find(*versions, name);
    if (entry == versions->end() || !MayChange(name)) return false;
    versions->erase(entry);
    // The entry goes before the folders do: if the list cannot be written, the version stays
    // listed with its files intact.
    if (!Write(*versions)) return false;
    DeleteFolder(LoadLevelExtensions::LocalLevelFolderPath(name));
    DeleteFolder(EditorFiles::GroupFolderPath(name));
    return true;
}

}  // namespace lanehop::LevelVersions
