#include "core/level/level_messages.h"

#include "core/level/data_budget.h"
#include "core/level/load_level_extensions.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "player/config/game_context.h"
#include "player/config/remote_config.h"

namespace lanehop {
namespace {

// What a set may hold, so that no message can fill the disk.
constexpr int kLastLevelOfASet = 9'999;
constexpr std::size_t kMostFilesInASet = 2'000;
constexpr std::size_t kMostBytesInALevel = kLongestLevelText;

/// Whether every file was written. One that fails does not stop the others, and one that no set may hold is skipped.
/// A set that would take the data folder past its budget is refused whole, and the files kept before stay; so do those
/// of the set it would replace, as it replaces all of them only once it is taken.
bool StoreSet(const std::vector<LevelItem>& items, std::string_view abValue, bool replacesAll) {
    const auto folder = LoadLevelExtensions::ServerLevelFolder(abValue);
    if (!folder) return false;
    if (items.size() > kMostFilesInASet) {
        Log::Error("Skipped a set of {} levels: a set holds at most {}", items.size(), kMostFilesInASet);
        return false;
    }

    const auto fits = [](const LevelItem& item) {
        return item.level >= 1 && item.level <= kLastLevelOfASet && item.levelData.size() <= kMostBytesInALevel;
    };
    std::uintmax_t adding = 0, replacing = replacesAll ? Files::Bytes(*folder) : 0;
    for (const LevelItem& item : items) {
        if (!fits(item)) continue;
        adding += item.levelData.size();
        if (!replacesAll) replacing += Files::Bytes(*folder / LoadLevelExtensions::ServerLevelFileName(item.level));
    }
    if (!DataBudget::Allows(fmt::format("a set of {} levels", items.size()), adding, replacing)) return false;
    if (replacesAll) LoadLevelExtensions::ClearServerLevel(abValue);

    bool complete = true;
    int skipped = 0;
    for (const LevelItem& item : items) {
        if (!fits(item)) {
            complete = false;
            ++skipped;
            continue;
        }
        const auto file = *folder / LoadLevelExtensions::ServerLevelFileName(item.level);
        if (Files::Write(file, item.levelData)) continue;
        Log::Error("Error saving data: {}", file.string());
        complete = false;
    }
    if (skipped > 0)
        Log::Error("Skipped {} levels numbered outside 1 to {} or longer than {} bytes", skipped, kLastLevelOfASet,
                   kMostBytesInALevel);
    if (complete) Log::Info("Data saved successfully.");
    return complete;
}

}  // namespace

CSCheckAllLevels::CSCheckAllLevels() {
    app_version = Settings().version;
    last_version = Prefs::GetInt(kLevelVersionKey);
    original_version = GameContext::versionOfLevel;
    max_level_of_client = GameContext::MAX_LEVEL;
    max_level_get_from_server = LoadLevelExtensions::GetMaxLevelsFromServer();
    md5_text_levels = Prefs::GetString(kLevelChecksumKey);
    ab_levels_value = RemoteConfigManager::Config().ab_testing_level;
}

void SCUpdateAllLevels::OnData() {
    const bool isCurrent = last_version >= Prefs::GetInt(kLevelVersionKey);
    if (!levels_data.empty() && isCurrent && StoreSet(levels_data, {}, false))
        Prefs::SetInt(kLevelVersionKey, last_version);

    if (ab_levels_data.empty()) return;
    // An empty value names the folder of the main set, which is never cleared.
    if (StoreSet(ab_levels_data, ab_levels_value, delete_all_old_txts && !ab_levels_value.empty()))
        Prefs::SetString(kLevelChecksumKey, md5_text_levels);
}

void SCGetLevelPreview::OnData() {
    if (!DataBudget::Allows("the level of a picture", level_data.size(), GameContext::levelDataCache().size())) return;
    Log::Info("The server asks for a picture of the level {:.200}", level_data);
    GameContext::SetSendScreenShot(true);
    GameContext::SetLevelDataCache(level_data);
}

}  // namespace lanehop
