#include "drive/trail.h"

#include "engine/io/json.h"
#include "engine/io/record.h"
#include "player/progress/wrapper_level.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop::drive {
namespace {

/// What a kill must not undo by more than a moment, nor pay twice: the parts of the player record that rewards change.
Json Progress() {
    const auto* player = GameDataCenter::Get<WrapperLevel>();
    if (!player) return {};
    const PlayerData& data = player->Data();
    return Json::Object({{"level", data.currentLevel},
                         {"gold", data.gold},
                         {"boosters", ToJsonValue(data.boosterFreeUsageTimeByName)},
                         {"chest", Json::Array({data.chestEndIndex, data.chestEndProgress})}});
}

}  // namespace

Trail::Trail(const std::filesystem::path& file) {
    if (!file.empty()) file_.reset(std::fopen(file.c_str(), "ae"));
}

void Trail::Note(std::int64_t frame) {
    if (!file_) return;
    std::string progress = Progress().Dump();
    if (progress == last_ && frame % kBeatFrames != 0) return;
    fmt::print(file_.get(), "{{\"frame\":{},\"progress\":{}}}\n", frame, progress);
    std::fflush(file_.get());
    last_ = std::move(progress);
}

}  // namespace lanehop::drive
