// The bus race: the player against four bots, first to win 10 levels. Each level won moves the player's bus a round;
// each bot moves on its own timer. The first three to the finish take their place's chest; a player overtaken by three
// finishers may start a new race while the event lasts. The event exists only on the server's word: SCBusRace makes
// the wrapper or syncs it, and the client never asks for it.
//
// Its bots run their own rounds here (a race of a fixed length, without chase rounds), on the shared round time
// (events/bots/round_time.h) and names (events/bots/bot_names.h).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common_ui/flow/flow_roles.h"
#include "events/bots/bot_event_data.h"
#include "events/bus_race/bus_race_data.h"
#include "events/event_status.h"
#include "level_ui/play/banner_popup_play_manager.h"
#include "net/message.h"
#include "player/records/wrapper_event.h"
#include "player/rewards/rewards.h"

namespace lanehop {

class WrapperBusRace : public WrapperEvent<WrapperBusRace, BusRaceData, CSBusRaceUpdate>,
                       public IBubbleLeft,
                       public IShowPopupLogin,
                       public IForceShowPopupBackHome,
                       public IBannerPopupPlay,
                       public IEventStatus {
public:
    enum class State { InNotUnlockYet = -1, InPrepare = 0, InShowRewardStartRace = 1, InRace = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(State, InNotUnlockYet, InPrepare, InShowRewardStartRace, InRace)

    /// Sent on the messenger when a race starts, and when it is closed. Each racer's move is sent as its UserBusRace.
    struct JoinRaceEvent {};
    struct EndRaceEvent {};

    static constexpr int QuantityRound = 10;
    static constexpr int kBots = 4;
    /// Finishers after whom the race is decided, and whose places have a chest.
    static constexpr int kPodium = 3;
    static constexpr const char* PreKeyBot = "BotBusRace_";
    /// Out of 100: a bot's timer below this draw (itself drawn in 50..80) makes no progress.
    static constexpr int kStallLow = 50, kStallHigh = 80;

    // ---- Queries ----

    State GetState() const { return data ? StateOf(data->state) : State::InNotUnlockYet; }
    /// "Level 23" unlocks at 24.
    bool IsUnlock() const;
    bool IsBannerUnlock() const override { return IsUnlock(); }
    bool IsEndEvent() const;
    /// Three have finished, and the player is not among them.
    bool IsLoseRace() const;
    /// The player's place from 1: among the finishers, or after them by the standings.
    int RankMe() const;
    /// A racer's place among the finishers from 1; 4 while it has not finished.
    int RankOther(int code) const;
    /// The racers who have not finished, best first.
    const std::vector<UserBusRace>& RacingPlayers() const { return sortRacingPlayers; }
    /// The player's display name, a bot's, or the fallback; shown as literal text.
    std::string GetName(int code) const;
    int GetAvatar(int code) const;
    int GetRound(int code) const;
    int LevelShow() const { return levelShow_; }
    int LevelUnlock() const { return levelUnlock_; }
    RoundState LastResult() const { return roundStateCurrent; }
    /// The chest of a place from 1 to 3.
    const RewardList& RewardsOf(int place) const;
    EventStatus Status() const override;

    // ---- Rules ----

    /// Starts a race, from InPrepare only: the prepare popup and the banner both join, and only the first press counts.
    void JoinRace();
    /// The level just played, before the level number advances.
    void EndRound(RoundState roundState);
    /// The player's place claims its chest: the rewards are granted and the race closed in the same frame. 0, and
    /// nothing changes, unless the player finished a running race in the first three; else the place claimed.
    int ClaimChest();
    /// Closes the race: back to InPrepare with no bots.
    void EndRace();
    void SetStateEvent(State state);

    /// Seconds for one of a bot's rounds after a level that ended so.
    std::int64_t RoundTime(RoundState roundState) const;

    static State StateOf(int stored);

    // ---- The popup flow ----

    int ShowLimitedCount() const override { return 1'000'000; }
    bool ConditionBackHomePopup() override;
    bool ConditionLoginPopup() override { return true; }
    /// The race popup, or in InPrepare the prepare popup as if it opened by itself (in the screens' file).
    void ActionShowPopup() override;

protected:
    void OnSyncFromServerComplete() override;
    std::optional<BusRaceData> OnInitClient() override;
    void OnInitializeComplete() override;

private:
    void ScheduleEnd();
    void OnEndTime();
    void Resort();
    void TickBot(const BotBusRaceData& bot, std::int64_t allowance);
    void OnBotTimer(int code);
    /// The bot reaches the finish if it got there; true once three have.
    void FinishIfThere(BotBusRaceData& bot);
    void RemoveBotTimers();
    void CatchUpBots();
    void ReTimeBots();
    void RememberRounds();
    BotBusRaceData* FindBot(int code);

    std::vector<UserBusRace> sortRacingPlayers;
    int levelShow_ = 15, levelUnlock_ = 23;
    RoundState roundStateCurrent = RoundState::Init;
    std::array<RewardList, kPodium> ListReward;
};

/// The server's copy of the record, checked as it enters: beyond the table's rules, four bots at most with codes of
/// their own, no round past the finish, and finishers who are racers, each once.
struct SCBusRace : WithFields<SCBusRace, SCMessage> {
    void OnData() override;
    void Check(const Json& payload, const RecordRules& rules) const override;
    BusRaceData busRaceData;
};
BOOST_DESCRIBE_STRUCT(SCBusRace, (VMessage), (busRaceData))

/// The rounds the screens last showed, to animate from: by racer code for the race popup, and the player's for the
/// bubble. The wrapper writes them when a race starts or a sync finds one running.
struct BusRaceRemembered {
    static std::map<int, int>& PreviousPoint();
    static int& PreviousRound();
};

}  // namespace lanehop
