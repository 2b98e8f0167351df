/*
 * Walks a folder for level files, compresses each in place and counts how each one ended. The
 * listing is finished before the first write, and every file then goes alone through reading,
 * compressing, a trial read-back and writing, so a failure in one does not stop the rest. A file
 * that is already in its stored form is not written again.
 */
#include "editor/tools/level_file_tools.h"

#include "core/level/load_level_extensions.h"
#include "engine/base/log.h"
#include "engine/io/files.h"

namespace lanehop::TreeNodeTransporter {
namespace {

namespace fs = std::filesystem;

/// Level and tree files are some kilobytes; a larger file is no level.
constexpr std::uintmax_t kLargestFile = 8 * 1024 * 1024;

// is_regular_file follows links, so a link to a level would pass without the is_symlink test. The
// recursive walk itself does not enter linked folders by default.
bool IsLevelFile(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return entry.is_regular_file() && !entry.is_symlink() && name.starts_with("level ") && name.ends_with(".txt");
}

enum class Result { Compressed, Kept, Failed };

Result CompressFile(const fs::path& file) {
    const std::string levelName = file.stem().string();
    std::error_code error;
    // The size is asked before reading, so that an oversized file is never loaded into memory.
    if (fs::file_size(file, error) > kLargestFile || error) {
        Log::Error("[TreeNodeTransporter] {} is too large to be a level", file.string());
        return Result::Failed;
    }
    const std::optional<std::string> text = Files::Read(file);
    if (!text) {
        Log::Error("[TreeNodeTransporter] {} cannot be read", file.string());
        return Result::Failed;
    }
    const std::optional<std::string> stored = LoadLevelExtensions::Compress(levelName, *text);
    if (!stored) {
        Log::Error("[TreeNodeTransporter] {} could not be compressed, and stays as it was", file.string());
        return Result::Failed;
    }
    if (*stored == *text) return Result::Kept;
    // Writing replaces the file's old text, so the round trip is proved in memory first.
    if (LoadLevelExtensions::Decompress(levelName, *stored) != *text) {
        Log::Error("[TreeNodeTransporter] {} would not read back, and stays as it was", file.string());
        return Result::Failed;
    }
    if (!Files::Write(file, *stored)) return Result::Failed;
    return Result::Compressed;
}

}  // namespace

Outcome CompressFolder(const fs::path& folder) {
    Outcome outcome;
    // Listed before any is written, since writing makes and renames files in the same folders.
    std::vector<fs::path> files;
    // The walk can throw at its start or midway. No file has been written by then, and the whole
    // folder counts as one failure.
    try {
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied))
            if (IsLevelFile(entry)) files.push_back(entry.path());
    } catch (const fs::filesystem_error& failure) {
        Log::Error("[TreeNodeTransporter] {} cannot be listed: {}", folder.string(), failure.what());
        ++outcome.failed;
        return outcome;
    }
    // The order of a directory walk is unspecified; sorting gives the same order of work and log
    // lines each time.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        switch (CompressFile(file)) {
            case Result::Compressed: ++outcome.compressed; break;
            case Result::Kept: ++outcome.kept; break;
            case Result::Failed: ++outcome.failed; break;
        }
    }
    return outcome;
}

}  // namespace lanehop::TreeNodeTransporter
