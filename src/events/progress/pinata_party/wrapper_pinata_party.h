// The pinata party: a timed event in which every won level fills the current pinata with candies. A full pinata breaks
// and its chest waits to be claimed; the candies over go into the next one. Chests are claimed in pinata order. The
// candies of a win come from the level's difficulty and its best combo, twice during double time. The event exists
// only on the server's word: SCPinataParty makes the wrapper or syncs it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "events/event_status.h"
#include "events/progress/pinata_party/pinata_data.h"
#include "net/message.h"
#include "player/records/wrapper_event.h"
#include "player/rewards/rewards.h"

namespace lanehop {

class WrapperPinataParty : public WrapperEvent<WrapperPinataParty, PinataData, CSPinataPartyUpdate>,
                           public IBubbleLeft,
                           public ITutorialHome,
                           public IEventStatus {
public:
    enum class State { Locked = -1, New = 0, Running = 1, Finished = 2 };

    /// Base candies by difficulty: normal, hard, super hard.
    static constexpr std::array<int, 3> PointByDiff = {1, 5, 10};
    /// By the best combo tier + 1 (no tier: -1).
    static constexpr std::array<float, 8> MultiByCombo = {1.f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 2.f, 2.5f};

    /// The candies of one win before double time: the product in single precision, rounded half to even.
    static int CandiesFor(int difficulty, int comboMax);

    // ---- Queries ----

    int Count() const { return static_cast<int>(ListPoints.size()); }
    bool IsShow() const;
    bool IsUnlock() const;
    bool IsMax() const { return data && data->level >= Count(); }
    /// A broken pinata's chest waits.
    bool IsHavingReward() const { return data && data->indexClaimed < data->level; }
    bool IsFinish() const { return data && data->state == static_cast<int>(State::Finished); }
    /// A chest that the bubble has already shown as reached is unclaimed.
    bool NotifyRewardBubble() const;
    int LevelShow() const { return levelShow_; }
    int LevelUnlock() const { return levelUnlock_; }
    EventStatus Status() const override;

    std::vector<int> ListPoints;
    std::vector<RewardList> ListRewards;

    // ---- Rules ----

    /// A won level, before the level number advances.
    void AddPoint(int difficulty, int comboMax);
    /// A level starts: the bubble and the popup will animate from the record as it is now.
    void ResetCache();
    /// Claims the next chest and grants it, written in the same frame. The chest's rewards, or none when no chest
    /// waits.
    RewardList ClaimReward();

    bool ConditionTutorial() override;
    void DoTutorial() override;

protected:
    void OnSyncFromServerComplete() override;
    std::optional<PinataData> OnInitClient() override { return PinataData{}; }
    void OnInitializeComplete() override;

private:
    void ScheduleEnd();
    void OnEndTime();

    int levelShow_ = 30, levelUnlock_ = 35;
};

/// The server's copy of the record, checked as it enters: beyond the table's rules, no more pinatas broken or claimed
/// than there are.
struct SCPinataParty : WithFields<SCPinataParty, SCMessage> {
    void OnData() override;
    void Check(const Json& payload, const RecordRules& rules) const override;
    PinataData dataServer;
};
BOOST_DESCRIBE_STRUCT(SCPinataParty, (VMessage), (dataServer))

}  // namespace lanehop
