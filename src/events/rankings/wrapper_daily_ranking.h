// The daily ranking: a day against 19 bots. A won level adds a bonus for the levels won in a row before it (1, 2, 5,
// 10 or 20), and places 1 to 3 are rewarded. The shared rules are WrapperRanking's.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "events/rankings/wrapper_ranking.h"
#include "net/message.h"

namespace lanehop {

class WrapperDailyRanking;
using BotDailyRanking = BotRanking<WrapperDailyRanking, BotDailyRankingData>;

class WrapperDailyRanking
    : public WrapperRanking<WrapperDailyRanking, DailyRankingData, CSDailyRankingUpdate, BotDailyRanking> {
public:
    enum class DailyState { InPrepare, InDailyRace, Claim };
    BOOST_DESCRIBE_NESTED_ENUM(DailyState, InPrepare, InDailyRace, Claim)

    using JoinDailyRankingEvent = JoinEvent;
    using EndDailyRankingEvent = EndEvent;

    static constexpr RankingTerms kTerms{.raceSeconds = WrapperTime::SecondOneDay,
                                         .bottomLeast = 1,
                                         .bottomMost = 4,
                                         .bots = 19,
                                         .why = Why_SourceSink::DailyRanking};
    /// The bonus of a won level by the levels won in a row before it, 0 to 4. Added to the level's points.
    static constexpr std::array<int, 5> FactorByWinStreak = {1, 2, 5, 10, 20};

    /// Below level 50: 8..20; below 100: 18..25; from 100: 20..25.
    static std::pair<int, int> ChaseRange(int level);

    void JoinDailyRanking() { Join(); }
    /// The streak as a factor index: a stored one outside 0..4 counts as the nearest end.
    int WinStreak() const;
    std::string StateName() const;
    /// Places 1 to 3.
    const std::vector<RewardList>& RewardsByPlace() const { return rewards_; }

    // The race's own steps of the shared rules.
    int StreakBonus() const { return FactorByWinStreak[static_cast<std::size_t>(WinStreak())]; }
    void CountWin();
    void CountLoss();
    void SettleRecord();

protected:
    void OnInitializeComplete() override;

private:
    std::vector<RewardList> rewards_;
};

/// The server's copy of the record, checked as it enters: beyond the table's rules, at most 19 bots with codes of their
/// own and a ranking of the racers only.
struct SCDailyRanking : WithFields<SCDailyRanking, SCMessage> {
    void OnData() override;
    void Check(const Json& payload, const RecordRules& rules) const override;
    DailyRankingData data;
};
BOOST_DESCRIBE_STRUCT(SCDailyRanking, (VMessage), (data))

}  // namespace lanehop
