/*
 * Gives the shared ranking rules the daily race's own steps: the chase range, the win streak, the
 * podium rewards and the entry of the server's record.
 */
#include "events/rankings/wrapper_daily_ranking.h"

namespace lanehop {

std::pair<int, int> WrapperDailyRanking::ChaseRange(int level) {
    if (level < 50) return {8, 20};
    return level < 100 ? std::pair{18, 25} : std::pair{20, 25};
}

int WrapperDailyRanking::WinStreak() const {
    return data ? std::clamp(data->winStreak, 0, static_cast<int>(FactorByWinStreak.size()) - 1) : 0;
}

std::string WrapperDailyRanking::StateName() const {
    // The cast goes by number, so DailyState must keep the order of RankingState.
    return std::string(boost::describe::enum_to_string(static_cast<DailyState>(GetState()), "?"));
}

// WinLevel reads the bonus before this step, so the first win in a row adds 1 and the fifth 20.
// Needs a record; the callers check for it.
void WrapperDailyRanking::CountWin() { data->winStreak = std::min(WinStreak() + 1, 4); }

void WrapperDailyRanking::CountLoss() { data->winStreak = 0; }

void WrapperDailyRanking::SettleRecord() {
    if (data->winStreak == WinStreak()) return;
    Log::Warning("DailyRankingData: win streak {} is out of 0..4; taken as {}", data->winStreak, WinStreak());
    data->winStreak = WinStreak();
}

void WrapperDailyRanking::OnInitializeComplete() {
    using B = BoosterReward::Enum;
    const auto booster = [](B kind) { return std::make_shared<BoosterReward>(1, kind); };
    // Index 0 is place 1; a place past the end gets no rewards.
    rewards_ = {{booster(B::SortBooster), booster(B::VIPBooster), booster(B::MergeBooster)},
                {booster(B::VIPBooster), booster(B::ShuffleBooster)},
                {booster(B::ShuffleBooster)}};
}

void SCDailyRanking::OnData() {
    WrapperDailyRanking& race = GameDataCenter::GetOrCreate<WrapperDailyRanking>();
    // Set before the sync, which already ticks or finishes bots through this engine.
    race.SetBots(std::make_shared<BotDailyRanking>());
    race.SyncFromServer(data);
    Messenger::Send(*this);
}

void SCDailyRanking::Check(const Json& payload, const RecordRules& rules) const {
    WithFields::Check(payload, rules);
    Racers::CheckRacers(data, WrapperDailyRanking::kTerms.bots);
}

}  // namespace lanehop
