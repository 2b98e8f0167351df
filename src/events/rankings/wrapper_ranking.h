// The daily and weekly rankings are one race with two sets of terms: a day against 19 bots, a week against 49. Every
// level won during a race scores by its difficulty; the bots score on their own timers. When the time is over the
// ranking freezes and the player claims the rewards of the place reached; a new race starts five seconds after the
// claim. Both exist only on the server's word, from level 20 on: SCDailyRanking and SCWeeklyRanking make the wrapper
// or sync it. Neither has a bubble; both live on the home screen's leaderboard page.
//
//     class WrapperDailyRanking : public WrapperRanking<WrapperDailyRanking, DailyRankingData, CSDailyRankingUpdate,
//                                                       BotDailyRanking>
//
// The wrapper gives its terms (`kTerms`, below), its reward lists and its bots' rule of a round; the rules here are
// shared.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/prefs.h"
#include "events/bots/bot_event_base.h"
#include "events/bots/racers.h"
#include "events/event_status.h"
#include "events/rankings/ranking_data.h"
#include "player/player_hooks.h"
#include "player/progress/wrapper_level.h"
#include "player/records/wrapper_event.h"
#include "player/rewards/rewards.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {

/// Where the two races differ in number.
struct RankingTerms {
    std::int64_t raceSeconds;     // from the join
    int bottomLeast, bottomMost;  // bottom bots, both ends included; one or two chase bots; stupid ones the rest
    int bots;
    const char* why;  // the reason of the claim's grants
};

/// The three states, whatever each race names its second.
enum class RankingState { InPrepare, InRace, Claim };

/// A ranking race's bots: they find their race in the registry, which may be gone.
template <class Wrapper, class BotData>
class BotRanking : public BotEventBase<BotData> {
public:
    std::pair<int, int> GetMinMaxChase() const override { return Wrapper::ChaseRange(GameContext::LevelCurrent()); }
    int UserRound() const override {
        const Wrapper* race = GameDataCenter::Get<Wrapper>();
        return race && race->data ? race->data->round : 1;
    }
    int UserPoint() const override {
        const Wrapper* race = GameDataCenter::Get<Wrapper>();
        return race && race->data ? race->data->point : 0;
    }
    void CallBackWhenBotComplete() override {
        if (Wrapper* race = GameDataCenter::Get<Wrapper>()) race->UpdatePoint();
    }
    bool IsRaceRunning() const override {
        const Wrapper* race = GameDataCenter::Get<Wrapper>();
        return race && race->GetState() == RankingState::InRace;
    }
    BotData* FindBot(int code) override {
        Wrapper* race = GameDataCenter::Get<Wrapper>();
        if (!race || !race->data) return nullptr;
        const auto bot = std::ranges::find(race->data->botData, code, &BotData::code);
        return bot != race->data->botData.end() ? &*bot : nullptr;
    }
    /// 1 to 5 times the difficulty factor of the bot's round: 1, 5 or 10.
    int GetBotScore(const BotData& bot) const override {
        return Random().Range(1, 6) * this->kDifficultMap[static_cast<int>(SpecificLevelDifficulty(bot.round))];
    }
};

template <class Wrapper, class Data, class CS, class Bot>
class WrapperRanking : public WrapperEvent<Wrapper, Data, CS>, public IEventStatus {
public:
    using Row = std::conditional_t<std::is_same_v<Data, DailyRankingData>, LeaderboardElementDailyData,
                                   LeaderboardElementWeeklyData>;
    using BotData = typename decltype(Data::botData)::value_type;

    static constexpr int levelUnlockDailyWeekly = 20;
    /// Points of a won level by ModeDifficulty.
    static constexpr std::array<int, 3> ScoreByDifficulty = {1, 5, 10};
    /// Seconds from the claim to the next race.
    static constexpr int kSecondsToNextRace = 5;
    /// The catch-up's share of the bots' gain that is cut, by the share of the race the player was away, in percent:
    /// the first row whose bound is above it.
    static constexpr std::pair<int, float> OfflineDurationAndSubScore[] = {{25, .2f}, {50, .5f}, {75, .7f}, {100, .9f}};

