// Finds the text of a level, wherever it is stored, and starts the level scene with it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lanehop::LoadLevelExtensions {

// ---- Starting a level ----

/// Opens the player's current level. When there is none it goes home, or says so if already there and gives false.
bool GetNextLevelAndChangeScene();
/// The same without the loading screen or the notice.
void LoadStartBehavior();
/// For when the server has replaced the player's record during a load: caches the current level afresh, or level 1.
void GetNextLevelWhenSyncFromServer();
/// Parses LevelText into Data_Level::Cache.
void CacheLevelText();

/// The readable text of the level being started.
std::string& LevelText();
/// The stored text last given to Decompress.
std::string& levelTextCache();

// ---- Looking a level up ----

/// The readable text from the first source that has a sound one: the downloaded A/B set, the downloaded set, the
/// built-in levels, or else a loop level, which stays the same from one attempt to the next.
std::optional<std::string> GetTextLevel(int level);
/// For the player's current level.
std::optional<std::string> GetTextLevel();

// ---- The stored form: from level 131 on, by the first number in the name, Base64 of gzip ----

/// Nothing if it fails.
std::optional<std::string> Compress(std::string_view levelName, std::string_view text);
/// Empty if it fails.
std::string Decompress(std::string_view levelName, std::string_view text);

// ---- Levels that come with the game ----

inline constexpr char kBuiltInVersion[] = "Original";

/// The folder that holds a folder for each version: assets/levels, unless a tool sets another.
std::filesystem::path& LocalLevelRoot();
std::filesystem::path LocalLevelFolderPath(std::string_view version);
std::filesystem::path LocalLevelPath(std::string_view version, std::string_view levelName);
/// The stored text.
std::optional<std::string> LoadLocalLevelData(std::string_view version, std::string_view levelName);

// ---- Downloaded levels ----

/// The folder of an A/B set; for an empty value, that of the main set. Nothing for a value with anything in it but
/// letters, digits, '_' and '-'.
std::optional<std::filesystem::path> ServerLevelFolder(std::string_view abValue = {});
std::string ServerLevelFileName(int level);
/// The file in the player's A/B set if there is one, or else the place in the main set.
std::filesystem::path ServerLevelPath(int level);

/// Files and folders; 0 for a folder that is missing.
int CountItemInFolder(const std::filesystem::path& folder);
int GetMaxLevelsFromServer();
/// Deletes the files of a downloaded set.
void ClearServerLevel(std::string_view abValue = {});

}  // namespace lanehop::LoadLevelExtensions
