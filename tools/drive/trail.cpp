#include "drive/trail.h"

#include <map>
#include <regex>

#include "engine/io/json.h"
#include "engine/io/record.h"
#include "events/event_status.h"
#include "player/lives/wrapper_live.h"
#include "player/progress/wrapper_level.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/context/type_name.h"

namespace lanehop::drive {
namespace {

/// The claims that a progress event has paid: its round, and its place, by the event's name (in the order of names,
/// since events join the registry in the order the server's records come). Events with bots are left out, since their
/// places move with the bots' clocks, and so are those that have paid nothing yet, which may come and go at a launch.
Json Claims() {
    std::map<std::string, Json> byName;
    for (Object* feature : GameDataCenter::All<Object>()) {
        const auto* event = dynamic_cast<const IEventStatus*>(feature);
        if (!event) continue;
        const EventStatus status = event->Status();
        const int round = status.round.value_or(0);
        if (!status.bots.empty() || (round <= 0 && status.place <= 0)) continue;
        byName[TypeName(typeid(*feature))] = Json::Array({round, status.place});
    }
    Json claims = Json::Object();
    for (auto& [name, claim] : byName) claims[name] = std::move(claim);
    return claims;
}

/// What a kill must not undo by more than a moment, nor pay twice: the parts of the player's records that rewards,
/// purchases and spending change.
Json Progress() {
    const auto* player = GameDataCenter::Get<WrapperLevel>();
    if (!player) return {};
    const PlayerData& data = player->Data();
    Json progress = Json::Object({{"level", data.currentLevel},
                                  {"gold", data.gold},
                                  {"boosters", ToJsonValue(data.boosterFreeUsageTimeByName)},
                                  {"chest", Json::Array({data.chestEndIndex, data.chestEndProgress})}});
    if (const auto* lives = GameDataCenter::Get<WrapperLive>())
        progress["lives"] = Json::Array({lives->data.lives, lives->data.endTimeUnlimited});
    progress["claims"] = Claims();
    return progress;
}

/// The game logs each resource it grants or takes twice: by its worth in gold ("TotalGold"), and as itself. A promise
/// is the second.
std::optional<std::string> PromiseIn(const std::string& line) {
    static const std::regex kResource(
        R"(^LOG RESOURCE =+ flowType : (Source|Sink) - itemType : (.*?) - currency : (\S*) - +itemId : .* - amount : (-?\d+)$)");
    std::smatch match;
    if (!std::regex_match(line, match, kResource) || match[3] == "TotalGold") return std::nullopt;
    return Json::Object({{"flow", match[1].str()},
                         {"why", match[2].str()},
                         {"currency", match[3].str()},
                         {"amount", std::stoll(match[4])}})
        .Dump();
}

}  // namespace

Trail::Trail(const std::filesystem::path& file) {
    if (!file.empty()) file_.reset(std::fopen(file.c_str(), "ae"));
}

void Trail::Heard(std::string_view line) {
    if (!file_ || !line.starts_with("LOG RESOURCE")) return;
    const std::optional<std::string> promise = PromiseIn(std::string(line));
    if (!promise) return;
    // Written at once, so that it is on file before the frame's saves are committed.
    const std::scoped_lock lock(fileMutex_);
    fmt::print(file_.get(), "{{\"promise\":{}}}\n", *promise);
    std::fflush(file_.get());
    promised_ = true;
}

void Trail::Note(std::int64_t frame) {
    if (!file_) return;
    std::string progress = Progress().Dump();
    const std::scoped_lock lock(fileMutex_);
    if (progress == last_ && !promised_ && frame % kBeatFrames != 0) return;
    fmt::print(file_.get(), "{{\"frame\":{},\"progress\":{}}}\n", frame, progress);
    std::fflush(file_.get());
    last_ = std::move(progress);
    promised_ = false;
}

}  // namespace lanehop::drive
