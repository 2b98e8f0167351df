/*
 * Runs the level-file compression and the vehicle paint check, and reports their results as
 * printed lines, exit codes or a bool. The art check can be run at once or stored; a stored one is
 * a single setting shared by ArtCheckEachLoad, which writes it, and OnLevelLoaded, which runs it
 * on each load.
 */
#include "editor/tools/editor_commands.h"

#include <array>

#include <fmt/format.h>

#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "editor/tools/art_check.h"
#include "editor/tools/level_file_tools.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace lanehop::EditorCommands {
namespace {

// A name's index is cast straight to ColorEnum in ArtCheck, so the order here must stay that of
// the enum.
constexpr std::array<std::string_view, 10> kColorNames = {"Black", "Blue",   "Brown", "Green",  "MalGreen",
                                                          "Pink",  "Purple", "Red",   "Orange", "Yellow"};

int Compress(std::string_view tool, const std::filesystem::path& folder) {
    const TreeNodeTransporter::Outcome outcome = TreeNodeTransporter::CompressFolder(folder);
    fmt::print("{}: {} compressed, {} already stored, {} failed in {}\n", tool, outcome.compressed, outcome.kept,
               outcome.failed, folder.string());
    // Files already stored do not count against the run, so a second pass over the same folder can
    // still give 0.
    return outcome.failed > 0 ? 1 : 0;
}

}  // namespace

int CompressTree(const std::filesystem::path& groupFolder) { return Compress("compress-tree", groupFolder); }
int CompressData(const std::filesystem::path& levelFolder) { return Compress("compress-data", levelFolder); }

bool ArtCheck(std::string_view colorName, bool changeScale) {
    const auto named = std::ranges::find(kColorNames, colorName);
    if (named == kColorNames.end()) {
        Log::Error("[TestFillColorBusForArt] \"{}\" is no colour", colorName);
        return false;
    }
    const Manager_Level* level = GameManager::Get<Manager_Level>();
    if (!level || !level->BusArea) {
        Log::Error("[TestFillColorBusForArt] No board is open");
        return false;
    }
    // The check component stays on the board's node, and a later check of the same board uses it
    // again.
    TestFillColorBusForArt& check = level->BusArea->GetOrAdd<TestFillColorBusForArt>();
    check.color = static_cast<ColorEnum>(named - kColorNames.begin());
    check.FillColor();
    if (changeScale) check.ChangeScaleShape();
    fmt::print("art-check: {} vehicles painted {}{}\n", level->BusArea->GetAllInChildren<Behavior_Bus>().size(),
               colorName, changeScale ? ", at their plain scale" : "");
    return true;
}

namespace {

struct EachLoad {
    std::string color;
    bool changeScale = false;
};

EachLoad& ArtCheckOnLoad() { return Immortal<EachLoad>(); }

}  // namespace

// The name is not checked here; an unknown one is logged by ArtCheck at each load. Each call
// replaces both settings together.
void ArtCheckEachLoad(std::string colorName, bool changeScale) {
    ArtCheckOnLoad() = {std::move(colorName), changeScale};
}

void OnLevelLoaded() {
    const EachLoad& check = ArtCheckOnLoad();
    if (!check.color.empty()) ArtCheck(check.color, check.changeScale);
}

}  // namespace lanehop::EditorCommands
