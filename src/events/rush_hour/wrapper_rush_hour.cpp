/*
 * Carries a rush hour race from the server's record to its prize. A sync first squares the record
 * with the clock and the player's level; a join then draws the bots and sets the end timer, and
 * each won level adds points. The timer, or a sync that comes after the end, stops the bots and
 * freezes the ranking for the claim, and closing the race takes the wrapper out of the registry.
 * The record in data is shared: the bot engine reaches it through the registry, while pointPlayer_
 * is a table of points derived from it that must be refreshed after the points change.
 */
#include "events/rush_hour/wrapper_rush_hour.h"

#include <algorithm>
#include <cmath>

#include "core/feedback/manager_compliment.h"
#include "core/game/game_manager.h"
#include "events/bots/racers.h"
#include "events/event_levels.h"
#include "player/config/remote_config.h"
#include "player/player_hooks.h"
#include "player/progress/wrapper_level.h"
#include "player/records/client_data.h"
#include "sdk/facade/vocabulary.h"

namespace lanehop {
namespace {

using State = WrapperRushHour::State;

/// More than any race has: the cap only keeps the count within an int.
constexpr std::int64_t kMostMissedRounds = 1'000'000;

// Looked up afresh on each call, because the wrapper can leave the registry while the bots' engine
// still exists. Callers must test for null.
WrapperRushHour* Registered() { return GameDataCenter::Get<WrapperRushHour>(); }

}  // namespace

// ---- Bots ----

std::pair<int, int> BotRushHour::GetMinMaxChase() const {
    const int level = GameContext::LevelCurrent();
    if (level < 50) return {6, 15};
    return level < 100 ? std::pair{7, 15} : std::pair{10, 15};
}

int BotRushHour::UserRound() const {
    const WrapperRushHour* race = Registered();
    return race && race->data ? race->data->round : 1;
}

int BotRushHour::UserPoint() const {
    const WrapperRushHour* race = Registered();
    return race && race->data ? race->data->point : 0;
}

// Refreshes the points table and saves, but does not sort: topRank keeps its order until
// SortTopRank runs.
void BotRushHour::CallBackWhenBotComplete() {
    if (WrapperRushHour* race = Registered()) race->UpdatePoint();
}

bool BotRushHour::IsRaceRunning() const {
    const WrapperRushHour* race = Registered();
    return race && race->GetState() == State::InRace;
}

// The pointer leads into botData itself, so changes through it reach the record. Don't keep it:
// JoinRace replaces the whole list.
BotRushHourData* BotRushHour::FindBot(int code) {
    WrapperRushHour* race = Registered();
    if (!race || !race->data) return nullptr;
    const auto bot = std::ranges::find(race->data->botData, code, &BotRushHourData::code);
    return bot != race->data->botData.end() ? &*bot : nullptr;
}

// ---- Queries ----

WrapperRushHour::State WrapperRushHour::StateOf(int stored) {
    // The server's records are held to 0..4 where they enter; a stored one is clamped all the same.
    return static_cast<State>(std::clamp(stored, 0, static_cast<int>(State::End)));
}

bool WrapperRushHour::IsUnlock() const { return levelUnlock_ < GameContext::LevelCurrent(); }

// The comparison is strict, so the second of endTime itself still belongs to the race.
// OnSyncFromServerComplete compares the same way.
bool WrapperRushHour::IsEndEvent() const { return data && data->endTime < WrapperTime::CurrentSecond(); }

int WrapperRushHour::GetRank(int code) const {
    if (!data || data->topRank.empty()) return kRacers - 1;
    const auto found = std::ranges::find(data->topRank, code);
    // An unknown code gets the last index of the list as it stands: 2 in a ranking of three, not
    // kRacers - 1.
    return static_cast<int>(found != data->topRank.end() ? found - data->topRank.begin() : data->topRank.size() - 1);
}

int WrapperRushHour::GetPoint(int code) const {
    const auto found = pointPlayer_.find(code);
    return found != pointPlayer_.end() ? found->second : 0;
}

std::string WrapperRushHour::GetName(int code) const { return Racers::Name(data ? &*data : nullptr, code); }

int WrapperRushHour::GetAvatar(int code) const { return Racers::Avatar(data ? &*data : nullptr, code); }

std::vector<int> WrapperRushHour::RowCodes() const {
    std::vector<int> codes;
    if (data)
        for (const BotRushHourData& bot : data->botData) codes.push_back(bot.code);
    codes.push_back(CurrentUserCode());
    return codes;
}

EventStatus WrapperRushHour::Status() const {
    EventStatus status{.state = std::string(boost::describe::enum_to_string(GetState(), "?"))};
    status.points = data ? data->point : 0;
    if (data && !data->topRank.empty()) {
        // Where the player stands now, as the next sort will put it: below every bot with as many points or more.
        status.place = 1;
        // Counted from live points, since EndRound changes points without sorting topRank. With
        // 120 points against bots at 150, 120, 90 and 0, two bots count and the place is 3.
        for (const BotRushHourData& bot : data->botData) status.place += bot.point >= data->point ? 1 : 0;
        // Once claimable, the frozen ranking decides, so the place shown agrees with the GetRank
        // test in ClaimWin.
        if (GetState() == State::Claim) status.place = GetRank(CurrentUserCode()) + 1;
    }
    status.endTime = data ? data->endTime : 0;
    if (data)
        for (const BotRushHourData& bot : data->botData)
            status.bots.push_back({bot.code, bot.round, bot.point, bot.limitedChase});
    return status;
}

// ---- Life cycle ----

std::optional<RushHourData> WrapperRushHour::OnInitClient() {
    RushHourData record;
    record.id = -1;
    record.code = 0;
    return record;
}

void WrapperRushHour::OnInitializeComplete() {
    // Must come before the test at the end, which compares the player's level with levelShow_.
    std::tie(levelShow_, levelUnlock_) =
        ReadEventLevels(RemoteConfigManager::Config().levelRushHour,
                        {GameContext::levelShowRushHour, GameContext::levelUnlockRushHour});
    rewardsWin_ = {std::make_shared<BoosterReward>(1, BoosterReward::Enum::SortBooster),
                   std::make_shared<BoosterReward>(1, BoosterReward::Enum::ShuffleBooster),
                   std::make_shared<BoosterReward>(1, BoosterReward::Enum::VIPBooster),
                   std::make_shared<BoosterReward>(1, BoosterReward::Enum::MergeBooster)};
    // Until the player is past the first level, no screen finds it; the sync that made it still runs.
    if (levelShow_ >= GameContext::LevelCurrent()) GameDataCenter::Remove<WrapperRushHour>();
}

// Makes an engine on first need, so a wrapper that was never given one through SetBots still
// works.
BotRushHour& WrapperRushHour::Bots() {
    if (!bots_) bots_ = std::make_shared<BotRushHour>();
    return *bots_;
}

// The order of the steps matters. A closed race leaves at once; an expired one goes to Claim
// before the running-race step, so its bots are not caught up past the end; the lock is settled
// next; and only a race that is still InRace after all this is resumed. GetState is asked again at
// each step because the steps before may have changed it.
void WrapperRushHour::OnSyncFromServerComplete() {
    const std::int64_t now = WrapperTime::CurrentSecond();
    if (GetState() == State::End) {
        Bots().AllBotFinish(data->botData);
        GameDataCenter::Remove<WrapperRushHour>();
        return;
    }
    if (GetState() == State::InRace && data->timeStartEventState > 0 && data->endTime > 0 && data->endTime < now)
        MoveToClaim();
    if (IsUnlock()) {
        if (GetState() == State::InNotUnlockYet) SetStateEvent(State::InPrepare);
    } else if (GetState() != State::InNotUnlockYet) {
        // Applies to every other state, a running race and a claim included, when the level is not
        // above levelUnlock_.
        SetStateEvent(State::InNotUnlockYet);
    }
    if (GetState() == State::InRace) {
        if (data->botData.empty()) {
            // Without bots there is nobody to rank or catch up, so the record goes back to where
            // JoinRace can draw new ones.
            SetStateEvent(State::InPrepare);
        } else {
            if (data->topRank.empty()) BuildTopRank();
            // Catching up can change the bots' points, so the table is rebuilt after it, not
            // before.
            CatchUpBots();
            RebuildPointPlayer();
        }
    }
    // The table is not part of the record, so a claim that arrives with the sync has to have it
    // built again.
    if (GetState() == State::Claim) RebuildPointPlayer();
    if (data->endTime > 0) ScheduleEnd(true);
}

// ---- Rules ----

void WrapperRushHour::JoinRace() {
    // The prepare popup and the banner both join; only the first press counts.
    if (!data || GetState() != State::InPrepare) return;
    // Start and end come from one reading of the clock: a join at second 1000 ends at 4600.
    const std::int64_t now = WrapperTime::CurrentSecond();
    data->timeStartEventState = now;
    // Set directly, because SetStateEvent would save and send the record before the round, points
    // and bots are reset.
    data->state = static_cast<int>(State::InRace);
    data->endTime = now + timeEvent;
    data->round = 0;
    data->point = 0;
    ScheduleEnd(false);
    // Whatever is drawn, the three numbers passed to InitBot add up to 4, which is kRacers - 1: a
    // chase of 1 gives 1, 2 and 1.
    const int chase = Random().Range(1, 3);
    data->botData = Bots().InitBot(chase, 3 - chase, 1);
    BuildTopRank();
    RebuildPointPlayer();
    SaveAndSend();
    // Comes after the state and the bot list are in the record, since IsRaceRunning and FindBot
    // answer from them.
    for (const BotRushHourData& bot : data->botData) Bots().TickBot(bot, 0);
    SaveAndSend();
    // Sent last, so that listeners find a complete record with bots, ranking and points.
    Messenger::Send(JoinRaceEvent{});
}

void WrapperRushHour::EndRound(RoundState roundState) {
    if (!data || !IsUnlock() || GetState() != State::InRace) return;
    if (roundState == RoundState::Win) {
        ++data->round;
        const int points = CalculatePoint();
        // Added in 64 bits and capped at a billion, so the total cannot overflow an int:
        // 999,999,950 plus 90 is stored as 1,000,000,000.
        data->point = static_cast<int>(std::min<std::int64_t>(std::int64_t{data->point} + points, 1'000'000'000));
        UpdatePoint();
        CachePoint = points;
    } else {
        // Cleared so that the bubble cannot take the points of an earlier win.
        CachePoint = 0;
    }
    // Runs after any outcome, and after the player's own round is counted, because UserRound and
    // UserPoint read the new values from the record.
    Bots().BotContinue(roundState, data->timeStartEventState, data->botData);
    SaveAndSend();
}

// Without a Manager_Compliment the tier is 0, the table's first. The vehicle count is only read
// here; clearing it between levels is up to ResetCount.
int WrapperRushHour::CalculatePoint() const {
    const Manager_Compliment* compliments = GameManager::Get<Manager_Compliment>();
    return PointsFor(countBusMove_, compliments ? compliments->MaxLevel() : 0,
                     GameContext::WrapperLevel().CurrentDifficulty(), PlayerHooks::Instance().isDoubleTime());
}

int WrapperRushHour::PointsFor(int vehicles, int tier, ModeDifficulty difficulty, bool doubled) {
    // A tier of 9 reads the last entry, 2.5: with 10 vehicles, double time and a difficulty factor
    // of 5 that makes 2.5 x 20 x 5 = 250.
    const float combo = ComboMap[std::clamp(tier, 0, static_cast<int>(ComboMap.size()) - 1)];
    // Unlike the tier, the difficulty is not clamped. It must be 0, 1 or 2, so a new
    // ModeDifficulty value needs its own entry in DifficultMap.
    const float factor = static_cast<float>(DifficultMap[static_cast<int>(difficulty)]);
    // Single precision throughout, as the points have always been reckoned: 1.3 x 7 x 10 gives 90.
    const float points = combo * (static_cast<float>(vehicles) * (doubled ? 2.f : 1.f)) * factor;
    return static_cast<int>(std::trunc(points));
}

void WrapperRushHour::SortTopRank() {
    if (!data) return;
    previousTopRank_ = data->topRank;
    // Ranks from the record, not from pointPlayer_, so an outdated table cannot change a place.
    data->topRank = Racers::SortedRank(*data);
    Log::Error("previousTopRank{}", Racers::Joined(previousTopRank_));
    Log::Error("data.topRank{}", Racers::Joined(data->topRank));
    SaveAndSend();
}

// Overwrites single entries and drops none; RebuildPointPlayer is the one that replaces the whole
// table.
void WrapperRushHour::UpdatePoint() {
    if (!data) return;
    pointPlayer_[CurrentUserCode()] = data->point;
    for (const BotRushHourData& bot : data->botData) pointPlayer_[bot.code] = bot.point;
    SaveAndSend();
}

void WrapperRushHour::MoveToClaim() {
    if (!data || GetState() != State::InRace || data->timeStartEventState <= 0) return;
    // The bots stop before the sort, so that the ranking is made from their last points.
    Bots().AllBotFinish(data->botData);
    // Saved by SortTopRank below, together with the ranking. A second call finds the state is no
    // longer InRace and returns early, so the end timer and a sync can both call this.
    data->state = static_cast<int>(State::Claim);
    // The final ranking: sorted once, and read from here on by every screen and by the claim.
    RebuildPointPlayer();
    SortTopRank();
}

void WrapperRushHour::SetStateEvent(State state) {
    if (!data) return;
    data->state = static_cast<int>(state);
    SaveAndSend();
}

bool WrapperRushHour::ClaimWin() {
    if (!data || GetState() != State::Claim || data->timeStartEventState <= 0 || GetRank(CurrentUserCode()) != 0)
        return false;
    BaseCollector::Claim(rewardsWin_, {Why_SourceSink::BusRaceEnd, "Home"});
    // Leaves the state at End, so a second press fails the test above and grants nothing.
    EndRace();
    return true;
}

void WrapperRushHour::EndRace() {
    if (!data) return;
    data->state = static_cast<int>(State::End);
    data->timeStartEventState = 0;
    data->round = 0;
    data->point = 0;
    // Saved while the wrapper is still registered. The bot list and ranking stay in the record;
    // the next JoinRace replaces them.
    SaveAndSend();
    Bots().AllBotFinish(data->botData);
    GameDataCenter::Remove<WrapperRushHour>();
    // Follows the removal, so a listener that looks in the registry finds no race.
    Messenger::Send(EndRaceEvent{});
}

// ---- Steps ----

void WrapperRushHour::ScheduleEnd(bool announceFinish) {
    WrapperTime::Add(Key(), data->endTime, {}, Bind([this, announceFinish] { OnEndTime(announceFinish); }));
}

void WrapperRushHour::OnEndTime(bool announceFinish) {
    if (!data) return;
    // Does nothing unless a joined race is running. A record that was still InPrepare passes
    // through unchanged and can therefore send the finish message below.
    MoveToClaim();
    Bots().AllBotFinish(data->botData);
    // A race that ends claimable keeps its bubble, the way to the final place and the prize.
    if (announceFinish && GetState() != State::Claim) Messenger::Send(typeid(IBubbleFinish), this);
}

void WrapperRushHour::CatchUpBots() {
    const std::int64_t now = WrapperTime::CurrentSecond();
    for (BotRushHourData& bot : data->botData) {
        // Counts the whole rounds the clock allows beyond those the bot has. At 1000 seconds into
        // the race, with 120 seconds a round and 3 rounds done, (1000 - 360) / 120 gives 5; with
        // 10 done the result is negative and the clamp makes it 0. A bot with no round time misses
        // none.
        std::int64_t missed = 0;
        if (bot.timeOneRound > 0)
            missed = (now - data->timeStartEventState - bot.timeOneRound * bot.round) / bot.timeOneRound;
        // A bot never goes back, nor past its chase rounds (BotComplete caps them).
        Bots().BotComplete(bot, static_cast<int>(std::clamp<std::int64_t>(missed, 0, kMostMissedRounds)));
        Bots().TickBot(bot, 0);
        SaveAndSend();
        Messenger::Send(bot);
    }
}

// Needs data to be set, as does BuildTopRank; their callers make sure of it. Replacing the map
// also drops the codes of an earlier race.
void WrapperRushHour::RebuildPointPlayer() { pointPlayer_ = Racers::PointsByCode(*data); }

void WrapperRushHour::BuildTopRank() { data->topRank = Racers::StartingRank(*data); }

// ---- The server's message ----

void SCRushHour::OnData() {
    // Holds the wrapper through the sync even if it takes itself out of the registry on the way.
    WrapperRushHour& race = GameDataCenter::GetOrCreate<WrapperRushHour>();
    race.SetBots(std::make_shared<BotRushHour>());
    race.SyncFromServer(data);
}

void SCRushHour::Check(const Json& payload, const RecordRules& rules) const {
    WithFields::Check(payload, rules);
    // The limit is 4 bots, as the player is the fifth racer and has no entry in the bot list.
    Racers::CheckRacers(data, WrapperRushHour::kRacers - 1);
}

}  // namespace lanehop
