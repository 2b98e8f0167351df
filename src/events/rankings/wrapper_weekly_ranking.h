// The weekly ranking: seven days against 49 bots, whose rounds are held to a table by the days since the join. A won
// level scores by its difficulty alone, and places 1 to 10 are rewarded. The shared rules are WrapperRanking's.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "events/rankings/wrapper_ranking.h"
#include "net/message.h"

namespace lanehop {

class WrapperWeeklyRanking;

/// The weekly bots: each round is also held between the rounds a bot may have finished by the day of the race.
class BotWeeklyRanking : public BotRanking<WrapperWeeklyRanking, BotWeeklyRankingData> {
public:
    /// The least and most rounds of a race's day, days 0 to 6.
    static constexpr std::array<std::pair<int, int>, 7> OfflineRound = {
        {{10, 15}, {10, 15}, {10, 15}, {11, 16}, {12, 17}, {13, 20}, {13, 20}}};

    void BotComplete(BotWeeklyRankingData& bot, int numRound) override;
    /// Whether the bot stops for the day, and the rounds to credit (negative to bring it back to the cap).
    std::pair<bool, int> CheckStopBotInDay(const BotWeeklyRankingData& bot, int rounds) const;
    /// The sums of the table's rows from day 0 to the given day, at most day 6.
    static std::pair<int, int> RoundBounds(std::int64_t days);
};

class WrapperWeeklyRanking
    : public WrapperRanking<WrapperWeeklyRanking, WeeklyRankingData, CSWeeklyRankingUpdate, BotWeeklyRanking> {
public:
    enum class WeeklyState { InPrepare, InWeeklyRace, Claim };
    BOOST_DESCRIBE_NESTED_ENUM(WeeklyState, InPrepare, InWeeklyRace, Claim)

    using JoinWeeklyRankingEvent = JoinEvent;
    using EndWeeklyRankingEvent = EndEvent;

    static constexpr RankingTerms kTerms{.raceSeconds = 7 * WrapperTime::SecondOneDay,
                                         .bottomLeast = 10,
                                         .bottomMost = 14,
                                         .bots = 49,
                                         .why = Why_SourceSink::WeeklyRanking};

    /// Below level 50: 50..90; below 100: 60..90; from 100: 70..90.
    static std::pair<int, int> ChaseRange(int level);

    void JoinWeeklyRanking() { Join(); }
    std::string StateName() const;
    /// Places 1 to 10.
    const std::vector<RewardList>& RewardsByPlace() const { return rewards_; }

    int StreakBonus() const { return 0; }
    void CountWin() {}
    void CountLoss() {}
    void SettleRecord() {}

protected:
    void OnInitializeComplete() override;

private:
    std::vector<RewardList> rewards_;
};

/// The server's copy of the record, checked as it enters: at most 49 bots with codes of their own and a ranking of the
/// racers only.
struct SCWeeklyRanking : WithFields<SCWeeklyRanking, SCMessage> {
    void OnData() override;
    void Check(const Json& payload, const RecordRules& rules) const override;
    WeeklyRankingData data;
};
BOOST_DESCRIBE_STRUCT(SCWeeklyRanking, (VMessage), (data))

}  // namespace lanehop
