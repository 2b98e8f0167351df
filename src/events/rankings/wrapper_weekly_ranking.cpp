/*
 * Credits finished rounds to the bots and turns them into points, and feeds the server's record
 * into the race. BotComplete first limits the rounds by the bot's own chase limit, then asks
 * CheckStopBotInDay, which measures them against the summed day table or, for a player below that
 * table, against the player's own rounds. Points and round time follow from the rounds that
 * survive. On the server's side, Check vets the payload and OnData stores it in the race.
 */
#include "events/rankings/wrapper_weekly_ranking.h"

namespace lanehop {

// ---- Bots ----

std::pair<int, int> BotWeeklyRanking::RoundBounds(std::int64_t days) {
    // Days are clamped to the table: a negative day counts as day 0 and day 9 as day 6. Day 3
    // gives {10+10+10+11, 15+15+15+16} = {41, 61}.
    std::pair<int, int> bounds{0, 0};
    const std::int64_t last = std::clamp<std::int64_t>(days, 0, static_cast<std::int64_t>(OfflineRound.size()) - 1);
    for (std::int64_t day = 0; day <= last; ++day) {
        bounds.first += OfflineRound[static_cast<std::size_t>(day)].first;
        bounds.second += OfflineRound[static_cast<std::size_t>(day)].second;
    }
    return bounds;
}

std::pair<bool, int> BotWeeklyRanking::CheckStopBotInDay(const BotWeeklyRankingData& bot, int rounds) const {
    const WrapperWeeklyRanking* race = GameDataCenter::Get<WrapperWeeklyRanking>();
    const std::int64_t timeStart = race && race->data ? race->data->timeStart : WrapperTime::CurrentSecond();
    const auto [least, most] = RoundBounds((WrapperTime::CurrentSecond() - timeStart) / WrapperTime::SecondOneDay);
    const int userRound = UserRound();
    if (userRound < least) {
        // A player behind the day's pace is chased closely, neither far ahead nor far behind.
        const int target = Random().Range(0, 2) == 0 ? userRound * 90 / 100 : userRound * 110 / 100;
        // With userRound 20 the target is 18 or 22. For target 22, a bot on round 15 asking for 10
        // gets 7, and one on round 25 gets -3. The flag is true even when all the rounds fit.
        return {true, target < rounds + bot.round ? target - bot.round : rounds};
    }
    // Reaching the cap exactly does not stop the bot. On day 0 the cap is 15: from round 12, 3
    // rounds pass, while 5 are cut to 3 with a stop.
    const bool stop = most < rounds + bot.round;
    return {stop, stop ? most - bot.round : rounds};
}

void BotWeeklyRanking::BotComplete(BotWeeklyRankingData& bot, int numRound) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    int k = std::clamp(numRound, 0, std::max(0, bot.limitedChase - bot.round));
    bool stop = false;
    std::tie(stop, k) = CheckStopBotInDay(bot, k);
    // The cap may bring the bot's round back to its target; its points stand.
    bot.round = std::max(0, bot.round + k);
    if (bot.botType == BotType::Bottom) {
        // A bottom bot's points are replaced, not added to. The product is taken in 64 bits so
        // that a large score cannot overflow int.
        if (k >= 1) bot.point = static_cast<int>(static_cast<std::int64_t>(UserPoint()) * kBottomShare / 100);
    } else {
        for (int i = 0; i < k; ++i) bot.point += GetBotScore(bot);
        TickBot(bot, 0);
    }
    if (!stop && bot.round >= bot.limitedChase) {
        const int x = Random().Range(0, 101), y = Random().Range(10, 31);
        bot.timeOneRound = x < y ? BotRoundTime::kStopped : bot.timeOneRound * (100 + Random().Range(5, 16)) / 100;
        TickBot(bot, 0);
    }
    CallBackWhenBotComplete();
    Messenger::Send(bot);
}

// ---- The race ----

std::pair<int, int> WrapperWeeklyRanking::ChaseRange(int level) {
    if (level < 50) return {50, 90};
    return level < 100 ? std::pair{60, 90} : std::pair{70, 90};
}

std::string WrapperWeeklyRanking::StateName() const {
    return std::string(boost::describe::enum_to_string(static_cast<WeeklyState>(GetState()), "?"));
}

void WrapperWeeklyRanking::OnInitializeComplete() {
    using B = BoosterReward::Enum;
    const auto booster = [](B kind) -> std::shared_ptr<IReward> { return std::make_shared<BoosterReward>(1, kind); };
    const auto lives = [](int seconds) -> std::shared_ptr<IReward> {
        return std::make_shared<UnlimitedLiveReward>(seconds);
    };
    rewards_ = {{booster(B::SortBooster), booster(B::VIPBooster), booster(B::SlotBooster), booster(B::MergeBooster),
                 std::make_shared<SlotReward>(900), lives(3600)},
                {booster(B::SortBooster), booster(B::VIPBooster), booster(B::ShuffleBooster), lives(1800)},
                {booster(B::SortBooster), booster(B::ShuffleBooster), lives(900)}};
    // Places 4 to 10: one shuffle each.
    for (int place = 4; place <= 10; ++place) rewards_.push_back({booster(B::ShuffleBooster)});
}

void SCWeeklyRanking::OnData() {
    WrapperWeeklyRanking& race = GameDataCenter::GetOrCreate<WrapperWeeklyRanking>();
    // The race is created if absent, and subscribers are told only after the sync, so they read
    // the new record.
    race.SetBots(std::make_shared<BotWeeklyRanking>());
    race.SyncFromServer(data);
    Messenger::Send(*this);
}

void SCWeeklyRanking::Check(const Json& payload, const RecordRules& rules) const {
    WithFields::Check(payload, rules);
    Racers::CheckRacers(data, WrapperWeeklyRanking::kTerms.bots);
}

}  // namespace lanehop
