// Measures how long the player takes to win a level. The simulated opponents pace themselves by the average, which is
// kept in the player record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "net/message.h"

namespace lanehop {

struct TrackingData {
    int level = 0;
    double weight = 0;  // decayed sum of difficulty weights
    /// The seconds of each try, under the name of its result.
    OrderedMap<std::string, std::vector<int>> timePlayData = {{"Success", {}}, {"Failed", {}}};
    int totalTime = 0;  // seconds
};
BOOST_DESCRIBE_STRUCT(TrackingData, (), (level, weight, timePlayData, totalTime))

struct LevelTrackingData {
    int sequence = 0;
    TrackingData currentLevel;
    TrackingData lastLevel;  // the level won before it
};
BOOST_DESCRIBE_STRUCT(LevelTrackingData, (), (sequence, currentLevel, lastLevel))

namespace TrackingLevelManager {

inline constexpr std::string_view Key = "LevelTrackingData";
BOOST_DEFINE_ENUM_CLASS(Result, Failed, Success)

/// Loads the record. Needs the player record.
void Initialize();
const LevelTrackingData& Data();

/// A win is reported after WrapperLevel::WinLevel, when the current level is already the next. Never throws.
void TrackResultLevel(Result result, int secondsPlayed);
void SyncData(const LevelTrackingData& server);

/// The weight, decayed, plus that of the current level's difficulty.
double GetNextEWeightValue(double weight);

}  // namespace TrackingLevelManager

/// Carries the record as it is when the message is made.
struct CSTrackingLevelUpdate : WithFields<CSTrackingLevelUpdate, CSMessage> {
    LevelTrackingData levelTrackingData = TrackingLevelManager::Data();
};
BOOST_DESCRIBE_STRUCT(CSTrackingLevelUpdate, (VMessage), (levelTrackingData))

struct SCTrackingLevel : WithFields<SCTrackingLevel, SCMessage> {
    void OnData() override;

    std::optional<LevelTrackingData> levelTrackingData;
};
BOOST_DESCRIBE_STRUCT(SCTrackingLevel, (VMessage), (levelTrackingData))

}  // namespace lanehop
