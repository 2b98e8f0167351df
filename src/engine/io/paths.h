// The two folders the game uses: its read-only assets, and the player's data.
#pragma once

#include <filesystem>

namespace lanehop::Paths {

/// `assets` beside the folder of the running program, whatever the working directory.
const std::filesystem::path& Assets();

/// Where saves go: `lanehop` in the XDG data folder, unless set. It is made by whoever first writes there.
std::filesystem::path Data();
void SetData(const std::filesystem::path& folder);

}  // namespace lanehop::Paths
