/*
 * Builds the editor's paths, reads files under a size cap and writes them with their folders. The
 * path functions join names as given, so a typed name should pass IsFolderName or IsLevelName
 * first. ReadEditedLevel works on text already read and uses its path only as a label for parsing.
 */
#include "editor/editor_files.h"

#include <system_error>

#include "core/level/load_level_extensions.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace lanehop::EditorFiles {

namespace fs = std::filesystem;

bool IsFolderName(std::string_view name) {
    if (name.empty() || name.size() > kLongestName || name == "." || name == "..") return false;
    // Bytes are compared as unsigned, so UTF-8 bytes from 0x80 up are not taken for control
    // characters where char is signed.
    return std::ranges::none_of(name, [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7F; });
}

bool IsLevelName(std::string_view name) { return IsFolderName(name); }

fs::path EditedLevelFolder() { return Paths::Data() / kEditedFolder; }
fs::path EditedLevelPath(std::string_view levelName) {
    return EditedLevelFolder() / fmt::format("level_{}.txt", levelName);
}

fs::path GroupRoot() { return LoadLevelExtensions::LocalLevelRoot() / kGroupFolder; }
fs::path GroupFolderPath(std::string_view version) { return GroupRoot() / version; }
fs::path GroupPath(std::string_view version, std::string_view levelName) {
    return GroupFolderPath(version) / fmt::format("level {}.txt", levelName);
}
fs::path VersionListPath() { return LoadLevelExtensions::LocalLevelRoot() / kVersionList; }

std::optional<std::string> ReadCapped(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    // The size is checked before any text is loaded; a file of exactly 4194304 bytes is still
    // read.
    if (size > kLargestFile) {
        Log::Error("[Editor] {} is {} bytes, too large to be read", file.string(), size);
        return std::nullopt;
    }
    return Files::Read(file);
}

std::optional<Data_Level> ReadEditedLevel(std::string_view levelName, const std::string& stored, const fs::path& file) {
    // Plain text is tried first, and only text that fails to parse is decompressed, with the
    // level's name passed along.
    if (std::optional<Data_Level> level = Data_Level::Parse(stored, file.string())) return level;
    return Data_Level::Parse(LoadLevelExtensions::Decompress(std::string(levelName), stored), file.string());
}

bool WriteReplacing(const fs::path& file, std::string_view text) {
    std::error_code error;
    // The result is ignored because it is also false when the folders already exist; only the
    // error code tells of a failure.
    fs::create_directories(file.parent_path(), error);
    if (!error && Files::Write(file, text)) return true;
    Log::Error("[Editor] Cannot write {}: {}", file.string(), error ? error.message() : "the write failed");
    return false;
}

}  // namespace lanehop::EditorFiles
