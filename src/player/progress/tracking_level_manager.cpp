/*
 * Turns the seconds of each try into a weighted average time per win. TrackResultLevel files a try
 * under the current level; a win also works out the average, hands it to WrapperLevel and moves
 * the current level into the last. The functions share one record, held by Tracker, and its
 * sequence number tells SyncData which copy is behind.
 */
#include "player/progress/tracking_level_manager.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "player/config/game_context.h"
#include "player/records/stored_record.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"

namespace lanehop {
namespace TrackingLevelManager {
namespace {

// Single precision on purpose: stored weights and the server's were made with these very values.
constexpr double DWeight = 0.995f;
constexpr double TimeSuccessWeight = 0.8f;
constexpr double TimeFailedWeight = 0.2f;
constexpr double EWeightMap[] = {1, 1.5, 2};
/// What a level is taken to last until one has been measured.
constexpr int kAssumedSeconds = 300;

// The enum's order is the index: level 20 is SuperHard and weighs 2, level 25 is Hard and weighs
// 1.5, level 21 weighs 1.
double DifficultyWeight(int level) { return EWeightMap[static_cast<int>(SpecificLevelDifficulty(level))]; }

LevelTrackingData NewRecord() {
    const int level = GameContext::LevelCurrent();
    return {.currentLevel = {.level = level, .weight = GetNextEWeightValue(1), .totalTime = kAssumedSeconds},
            .lastLevel = {.level = level - 1, .weight = 1, .totalTime = kAssumedSeconds}};
}

struct Tracker : Object {
    // value_or takes its argument ready made, so NewRecord runs even when a record was loaded, and
    // the current level must be known by now.
    LevelTrackingData record = LoadRecord<LevelTrackingData>(Key).value_or(NewRecord());
};

Tracker& TheTracker() { return GameDataCenter::GetOrCreate<Tracker>(); }

std::vector<int>& Tries(TrackingData& level, Result result) {
    return level.timePlayData[boost::describe::enum_to_string(result, "")];
}

double Seconds(TrackingData& level, Result result) {
    const std::vector<int>& tries = Tries(level, result);
    return std::accumulate(tries.begin(), tries.end(), 0.0);
}

double CalculateTimeByWeight(TrackingData& level) {
    return TimeSuccessWeight * Seconds(level, Result::Success) + TimeFailedWeight * Seconds(level, Result::Failed);
}

/// Also brings the total and the weight of the level just won up to date.
double CalculateAveragePlayTime(TrackingData& won, TrackingData& last) {
    if (last.totalTime <= 0) last.totalTime = kAssumedSeconds;
    if (won.totalTime <= 0) won.totalTime = last.totalTime;
    if (last.weight <= 0) last.weight = 1;

    // The win has already raised the current level, so the level just won is one below it.
    const double difficulty = DifficultyWeight(GameContext::LevelCurrent() - 1);
    const double seconds = CalculateTimeByWeight(won);
    // With a last total of 300 at weight 1, a Normal level lost in 50 s and then won in 100 s
    // gives 0.8 * 100 + 0.2 * 50 = 90 seconds. The value is 298.5 + 90 = 388.5, the new weight
    // 1.995, and the average about 195 s.
    const double timeValue = last.totalTime * DWeight + difficulty * seconds;
    won.weight = last.weight * DWeight + difficulty;
    // The tries come from the store or the server and may add up past what the total can hold.
    constexpr double kLongest = std::numeric_limits<int>::max(), kShortest = std::numeric_limits<int>::min();
    won.totalTime = static_cast<int>(std::clamp(won.totalTime + seconds, kShortest, kLongest));

    Log::Error("===================== Last Level =====================");
    Log::Error("Weight: {}", last.weight);
    Log::Error("timePlayDataWin: {}", Seconds(last, Result::Success));
    Log::Error("timePlayDataLose: {}", Seconds(last, Result::Failed));
    Log::Error("LevelTrackingData.lastLevel.totalTime: {}", last.totalTime);
    Log::Error("timePlayDataWin Current: {}", Seconds(won, Result::Success));
    Log::Error("CalculateTimeByWeight(currentLevelData): {}", seconds);
    Log::Error("Weight: {}", won.weight);
    Log::Error("timeValue: {}", timeValue);
    return timeValue / won.weight;
}

void SaveAndSend() {
    Tracker& tracker = TheTracker();
    ++tracker.record.sequence;
    StoreRecord(Key, tracker.record);
    // The message is made when the callback runs, so it carries the record as it stands at that
    // moment.
    DoAllTheSameThingOneTime::DoAction(std::string(Key), {}, tracker.Bind([] { CSTrackingLevelUpdate().Send(); }));
}

}  // namespace

void Initialize() { TheTracker(); }

const LevelTrackingData& Data() { return TheTracker().record; }

double GetNextEWeightValue(double weight) { return weight * DWeight + DifficultyWeight(GameContext::LevelCurrent()); }

void TrackResultLevel(Result result, int secondsPlayed) {
    Guarded("Tracking a level's result", [&] {
        auto& [sequence, current, last] = TheTracker().record;
        Tries(current, result).push_back(secondsPlayed);
        if (result == Result::Success) {
            // The calculation also fills in the total and the weight of `current`, so it must come
            // before the copy into `last`.
            GameContext::WrapperLevel().UpdateAveragePlayTime(CalculateAveragePlayTime(current, last));
            last = current;
            // The total stays 0 here; the next win then starts it from the last level's total.
            current = {.level = GameContext::LevelCurrent(), .weight = GetNextEWeightValue(last.weight)};
        }
        SaveAndSend();
    });
}

void SyncData(const LevelTrackingData& server) {
    LevelTrackingData& local = TheTracker().record;
    if (server.sequence < local.sequence) {
        CSTrackingLevelUpdate().Send();
    } else if (local.lastLevel.weight == 0) {
        // Keeps the current level's tries and takes from the server only what they build on.
        // SaveAndSend then raises the sequence to one past the server's.
        local.sequence = server.sequence;
        local.lastLevel = server.lastLevel;
        local.currentLevel.weight = GetNextEWeightValue(server.lastLevel.weight);
        SaveAndSend();
    } else {
        local = server;
    }
}

}  // namespace TrackingLevelManager

void SCTrackingLevel::OnData() {
    if (levelTrackingData) TrackingLevelManager::SyncData(*levelTrackingData);
}

}  // namespace lanehop