    /// Sent on the messenger, with no instance, when a race starts and when its end comes.
    struct JoinEvent {};
    struct EndEvent {};

    // ---- Queries ----

    RankingState GetState() const {
        return this->data ? static_cast<RankingState>(std::clamp(this->data->state, 0, 2)) : RankingState::InPrepare;
    }
    bool Unlock() const { return GameContext::LevelCurrent() >= levelUnlockDailyWeekly; }
    bool HaveBubble() const override { return false; }
    /// One-based place in the ranking; the ranking's length for a code that is not in it.
    int GetRank(int code) const {
        if (!this->data) return 0;
        const auto& rank = this->data->topRank;
        const auto found = std::ranges::find(rank, code);
        return static_cast<int>(found != rank.end() ? found - rank.begin() + 1 : rank.size());
    }
    int GetPoint(int code) const {
        const auto found = pointPlayer_.find(code);
        return found != pointPlayer_.end() ? found->second : 0;
    }
    std::string GetName(int code) const { return Racers::Name(this->data ? &*this->data : nullptr, code); }
    int GetAvatar(int code) const { return Racers::Avatar(this->data ? &*this->data : nullptr, code); }
    /// Whether the race ended after a join, and its prize waits.
    bool CanClaim() const { return this->data && GetState() == RankingState::Claim && this->data->timeStart > 0; }

    EventStatus Status() const override {
        EventStatus status{.state = static_cast<const Wrapper*>(this)->StateName()};
        status.points = this->data ? this->data->point : 0;
        if (this->data && !this->data->topRank.empty()) {
            // In a race, where the next sort will put the player: below every bot with as many points or more.
            status.place = 1;
            for (const BotData& bot : this->data->botData) status.place += bot.point >= this->data->point ? 1 : 0;
            if (GetState() == RankingState::Claim) status.place = GetRank(CurrentUserCode());
        }
        status.endTime = this->data ? this->data->endTime : 0;
        if (this->data)
            for (const BotData& bot : this->data->botData)
                status.bots.push_back({bot.code, bot.round, bot.point, bot.limitedChase});
        return status;
    }

    // ---- Rules ----

    /// Starts a race, from InPrepare only: new bots, no points, the player first.
    void Join() {
        if (!this->data || GetState() != RankingState::InPrepare) return;
        const std::int64_t now = WrapperTime::CurrentSecond();
        this->data->timeStart = now;
        this->data->state = static_cast<int>(RankingState::InRace);
        this->data->endTime = now + Wrapper::kTerms.raceSeconds;
        this->data->point = 0;
        this->data->round = 0;
        ScheduleEnd();
        const int chase = Random().Range(1, 3);
        const int bottom = Random().Range(Wrapper::kTerms.bottomLeast, Wrapper::kTerms.bottomMost + 1);
        this->data->botData = Bots().InitBot(chase, Wrapper::kTerms.bots - chase - bottom, bottom);
        InitRank();
        BotStart(false);
        pointPlayer_ = Racers::PointsByCode(*this->data);
        this->SaveAndSend();
        // Told once the new bots stand in the record: whoever hears it sorts the new race, not the last one.
        Messenger::Send(JoinEvent{});
    }

