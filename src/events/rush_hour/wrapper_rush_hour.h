// Rush hour: a one-hour race against four bots. Every level won in the hour scores by the vehicles sent off, the best
// compliment and the level's difficulty; when the hour is over the ranking freezes, and first place opens a chest of
// four boosters. The event exists only on the server's word: SCRushHour makes the wrapper or syncs it.
//
// This is the pattern of a competitive live event: the record (rush_hour_data.h), the wrapper with its rules (here),
// its bots (BotRushHour, on events/bots/), the server's message checked where it enters (SCRushHour), and its screens
// (bubble, prepare, race and tutorial popups, play-popup banner), which only ask the wrapper and show.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/bots/bot_event_base.h"
#include "events/event_status.h"
#include "events/rush_hour/rush_hour_data.h"
#include "level_ui/play/banner_popup_play_manager.h"
#include "net/message.h"
#include "player/records/wrapper_event.h"
#include "player/rewards/rewards.h"

namespace lanehop {

class BotRushHour : public BotEventBase<BotRushHourData> {
public:
    /// Below level 50: 6..15; below 100: 7..15; from 100: 10..15.
    std::pair<int, int> GetMinMaxChase() const override;
    /// Of the registered race; 1 and 0 when there is none.
    int UserRound() const override;
    int UserPoint() const override;
    void CallBackWhenBotComplete() override;
    bool IsRaceRunning() const override;
    BotRushHourData* FindBot(int code) override;
};

class WrapperRushHour : public WrapperEvent<WrapperRushHour, RushHourData, CSRushHourUpdate>,
                        public IBubbleLeft,
                        public IBannerPopupPlay,
                        public IEventStatus {
public:
    enum class State { InNotUnlockYet, InPrepare, InRace, Claim, End };
    BOOST_DESCRIBE_NESTED_ENUM(State, InNotUnlockYet, InPrepare, InRace, Claim, End)

    /// Sent on the messenger when the race starts, and when it is closed for good.
    struct JoinRaceEvent {};
    struct EndRaceEvent {};

    static constexpr int timeEvent = 3600;  // seconds
    static constexpr int kRacers = 5;
    /// Points factor by the best compliment tier of the level.
    static constexpr std::array<float, 7> ComboMap = {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 2.f, 2.5f};
    /// Points factor by ModeDifficulty.
    static constexpr std::array<int, 3> DifficultMap = {1, 5, 10};

    // ---- Queries ----

    State GetState() const { return data ? StateOf(data->state) : State::InNotUnlockYet; }
    /// "Level 40" unlocks at 41.
    bool IsUnlock() const;
    bool IsBannerUnlock() const override { return IsUnlock(); }
    bool IsEndEvent() const;
    /// Zero-based place in the ranking; the last place for a code that is not in it.
    int GetRank(int code) const;
    int GetPoint(int code) const;
    /// The player's display name, a bot's, or the fallback.
    std::string GetName(int code) const;
    int GetAvatar(int code) const;
    int LevelShow() const { return levelShow_; }
    int LevelUnlock() const { return levelUnlock_; }
    /// Points of the last level reported; the bubble takes them once.
    int CachePoint = 0;
    int TakeCachePoint() { return std::exchange(CachePoint, 0); }
    const RewardList& GetRewardWin() const { return rewardsWin_; }
    /// The racers' codes in the order of their rows: the bots in their list order, then the player.
    std::vector<int> RowCodes() const;
    EventStatus Status() const override;

    // ---- Rules ----

    /// Starts the hour, from InPrepare only.
    void JoinRace();
    /// The level just played, before the level number advances. A lost level never comes here.
    void EndRound(RoundState roundState);
    /// Points of the level just won: combo factor x vehicles sent off x double time x difficulty, in single precision.
    int CalculatePoint() const;
    /// The formula: a tier below the table counts as its first, and one above it as its last.
    static int PointsFor(int vehicles, int tier, ModeDifficulty difficulty, bool doubled);
    /// Each vehicle that the move hub reports set off.
    void CountBusMove() { ++countBusMove_; }
    void ResetCount() { countBusMove_ = 0; }
    int CountedBusMoves() const { return countBusMove_; }
    void SortTopRank();
    void UpdatePoint();
    /// Only a joined, running race moves to Claim, where its bots stop and its ranking is final; any other state
    /// stays.
    void MoveToClaim();
    void SetStateEvent(State state);
    /// First place claims the chest: the rewards are granted and the race is closed in the same frame. False, and
    /// nothing changes, in any other place or state.
    bool ClaimWin();
    /// Closes the race for good, and takes the wrapper out of the registry.
    void EndRace();

    /// The bots' engine; the server's message gives a new one before each sync.
    void SetBots(std::shared_ptr<BotRushHour> bots) { bots_ = std::move(bots); }
    BotRushHour& Bots();

    static State StateOf(int stored);

protected:
    void OnSyncFromServerComplete() override;
    std::optional<RushHourData> OnInitClient() override;
    void OnInitializeComplete() override;
    /// A race joined here after the server's copy keeps its own end.
    bool KeepLocalEndTime(const RushHourData& server) const override {
        return data->timeStartEventState > server.timeStartEventState;
    }

private:
    void ScheduleEnd(bool announceFinish);
    void OnEndTime(bool announceFinish);
    void CatchUpBots();
    void RebuildPointPlayer();
    void BuildTopRank();

    std::shared_ptr<BotRushHour> bots_;
    std::map<int, int> pointPlayer_;
    std::vector<int> previousTopRank_;
    int levelShow_ = 36, levelUnlock_ = 40;
    int countBusMove_ = 0;
    RewardList rewardsWin_;
};

/// The server's copy of the record. It is checked as it enters: beyond the table's rules, at most four bots with
/// codes of their own and a ranking of the racers only.
struct SCRushHour : WithFields<SCRushHour, SCMessage> {
    void OnData() override;
    void Check(const Json& payload, const RecordRules& rules) const override;
    RushHourData data;
};
BOOST_DESCRIBE_STRUCT(SCRushHour, (VMessage), (data))

}  // namespace lanehop
