/*
 * Keeps the remote values in one HeldConfig, made on first use from the stored record or the
 * defaults. Numbers pass through Bounded both on loading and in SetConfig, so readers of Config
 * need not check the fields listed in kBounds. Lists stay text there and are checked only when
 * Numbers or EventLevels parses them.
 */
#include "player/config/remote_config.h"

#include "engine/base/log.h"
#include "player/records/stored_record.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/context/messenger.h"

namespace lanehop::RemoteConfigManager {
namespace {

/// Far past any level that play reaches.
constexpr int kMostLevel = 1'000'000;

/// What play can reach with each number; a value beyond its bounds is its default's.
struct Bound {
    const char* name;
    int RemoteConfigData::*field;
    int least, most;
};
constexpr Bound kBounds[] = {
    {"timeShowInterAgain", &RemoteConfigData::timeShowInterAgain, 0, 86400},
    {"timeShowInterAgainPay", &RemoteConfigData::timeShowInterAgainPay, 0, 86400},
    {"num_car_sort_booster_solved", &RemoteConfigData::num_car_sort_booster_solved, 0, 100},
    {"carMoveToBusStop", &RemoteConfigData::carMoveToBusStop, 0, 1},
    {"testChangeTheme", &RemoteConfigData::testChangeTheme, 0, 1},
    {"onoffAdsEndGame", &RemoteConfigData::onoffAdsEndGame, 0, 1},
    {"onoffDynamicDifficult", &RemoteConfigData::onoffDynamicDifficult, 0, 1},
    {"onoffDynamicPassenger", &RemoteConfigData::onoffDynamicPassenger, 0, 1},
    {"onoffDynamicPassenger2", &RemoteConfigData::onoffDynamicPassenger2, 0, 1},
    {"activeMutilInter", &RemoteConfigData::activeMutilInter, 0, 1},
    {"levelConveyorBelt", &RemoteConfigData::levelConveyorBelt, 1, kMostLevel},
    {"levelKeyLock", &RemoteConfigData::levelKeyLock, 1, kMostLevel},
    {"levelTurnLock", &RemoteConfigData::levelTurnLock, 1, kMostLevel},
    {"levelUnderConstruction", &RemoteConfigData::levelUnderConstruction, 1, kMostLevel},
    {"levelBarrier", &RemoteConfigData::levelBarrier, 1, kMostLevel},
    // A player holds a life at least, and no more than a screen of them. The lives' countdown is held by them.
    {"maxLives", &RemoteConfigData::maxLives, 1, 100},
};

RemoteConfigData Bounded(RemoteConfigData config) {
    static const RemoteConfigData defaults;
    for (const Bound& bound : kBounds) {
        int& value = config.*bound.field;
        if (value >= bound.least && value <= bound.most) continue;
        Log::Error("The remote value {} = {} is outside {}..{}; using {}.", bound.name, value, bound.least, bound.most,
                   defaults.*bound.field);
        // The default, not the nearest bound: maxLives = 0 becomes 10, not 1.
        value = defaults.*bound.field;
    }
    return config;
}

struct HeldConfig : Object {
    // Members are initialized before this body runs, so the bounded values are what is written
    // back, replacing any stored number that was out of range.
    HeldConfig() { StoreRecord(REMOTE_CONFIG_KEY, values); }

    RemoteConfigData values = Bounded(LoadRecord<RemoteConfigData>(REMOTE_CONFIG_KEY).value_or(RemoteConfigData{}));
};

/// Empty if any piece is no integer, or no level that play reaches.
std::vector<int> SplitNumbers(std::string_view text) {
    std::vector<int> numbers;
    // The <= lets an empty last piece be seen, so "15_" is refused as a whole. "15_21" gives 15,
    // then 21, and ends with begin at 6, past the size of 5.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('_', begin), text.size());
        const std::optional<int> number = ParseInteger<int>(text.substr(begin, end - begin));
        if (!number || *number < 0 || *number > kMostLevel) return {};
        numbers.push_back(*number);
        begin = end + 1;
    }
    return numbers;
}

}  // namespace

// SetConfig overwrites this same object, so a kept reference sees the new values, but a view into
// one of its strings may dangle.
const RemoteConfigData& Config() { return GameDataCenter::GetOrCreate<HeldConfig>().values; }

void SetConfig(RemoteConfigData config) {
    config = Bounded(std::move(config));
    StoreRecord(REMOTE_CONFIG_KEY, config);
    GameDataCenter::GetOrCreate<HeldConfig>().values = std::move(config);
    // Sent last, so that a subscriber calling Config already reads the new values.
    Messenger::Send<RemoteConfigChanged>();
}

std::vector<int> Numbers(ListField field, std::size_t atLeast) {
    if (auto numbers = SplitNumbers(Config().*field); numbers.size() >= atLeast) return numbers;
    // Reads the same field from a fresh RemoteConfigData. The default is not measured against
    // atLeast, so a field's default must itself hold as many numbers as its callers ask for.
    const std::string fallback = RemoteConfigData{}.*field;
    Log::Error("The remote list \"{}\" is unreadable; using \"{}\".", Config().*field, fallback);
    return SplitNumbers(fallback);
}

ShowAndUnlock EventLevels(ListField field) {
    // "15_21" shows at 15 and unlocks at 21; further numbers are ignored. A lone "15" is too short
    // and gives way to the default. With a field whose default is also too short, at() throws.
    const std::vector<int> levels = Numbers(field, 2);
    return {levels.at(0), levels.at(1)};
}

}  // namespace lanehop::RemoteConfigManager
