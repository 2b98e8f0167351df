// The level-file tools and the art check, as the editor program's command line runs them. Each prints one line of what
// it did to standard output.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lanehop::EditorCommands {

/// Rewrites the group trees below the folder into their stored form. Gives the exit code: 1 when a file failed.
int CompressTree(const std::filesystem::path& groupFolder);
/// The same for the built-in levels of every version below the folder (a folder holding "Original").
int CompressData(const std::filesystem::path& levelFolder);

/// Paints every vehicle of the open level scene's board in the named colour ("Blue", as the colours are named in the
/// level's palette), and with `changeScale` gives each the scale of its kind's plain model. False, and logged, when no
/// board is open or the colour has no such name.
bool ArtCheck(std::string_view colorName, bool changeScale);

/// From now on every level the editor loads gets that art check once it is on the board; an empty name ends it.
void ArtCheckEachLoad(std::string colorName, bool changeScale);
/// Called by the editor when a level it loaded has its mechanics on the board.
void OnLevelLoaded();

}  // namespace lanehop::EditorCommands
