// The rescue bus: a timed event shaped as a tower. Every won level lifts the bus a point (two in double time); floors
// stand at fixed totals, and each floor reached offers its chest once, in any order. A lost level, or one left by
// closing the app, drops the bus back to the last floor it reached; the top floor ends the climb. The event exists only
// on the server's word: SCRescueBus makes the wrapper or syncs it.
#pragma once

#include <vector>

#include "events/event_status.h"
#include "events/progress/rescue_bus/rescue_bus_data.h"
#include "net/message.h"
#include "player/records/wrapper_event.h"
#include "player/rewards/rewards.h"

namespace lanehop {

class WrapperRescueBus : public WrapperEvent<WrapperRescueBus, RescueBusData, CSRescueBusUpdate>,
                         public IBubbleRight,
                         public ITutorialHome,
                         public IEventStatus {
public:
    /// The tower has room for ten floors.
    static constexpr std::size_t kMostFloors = 10;

    // ---- Queries ----

    int Count() const { return static_cast<int>(ListPoints.size()); }
    bool IsShow() const;
    bool IsUnlock() const;
    /// The end has passed in this run; wins and losses no longer count.
    bool IsFinishing() const { return isFinishing_; }
    /// The last floor at or below that point, or -1 below the first.
    int GetMilestoneByPoint(int point) const;
    /// A reached floor is unclaimed.
    bool GetNumRewardCanClaim() const;
    bool IsClaimed(int index) const;
    /// At the top with nothing left to claim.
    bool IsEndEarly() const;
    int MaxPoint() const { return maxPoint_; }
    int LevelUnlock() const { return levelUnlock_; }
    EventStatus Status() const override;

    std::vector<int> ListPoints;
    std::vector<RewardList> ListRewards;

    // ---- Rules ----

    void AddPointByWin();
    /// A lost level, or one left by closing the app: back to the last floor reached.
    void SubtractPointByLose();
    /// A level starts: the bubble and the tower will animate from the record as it is now.
    void BeforeInGame();
    /// Claims a reached floor's chest and grants it, written in the same frame. Its rewards, or none when the floor is
    /// not reached or already claimed.
    RewardList DoClaim(int index);
    void SetTutValue(int value);

    bool ConditionTutorial() override;
    void DoTutorial() override;

protected:
    void OnSyncFromServerComplete() override;
    std::optional<RescueBusData> OnInitClient() override { return RescueBusData{}; }
    void OnInitializeComplete() override;

private:
    void OnEndTime();

    int levelShow_ = 20, levelUnlock_ = 25, maxPoint_ = 0;
    bool isFinishing_ = false;
};

/// The server's copy of the record, checked as it enters: beyond the table's rules, floors of the tower only.
struct SCRescueBus : WithFields<SCRescueBus, SCMessage> {
    void OnData() override;
    void Check(const Json& payload, const RecordRules& rules) const override;
    RescueBusData dataServer;
};
BOOST_DESCRIBE_STRUCT(SCRescueBus, (VMessage), (dataServer))

}  // namespace lanehop
