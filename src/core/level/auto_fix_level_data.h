// Repairs level files whose positions are in hundredths of a unit, by multiplying them by ten. Run by hand, through
// tools/fix_levels.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace lanehop::AutoFixLevelData {

/// Each rewrites those of the files that are named "level_*" and hold a plain level with lines of that kind.
/// False when a file could not be written, which ends the run there.
bool FixBusLocalPosition(std::span<const std::filesystem::path> files);
bool FixGaraLocalPosition(std::span<const std::filesystem::path> files);

/// Every text file in the folder and below it, sorted.
std::vector<std::filesystem::path> TextsIn(const std::filesystem::path& folder);

}  // namespace lanehop::AutoFixLevelData
