// Whole files in and out. Safe on any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lanehop::Files {

/// The file's bytes; nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);

/// A file below the assets folder: ReadAsset("sheets/lives.json"). Throws when it is missing.
std::string ReadAsset(const std::filesystem::path& name);

/// Makes the folder, writes under a temporary name and renames, so the file is always whole: old or new.
/// A failure is logged with its reason and gives false.
[[nodiscard]] bool Write(const std::filesystem::path& file, std::string_view bytes);

/// Removes the drafts of Write, below the folder, that a process killed while writing left behind. Those of running
/// processes stay.
void RemoveDraftsLeftBehind(const std::filesystem::path& folder);

/// Makes what has been written to the file, or the renames in the folder, last through a power cut. False on failure.
bool Flush(const std::filesystem::path& fileOrFolder);

/// The bytes of the file, or of every file below the folder; 0 for what is missing or cannot be read.
std::uintmax_t Bytes(const std::filesystem::path& fileOrFolder);

/// Renames a damaged file to the first free "NAME.damaged-N" and gives that path; nothing if it could not be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
/// The same, but copies the file and leaves it where it is.
std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& file);

}  // namespace lanehop::Files
