// A level's text, as a file or the server gives it, read, checked and built into a board that opens for play.
#include <cstdlib>

#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/level/data_level.h"
#include "core/level/load_level_extensions.h"
#include "engine/scene/scenes.h"
#include "harness.h"
#include "player/progress/wrapper_level.h"
#include "player/records/stored_record.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop::fuzz {
namespace {

/// Frames enough for the managers, the mechanics and the passengers' walk in.
constexpr int kFramesToOpen = 600;
/// Past the levels that introduce the mechanics, whose tutorials wait for a tap.
constexpr int kPlayersLevel = 300;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

/// As the game starts a level: the text in LevelText, parsed into the cache, and the level scene loaded.
void Play(std::string text) {
    LoadLevelExtensions::LevelText() = std::move(text);
    LoadLevelExtensions::CacheLevelText();
    const std::optional<Data_Level>& level = Data_Level::Cache();
    if (!level) return;

    // What the game writes reads back as the same level.
    const std::optional<Data_Level> again = Data_Level::Parse(level->ToString(), "the level written again");
    Require(again && again->ToString() == level->ToString(), "A level does not read back as it was written");

    Scenes::Load(SceneNames::kGame);
    Scenes::ApplyChanges();
    for (int frame = 0; frame < kFramesToOpen; ++frame) {
        const auto* board = GameManager::Get<Manager_Level>();
        if (board && board->IsOpen()) break;
        RunFrames(1);
    }
}

}  // namespace
}  // namespace lanehop::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace lanehop;
    fuzz::StartGame();
    StoreRecord(WrapperLevel::Key, PlayerData{.currentLevel = fuzz::kPlayersLevel});
    fuzz::CreateFeatures();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lanehop;
    const std::string_view text = fuzz::Text(data, size);
    // From level 131 on a level is stored as Base64 of gzip; below it, as it is.
    const std::string unpacked = LoadLevelExtensions::Decompress("level 131", text);
    fuzz::Play(unpacked.empty() ? std::string(text) : unpacked);
    return 0;
}