    /// The level just won, before the level number advances. After the end, only the streak counts.
    void WinLevel(ModeDifficulty modeDifficulty) {
        if (!this->data) return;
        Data& d = *this->data;
        if (GetState() != RankingState::Claim) {
            int points =
                ScoreByDifficulty[static_cast<int>(modeDifficulty)] + static_cast<Wrapper*>(this)->StreakBonus();
            if (PlayerHooks::Instance().isDoubleTime && PlayerHooks::Instance().isDoubleTime()) points *= 2;
            d.point = static_cast<int>(std::min<std::int64_t>(std::int64_t{d.point} + points, 1'000'000'000));
            ++d.round;
            Bots().BotContinue(RoundState::Win, d.timeStart, d.botData);
        }
        static_cast<Wrapper*>(this)->CountWin();
        UpdatePoint();
    }

    /// The level just lost. After the end, only the streak counts.
    void LoseLevel() {
        if (!this->data) return;
        static_cast<Wrapper*>(this)->CountLoss();
        if (GetState() != RankingState::Claim)
            Bots().BotContinue(RoundState::Lose, this->data->timeStart, this->data->botData);
        this->SaveAndSend();
    }

    /// Sorts the ranking and gives the rows from the fourth place on; the first three are shown apart.
    std::vector<Row> SortTopRank() {
        std::vector<Row> rows;
        if (!this->data) return rows;
        const std::vector<int> previous = this->data->topRank;
        this->data->topRank = Racers::SortedRank(*this->data);
        Log::Error("previousTopRank{}", Racers::Joined(previous));
        Log::Error("data.topRank{}", Racers::Joined(this->data->topRank));
        rows = Rows();
        this->SaveAndSend();
        return rows;
    }

    /// The rows from the fourth place on, in the order the ranking stands, without sorting it: once a race is over
    /// its final order is what is shown.
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        if (!this->data) return rows;
        for (std::size_t i = 3; i < this->data->topRank.size(); ++i) {
            const int code = this->data->topRank[i];
            Row row;
            row.code = code;
            row.rank = GetRank(code);
            row.score = GetPoint(code);
            row.avatar = GetAvatar(code);
            row.name = GetName(code);
            rows.push_back(std::move(row));
        }
        return rows;
    }

    /// After every bot round and won level.
    void UpdatePoint() {
        if (!this->data) return;
        pointPlayer_ = Racers::PointsByCode(*this->data);
        this->SaveAndSend();
    }

    /// The rewards of a place; none for a place without.
    const RewardList& GetRewardsClaim(int rank) const {
        static const RewardList none;
        const auto& lists = static_cast<const Wrapper*>(this)->RewardsByPlace();
        return rank >= 1 && rank <= static_cast<int>(lists.size()) ? lists[static_cast<std::size_t>(rank - 1)] : none;
    }

    /// The press on the button of a race that is over: grants the rewards of the final place and leaves Claim in the
    /// same frame, so that nothing claims twice. Gives the place claimed; 0 for a race that was never joined, which
    /// grants nothing but still moves on. The next race starts five seconds later (or at the next showing, after a
    /// restart). Outside Claim nothing happens.
    int Claim() {
        if (!this->data || GetState() != RankingState::Claim) return 0;
        const int place = CanClaim() ? GetRank(CurrentUserCode()) : 0;
        if (const RewardList& rewards = GetRewardsClaim(place); !rewards.empty())
            BaseCollector::Claim(rewards, {Wrapper::kTerms.why, "Home"});
        this->data->state = static_cast<int>(RankingState::InPrepare);
        this->SaveAndSend();
        nextRaceAt_ = WrapperTime::CurrentSecond() + kSecondsToNextRace;
        WrapperTime::Add(this->Key() + "NextRace", nextRaceAt_, {}, this->Bind([this] { Join(); }));
        return place;
    }
    /// Between a claim and the next race's join.
    bool WaitsForNextRace() const {
        return GetState() == RankingState::InPrepare && nextRaceAt_ > WrapperTime::CurrentSecond();
    }

    /// The bots' engine; the server's message gives a new one before each sync.
    void SetBots(std::shared_ptr<Bot> bots) { bots_ = std::move(bots); }
    Bot& Bots() {
        if (!bots_) bots_ = std::make_shared<Bot>();
        return *bots_;
    }

protected:
    bool CanActiveWithoutNetwork() const override { return false; }

    std::optional<Data> OnInitClient() override {
        Data record;
        record.id = -1;  // the server's first copy always wins
        record.endTime = Wrapper::kTerms.raceSeconds > WrapperTime::SecondOneDay ? WrapperTime::SecondNextWeek()
                                                                                 : WrapperTime::SecondNextDay();
        return record;
    }

    /// A race joined here after the server's copy keeps its own end.
    bool KeepLocalEndTime(const Data& server) const override { return this->data->timeStart > server.timeStart; }

    void OnSyncFromServerComplete() override {
        Data& d = *this->data;
        if (d.state < 0 || d.state > 2) {
            Log::Warning("{}: state {} is none of the race's; taken as {}", this->Key(), d.state,
                         std::clamp(d.state, 0, 2));
            d.state = std::clamp(d.state, 0, 2);
        }
        static_cast<Wrapper*>(this)->SettleRecord();
        const std::int64_t now = WrapperTime::CurrentSecond();
        if (d.timeStart > 0 && d.endTime > 0 && d.endTime < now) {
            MoveToClaim();
            pointPlayer_ = Racers::PointsByCode(d);
            Bots().AllBotFinish(d.botData);
            this->SaveAndSend();
            return;
        }
        if (GetState() == RankingState::InRace) {
            if (d.botData.empty()) {
                d.state = static_cast<int>(RankingState::InPrepare);
                this->SaveAndSend();
            } else {
                if (d.topRank.empty()) InitRank();
                BotStart(true);
                pointPlayer_ = Racers::PointsByCode(d);
            }
        } else {
            pointPlayer_ = Racers::PointsByCode(d);
        }
        if (d.endTime > 0) ScheduleEnd();
    }

private:
    void InitRank() {
        this->data->topRank = Racers::StartingRank(*this->data);
        this->SaveAndSend();
    }

    /// Sets every bot's next round going; with `init`, first credits the rounds missed while the player was away.
    void BotStart(bool init) {
        Data& d = *this->data;
        if (GetState() == RankingState::Claim) return;
        if (!init) {
            for (const BotData& bot : d.botData) Bots().TickBot(bot, 0);
            return;
        }
        const std::int64_t now = WrapperTime::CurrentSecond();
        const std::int64_t lastOffline = GameContext::WrapperLevel().Data().lastTimeOffline;
        // Each time away counts once, whatever the syncs and restarts after it, and never from before the join.
        const std::string countedKey = this->Key() + "OfflineCounted";
        const bool counted = Prefs::GetInt64(countedKey) == lastOffline;
        const std::int64_t elapsed = now - d.timeStart;
        const std::int64_t offline =
            counted || lastOffline <= 0
                ? 0
                : std::clamp<std::int64_t>(now - lastOffline, 0, std::max<std::int64_t>(elapsed, 0));
        Prefs::SetInt64(countedKey, lastOffline);
        const std::int64_t share = elapsed > 0 ? offline * 100 / elapsed : 0;
        float cut = 0;
        for (const auto& [bound, value] : OfflineDurationAndSubScore)
            if (bound > share) {
                cut = value;
                break;
            }
        for (BotData& bot : d.botData) {
            const int before = bot.point;
            const std::int64_t rounds = bot.timeOneRound > 0 ? offline / bot.timeOneRound : 0;
            Bots().BotComplete(bot, static_cast<int>(std::min<std::int64_t>(rounds, 1'000'000)));
            // Single precision, truncated, as the catch-up has always been reckoned.
            bot.point = before + static_cast<int>((1.f - cut) * static_cast<float>(bot.point - before));
            Bots().TickBot(bot, 0);
            this->SaveAndSend();
            Messenger::Send(bot);
        }
    }

    /// Only a joined, running race moves to Claim: its bots stop and its ranking is sorted once, for good.
    void MoveToClaim() {
        Data& d = *this->data;
        if (GetState() != RankingState::InRace || d.timeStart <= 0) return;
        Bots().AllBotFinish(d.botData);
        d.state = static_cast<int>(RankingState::Claim);
        pointPlayer_ = Racers::PointsByCode(d);
        SortTopRank();
    }

    void ScheduleEnd() {
        WrapperTime::Add(this->Key(), this->data->endTime, {}, this->Bind([this] { OnEndTime(); }));
    }

    void OnEndTime() {
        if (!this->data || GetState() != RankingState::InRace) return;
        MoveToClaim();
        Messenger::Send(EndEvent{});
    }

    std::shared_ptr<Bot> bots_;
    std::map<int, int> pointPlayer_;
    std::int64_t nextRaceAt_ = 0;
};

}  // namespace lanehop
