// A level's text, as a file or the server gives it, read, checked and built into a board that opens for play, and
// a few taps on it.
//
// An input that does not open with "{" is taken as the level's lines, one "key:line" to a line, and written as a
// level file first: that way most inputs reach the records and the board rather than the JSON reader alone. An input
// that Base64 and gzip unpack is taken as a stored level.
#include <cstdlib>

#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/level/data_level.h"
#include "core/level/load_level_extensions.h"
#include "core/vehicle/behavior_bus.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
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
/// Once open, the player taps this many vehicles, in the board's order, and lets each tap play out a while.
constexpr int kTaps = 6;
constexpr int kFramesAfterTap = 45;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

/// As the game starts a level: the text in LevelText, parsed into the cache, and the level scene loaded. Each input
/// meets the same player, whatever the last one's taps did to theirs.
void Play(std::string text) {
    Reinstall();
    StoreRecord(WrapperLevel::Key, PlayerData{.currentLevel = kPlayersLevel});
    CreateFeatures();
    LoadLevelExtensions::LevelText() = std::move(text);
    LoadLevelExtensions::CacheLevelText();
    const std::optional<Data_Level>& level = Data_Level::Cache();
    if (!level) return;

    // What the game writes reads back as the same level.
    const std::optional<Data_Level> again = Data_Level::Parse(level->ToString(), "the level written again");
    Require(again && again->ToString() == level->ToString(), "A level does not read back as it was written");

    Scenes::Load(SceneNames::kGame);
    Scenes::ApplyChanges();
    const auto board = [] { return GameManager::Get<Manager_Level>(); };
    for (int frame = 0; frame < kFramesToOpen && !(board() && board()->IsOpen()); ++frame) RunFrames(1);
    if (!board() || !board()->IsOpen()) return;

    // Taps land where the vehicles are drawn, and go through the hit test as a finger's would.
    std::vector<int> localIds;
    for (const Behavior_Bus* bus : board()->DictionaryBus.Values()) localIds.push_back(bus->Data.localId);
    if (localIds.size() > kTaps) localIds.resize(kTaps);
    for (const int localId : localIds) {
        if (!board()) return;
        if (const Behavior_Bus* bus = board()->FindByLocalId(localId))
            Input::PostTap(GameManager::Camera().WorldToScreen(bus->boxToClick->WorldCenter()));
        RunFrames(kFramesAfterTap);
    }
}

/// "bus:1_0_0_90_4_0\npassenger0:1" as a level file. A line without ":" is a key without lines.
std::string FromLines(std::string_view lines) {
    Data_Level level;
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        lines.remove_prefix(std::min(line.size() + 1, lines.size()));
        const std::size_t colon = line.find(':');
        auto& entries = level.lsEntity[std::string(line.substr(0, colon))];
        if (colon != line.npos) entries.emplace_back(line.substr(colon + 1));
    }
    return level.ToString();
}

}  // namespace
}  // namespace lanehop::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lanehop;
    const std::string_view text = fuzz::Text(data, size);
    // From level 131 on a level is stored as Base64 of gzip; below it, as it is.
    if (std::string unpacked = LoadLevelExtensions::Decompress("level 131", text); !unpacked.empty()) {
        fuzz::Play(std::move(unpacked));
    } else {
        fuzz::Play(text.starts_with('{') ? std::string(text) : fuzz::FromLines(text));
    }
    return 0;
}
