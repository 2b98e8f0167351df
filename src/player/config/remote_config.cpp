#include "player/config/remote_config.h"

#include "engine/base/log.h"
#include "player/records/stored_record.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/context/messenger.h"

namespace lanehop::RemoteConfigManager {
namespace {

struct HeldConfig : Object {
    HeldConfig() { StoreRecord(REMOTE_CONFIG_KEY, values); }

    RemoteConfigData values = LoadRecord<RemoteConfigData>(REMOTE_CONFIG_KEY).value_or(RemoteConfigData{});
};

/// Empty if any piece is no integer.
std::vector<int> SplitNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('_', begin), text.size());
        const std::optional<int> number = ParseInteger<int>(text.substr(begin, end - begin));
        if (!number) return {};
        numbers.push_back(*number);
        begin = end + 1;
    }
    return numbers;
}

}  // namespace

const RemoteConfigData& Config() { return GameDataCenter::GetOrCreate<HeldConfig>().values; }

void SetConfig(RemoteConfigData config) {
    StoreRecord(REMOTE_CONFIG_KEY, config);
    GameDataCenter::GetOrCreate<HeldConfig>().values = std::move(config);
    Messenger::Send<RemoteConfigChanged>();
}

std::vector<int> Numbers(ListField field, std::size_t atLeast) {
    if (auto numbers = SplitNumbers(Config().*field); numbers.size() >= atLeast) return numbers;
    const std::string fallback = RemoteConfigData{}.*field;
    Log::Error("The remote list \"{}\" is unreadable; using \"{}\".", Config().*field, fallback);
    return SplitNumbers(fallback);
}

ShowAndUnlock EventLevels(ListField field) {
    const std::vector<int> levels = Numbers(field, 2);
    return {levels.at(0), levels.at(1)};
}

}  // namespace lanehop::RemoteConfigManager
