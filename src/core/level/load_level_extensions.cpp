/*
 * Looks a level's text up, unpacks it and hands it to the scene that plays it. The starting
 * functions pass what GetTextLevel finds to Select, which fills LevelText and Data_Level::Cache
 * before a scene is asked for. The lookup goes from one source to the next; ReadLevel turns down a
 * text that does not parse, so a damaged file counts as a missing one. The texts and the built-in
 * root live in one shared State, changed through the references handed out.
 */
#include "core/level/load_level_extensions.h"

#include <charconv>

#include "core/level/data_level.h"
#include "engine/base/random.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/prefs.h"
#include "engine/scene/scenes.h"
#include "player/config/game_context.h"
#include "player/config/remote_config.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop::LoadLevelExtensions {
namespace {

namespace fs = std::filesystem;

// Both Compress and Decompress go by this number, so moving it changes how files already stored
// are read.
constexpr int kFirstCompressedLevel = 131;
/// A gzip header with no time stamp, in Base64.
constexpr std::string_view kCompressedMark = "H4sIAAAAAAA";
constexpr char kLoopLevelKey[] = "LoopLevel";

struct State {
    std::string levelText, levelTextCache;
    fs::path localLevelRoot = Paths::Assets() / "levels";
};

// The first number counts, wherever it stands: "140" and "hard 140" are compressed, "12_200" goes
// by 12 and is plain, and so is a name without digits.
bool IsStoredCompressed(std::string_view levelName) {
    const std::size_t digits = levelName.find_first_of("0123456789");
    if (digits == levelName.npos) return false;
    int level = std::numeric_limits<int>::max();  // and so it stays, if the number is larger still
    std::from_chars(levelName.data() + digits, levelName.data() + levelName.size(), level);
    return level >= kFirstCompressedLevel;
}

/// The readable text of a level's file, if that exists and is sound.
std::optional<std::string> ReadLevel(const fs::path& file, std::string_view levelName) {
    const std::optional<std::string> stored = Files::Read(file);
    if (!stored) return std::nullopt;
    // The form is judged by the name and not by the path, whose folders may have digits of their
    // own.
    std::string text = Decompress(levelName, *stored);
    // Parsed here only as a test; CacheLevelText parses the chosen text again.
    if (!Data_Level::Parse(text, file.string())) return std::nullopt;
    return text;
}

std::optional<std::string> ReadBuiltIn(std::string_view levelName) {
    return ReadLevel(LocalLevelPath(kBuiltInVersion, levelName), levelName);
}

std::optional<std::string> ReadDownloaded(int level) {
    const std::string name = std::to_string(level);
    const fs::path preferred = ServerLevelPath(level);
    // The default empty value passes the folder's character test, so there is a folder to
    // dereference.
    const fs::path inMainSet = *ServerLevelFolder() / ServerLevelFileName(level);
    std::optional<std::string> text = ReadLevel(preferred, name);
    // An A/B file that exists but is unsound gives way to the main set. When the preferred file is
    // already the main set's, it is not read twice.
    return text || preferred == inMainSet ? text : ReadLevel(inMainSet, name);
}

// Say level 250 draws 187: its step of 10 makes that 180, and "250_180" is remembered for the next
// attempt. Level 245 would get 185, and level 251 would get 187 itself.
std::optional<std::string> ReadLoopLevel(int level) {
    const std::string prefix = fmt::format("{}_", level);
    const std::string remembered = Prefs::GetString(kLoopLevelKey);
    // The "_" in the prefix keeps level 25 from taking up the draw of level 250. A remembered
    // level that can no longer be read leads to a new draw.
    if (remembered.starts_with(prefix))
        if (auto text = ReadBuiltIn(remembered.substr(prefix.size()))) return text;

    // A hard or super hard level is played by a hard one.
    const int step = level % 10 == 0 ? 10 : level % 5 == 0 ? 5 : 1;
    const int drawn = Random().Range(GameContext::MinLevelRandom, GameContext::MaxLevelRandom);
    const std::string name = std::to_string(drawn - drawn % step);
    Prefs::SetString(kLoopLevelKey, prefix + name);
    return ReadBuiltIn(name);
}

void ChangeScene(const char* scene, void (*load)(std::string) = LoadSceneManager::LoadScene) {
    load(scene);
    SoundManager::Instance().StopMusic();
}

/// Whether there is a level to start.
bool Select(const std::optional<std::string>& text) {
    // Without a level the text is emptied, but Data_Level::Cache keeps what it held.
    LevelText() = text.value_or("");
    if (text) CacheLevelText();
    return text.has_value();
}

}  // namespace

// ---- Starting a level ----

std::string& LevelText() { return Immortal<State>().levelText; }
std::string& levelTextCache() { return Immortal<State>().levelTextCache; }

void CacheLevelText() { Data_Level::Cache() = Data_Level::Parse(LevelText(), "the level being started"); }

// False comes only with the notice; true means that a scene was asked for, be it the game or home.
bool GetNextLevelAndChangeScene() {
    if (Select(GetTextLevel())) {
        ChangeScene(SceneNames::kGame);
    } else if (Scenes::IsLoaded(SceneNames::kHome)) {
        NotifierCommon::Show("You have passed all levels.\n Please wait for the update!");
        return false;
    } else {
        ChangeScene(SceneNames::kHome);
    }
    return true;
}

