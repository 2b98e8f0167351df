// The last jump: a day-long climb of seven steps against 99 simulated opponents. Each won level is one step up and
// thins the field; a lost level ends the climb. Whoever reaches the seventh step shares 10000 gold with those still
// standing. Three climbs may be started a day, the first with a gift of unlimited lives.
//
// The event exists only on the server's word: SCLastJump makes the wrapper or syncs it. The tower popup plays the
// climb and pays the prize; the wrapper holds the rules and the record.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "common_ui/flow/flow_roles.h"
#include "events/event_status.h"
#include "events/progress/last_jump/last_jump_data.h"
#include "player/records/wrapper_event.h"
#include "toolkit/reward/reward.h"

namespace lanehop {

class WrapperLastJump : public WrapperEvent<WrapperLastJump, LastJumpData, CSLastJumpUpdate>,
                        public IBubbleLeft,
                        public IForceShowPopupBackHome,
                        public IEventStatus {
public:
    /// Sent on the messenger when the event is over for the day.
    struct EndLastJump {};

    static constexpr int kTop = 7;
    static constexpr int GoldPride = 10000;
    static constexpr int kOpponents = 99;
    static constexpr int kClimbsADay = 3;
    /// The level from which the event shows itself on the way home.
    static constexpr int kLevelShow = 26;

    /// By the step just reached, 1..6: the floor of opponents left, and the least and most that drop out.
    struct Removal {
        int floor, least, most;
    };
    static constexpr std::array<Removal, 6> DataSubOpponentLess = {
        {{55, 10, 40}, {40, 15, 20}, {30, 10, 20}, {20, 5, 15}, {15, 5, 10}, {12, 2, 10}}};
    /// At the top the count is drawn afresh: an entry by its weight in 100, then a count within its ends.
    static constexpr std::array<int, 5> LastLevelWeight = {64, 20, 10, 5, 1};
    static constexpr std::array<std::pair<int, int>, 5> LastLevelSub = {{{10, 11}, {9, 9}, {7, 8}, {5, 6}, {1, 4}}};

    // ---- Queries ----

    int Level() const { return data ? data->level : 0; }
    int OpponentsLeft() const { return data ? data->numOpponentLess : kOpponents; }
    bool InClimb() const { return data && data->inEventState == 1; }
    /// In a climb, or at the top with the prize still to pay: the tower, not the invitation.
    bool ShowsTower() const { return InClimb() || Level() >= kTop; }
    bool IsSubscribed() const { return data && data->subscribe == 1; }
    /// No climb started yet today.
    bool CheckFirstTime() const { return data && data->numCanPlay == kClimbsADay; }
    /// The prize share: 10000 / (opponents + 1), in whole hundreds.
    int GetGoldClaim() const { return GoldFor(OpponentsLeft()); }
    static int GoldFor(int opponentsLeft);
    std::shared_ptr<IReward> GetRewardClaim() const;
    /// The climb at the last recorded loss; 0 after start-up and every reset.
    int LevelCacheBeforeLose = 0;
    EventStatus Status() const override;

    static int GetLastJumpIntro();
    static void SetLastJumpIntro(int value);

    // ---- Rules ----

    /// A won game level, while subscribed: one step up and fewer opponents. A pending loss is settled first.
    void LevelWin();
    /// A lost game level, while subscribed: the loss waits for LoseState. A climb at the top keeps its prize.
    void LevelLose();
    /// Settles a pending loss: the climb starts over, or the day is over when no climb is left.
    void LoseState();
    /// Over for the day: the wrapper leaves the registry and EndLastJump is sent.
    void EndState();
    void SetSubscribe(int value);
    /// A climb starts.
    void SubNumCanPlay();
    /// The lives gift of the day's first climb: the lives are granted and the climb started in one frame. False,
    /// and nothing changes, once a climb has started.
    bool ClaimLivesGift(IReward& lives);
    /// The prize at the top: granted and the event ended in one frame. False, and nothing paid, below the top or
    /// once paid.
    bool ClaimPrize();

    // ---- The popup flow ----

    bool ConditionBackHomePopup() override;
    void ActionShowPopup() override;

protected:
    std::optional<LastJumpData> OnInitClient() override;
    void OnInitNewDay() override;
    void OnSyncFromServerComplete() override;

private:
    void ResetData();
    void SubNumOpponentLess(bool lastLevel);
    static int GetRandomSubLastLevelByWeight();
    void ScheduleEnd();
    void OnEndOfDay();
    /// Writes the record and what the same step granted in this frame, so that a kill keeps both or neither.
    void CommitNow();
};

/// The server's copy of the record, checked as it enters by the table's rules.
struct SCLastJump : WithFields<SCLastJump, SCMessage> {
    void OnData() override;
    LastJumpData lastJumpData;
};
BOOST_DESCRIBE_STRUCT(SCLastJump, (VMessage), (lastJumpData))

}  // namespace lanehop
