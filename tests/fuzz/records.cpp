// The records that the game reads back from its store when it starts. The first byte picks the record; the rest is
// the text found under its key. The game loads it, makes its features, settles its saves and opens the home screen;
// then the player wins a level and loses the next, as the level scene would report them.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/prefs.h"
#include "engine/io/record.h"
#include "engine/scene/scenes.h"
#include "harness.h"
#include "player/config/game_context.h"
#include "player/config/remote_config.h"
#include "player/lives/wrapper_live.h"
#include "player/progress/tracking_level_manager.h"
#include "player/progress/wrapper_level.h"
#include "player/records/client_data.h"
#include "sdk/storage/v_data_pool.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop::fuzz {
namespace {

/// Enough for the debounced saves, the start-up of the home screen and its first popups.
constexpr int kFramesAtHome = 90;
constexpr int kSecondsAPlay = 95;
/// For the saves that the results start.
constexpr int kFramesToSettle = 30;

/// What the store holds under `key`, or the SDK's file when the key is empty.
struct Kind {
    std::string key;
    /// Whether a text that the game wrote reads back, and writes again as the same.
    bool (*keepsItsForm)(const std::string& text);
};

template <class T>
bool KeepsItsForm(const std::string& text) {
    if (text.empty()) return true;
    const std::optional<T> read = TryFromJson<T>(text);
    return read && ToJson(*read) == text;
}

using SdkEntries = std::map<std::string, std::optional<std::string>>;

const Kind kKinds[] = {
    {std::string(WrapperLevel::Key), KeepsItsForm<PlayerData>},
    {WrapperLive::Key(), KeepsItsForm<LiveData>},
    {"userInfo", KeepsItsForm<UserInfo>},
    {std::string(RemoteConfigManager::REMOTE_CONFIG_KEY), KeepsItsForm<RemoteConfigData>},
    {std::string(TrackingLevelManager::Key), KeepsItsForm<LevelTrackingData>},
    {"ListPackPopupKey", KeepsItsForm<std::vector<std::string>>},
    {"", KeepsItsForm<SdkEntries>},
};

std::filesystem::path SdkFile() { return Paths::Data() / "data" / "Sdk" / "Data.txt"; }

std::string Stored(const Kind& kind) {
    return kind.key.empty() ? Files::Read(SdkFile()).value_or("") : Prefs::GetString(kind.key);
}

void Load(const Kind& kind, std::string_view text) {
    Reinstall();
    std::filesystem::remove(SdkFile());
    if (kind.key.empty()) {
        if (!Files::Write(SdkFile(), text)) std::abort();
        // The pool is read once a run; a pool of its own reads the file as the SDK's does at launch.
        VDataPool pool;
        pool.SaveData();
    } else {
        Prefs::SetString(kind.key, text);
    }

    CreateFeatures();
    ClientData::UserInfo();
    RemoteConfigManager::Config();
    Scenes::Load(SceneNames::kHome);
    Scenes::ApplyChanges();
    RunFrames(kFramesAtHome);

    WrapperLevel& player = GameContext::WrapperLevel();
    player.Play();
    player.WinLevel();
    TrackingLevelManager::TrackResultLevel(TrackingLevelManager::Result::Success, kSecondsAPlay);
    player.Play();
    player.LoseLevel();
    TrackingLevelManager::TrackResultLevel(TrackingLevelManager::Result::Failed, kSecondsAPlay);
    RunFrames(kFramesToSettle);

    // A text that the game has left as it found it, readable or not, is no text of the game's.
    if (const std::string stored = Stored(kind); stored != text && !kind.keepsItsForm(stored)) {
        std::fprintf(stderr, "The stored %s does not read back as it was written: %s\n", kind.key.c_str(),
                     stored.c_str());
        std::abort();
    }
}

}  // namespace
}  // namespace lanehop::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lanehop::fuzz;
    if (size == 0) return 0;
    Load(kKinds[data[0] % std::size(kKinds)], Text(data + 1, size - 1));
    return 0;
}