// With no level and home already loaded it does nothing.
void LoadStartBehavior() {
    if (Select(GetTextLevel())) {
        ChangeScene(SceneNames::kGame, LoadSceneManager::LoadWithLoadingScene);
    } else if (!Scenes::IsLoaded(SceneNames::kHome)) {
        ChangeScene(SceneNames::kHome);
    }
}

// Changes no scene. If the current level has no text, the first Select has emptied LevelText and
// the second fills it from level 1.
void GetNextLevelWhenSyncFromServer() {
    if (!Select(GetTextLevel())) Select(GetTextLevel(1));
}

// ---- Looking a level up ----

std::optional<std::string> GetTextLevel(int level) {
    if (auto text = ReadDownloaded(level)) {
        Log::Info("--- Load Success Level From Server ---");
        return text;
    }
    if (auto text = ReadBuiltIn(std::to_string(level))) {
        Log::Info("--- Load Success Level From Resources ---");
        return text;
    }
    return ReadLoopLevel(level);
}

std::optional<std::string> GetTextLevel() {
    std::optional<std::string> text;
    // A lookup that breaks off leaves the text unset, which Select takes as no level.
    Guarded("looking up the level", [&] { text = GetTextLevel(GameContext::LevelCurrent()); });
    return text;
}

// ---- The stored form ----

std::optional<std::string> Compress(std::string_view levelName, std::string_view text) {
    // Text that already carries the mark is passed through, so compressing twice does not pack it
    // twice. This relies on Gzip::Compress writing no time stamp.
    if (!IsStoredCompressed(levelName) || text.empty() || text.find(kCompressedMark) != text.npos)
        return std::string(text);
    std::optional<std::string> stored;
    Guarded("compressing a level", [&] { stored = Base64::Encode(Gzip::Compress(text)); });
    return stored;
}

std::string Decompress(std::string_view levelName, std::string_view text) {
    // Kept before anything can fail, so the stored form is at hand even when unpacking gives
    // nothing.
    levelTextCache() = text;
    if (!IsStoredCompressed(levelName)) return std::string(text);
    const std::optional<std::string> packed = Base64::Decode(text);
    return packed ? Gzip::Decompress(*packed).value_or("") : "";
}

// ---- Levels that come with the game ----

fs::path& LocalLevelRoot() { return Immortal<State>().localLevelRoot; }
fs::path LocalLevelFolderPath(std::string_view version) { return LocalLevelRoot() / version; }

fs::path LocalLevelPath(std::string_view version, std::string_view levelName) {
    return LocalLevelFolderPath(version) / fmt::format("level {}.txt", levelName);
}

std::optional<std::string> LoadLocalLevelData(std::string_view version, std::string_view levelName) {
    return Files::Read(LocalLevelPath(version, levelName));
}

// ---- Downloaded levels ----

std::optional<fs::path> ServerLevelFolder(std::string_view abValue) {
    // With no dot or slash let in, the result stays a direct child of the data folder. The cast to
    // unsigned char matters, as isalnum is undefined for negative values.
    const auto isPlain = [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '_' || c == '-'); };
    if (std::ranges::all_of(abValue, isPlain)) return Paths::Data() / fmt::format("LevelData{}", abValue);
    Log::Error("\"{}\" cannot name a set of levels", abValue);
    return std::nullopt;
}

// Capital "L", unlike the built-in files' "level", which matters where file names are
// case-sensitive.
std::string ServerLevelFileName(int level) { return fmt::format("Level {}.txt", level); }

fs::path ServerLevelPath(int level) {
    const std::string name = ServerLevelFileName(level);
    const std::optional<fs::path> abFolder = ServerLevelFolder(RemoteConfigManager::Config().ab_testing_level);
    std::error_code ignored;
    // With an error code given, exists does not throw, and a failed query counts as no A/B file.
    return (abFolder && fs::exists(*abFolder / name, ignored) ? *abFolder : *ServerLevelFolder()) / name;
}

int CountItemInFolder(const fs::path& folder) {
    try {
        if (fs::is_directory(folder)) return std::distance(fs::directory_iterator(folder), {});
        Log::Warning("Folder does not exist : {}", folder.string());
    } catch (const fs::filesystem_error& failure) {
        Log::Error("Error getting item count: {}", failure.what());
    }
    return 0;
}

// Counts entries of the main set alone: with levels 1, 2 and 9 in it, the answer is 3.
int GetMaxLevelsFromServer() { return CountItemInFolder(*ServerLevelFolder()); }

void ClearServerLevel(std::string_view abValue) {
    const std::optional<fs::path> folder = ServerLevelFolder(abValue);
    try {
        if (!folder || !fs::is_directory(*folder)) return Log::Warning("Folder does not exist.");
        // The entries are listed in full first, because whether a running directory_iterator
        // notices deletions is unspecified. Subfolders stay.
        for (const fs::directory_entry& entry : std::vector(fs::directory_iterator(*folder), {}))
            if (!entry.is_directory() && fs::remove(entry)) Log::Info("File deleted: {}", entry.path().string());
        Log::Info("All files deleted in folder: {}", folder->string());
    } catch (const fs::filesystem_error& failure) {
        // A failure ends the loop: files deleted before it are gone, the rest remain.
        Log::Error("Error deleting files: {}", failure.what());
    }
}

}  // namespace lanehop::LoadLevelExtensions
