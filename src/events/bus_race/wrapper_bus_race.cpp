/*
 * Runs one race between the player and the bots on a single saved record, from joining to the
 * claimed chest. Won levels enter through EndRound, and bots advance by timers in OnBotTimer or in
 * bulk in CatchUpBots after a sync. Both paths append finishers to topRank, whose order is the
 * places. The standings in sortRacingPlayers are derived from the record and are rebuilt by Resort
 * after a change. The state goes from InPrepare through InShowRewardStartRace to InRace and back,
 * and joining, playing, claiming and ending test it first, so a call out of turn changes nothing.
 */
#include "events/bus_race/wrapper_bus_race.h"

#include <algorithm>

#include "events/bots/bot_names.h"
#include "events/bots/round_time.h"
#include "events/event_levels.h"
#include "player/config/game_context.h"
#include "player/config/remote_config.h"
#include "player/progress/wrapper_level.h"
#include "player/records/client_data.h"
#include "sdk/facade/vocabulary.h"
#include "sdk/records/game_logs.h"

namespace lanehop {
namespace {

using State = WrapperBusRace::State;

// The upper bound of the draw is exclusive, so bots get avatars 0 to 11, the range AvatarOf can
// show.
constexpr int kAvatars = 12;
// However long the player was away, a bot can't gain more than a whole race.
constexpr std::int64_t kMostMissedRounds = WrapperBusRace::QuantityRound;

bool Holds(const std::vector<int>& codes, int code) { return std::ranges::find(codes, code) != codes.end(); }

}  // namespace

// Lives in memory for the process and is not part of the saved record, so it starts empty at each
// launch until RememberRounds fills it.
std::map<int, int>& BusRaceRemembered::PreviousPoint() {
    static std::map<int, int> rounds;
    return rounds;
}

int& BusRaceRemembered::PreviousRound() {
    static int round = 0;
    return round;
}

// ---- Queries ----

WrapperBusRace::State WrapperBusRace::StateOf(int stored) {
    // The server's records are held to -1..2 where they enter; a stored one is clamped all the same.
    return static_cast<State>(std::clamp(stored, -1, static_cast<int>(State::InRace)));
}

bool WrapperBusRace::IsUnlock() const { return levelUnlock_ < GameContext::LevelCurrent(); }

// The end second itself still belongs to the event; it is over from the next one. False without a
// record.
bool WrapperBusRace::IsEndEvent() const { return data && data->endTime < WrapperTime::CurrentSecond(); }

bool WrapperBusRace::IsLoseRace() const { return data && data->topRank.size() > 2 && RankMe() > kPodium; }

// With two finishers and the player second among those still racing, the place is 2 + 1 + 1 = 4.
// The second half relies on sortRacingPlayers being current, so Resort has to follow any change to
// a round or to topRank.
int WrapperBusRace::RankMe() const {
    if (!data) return 1;
    const int me = CurrentUserCode();
    if (const auto found = std::ranges::find(data->topRank, me); found != data->topRank.end())
        return static_cast<int>(found - data->topRank.begin()) + 1;
    const auto racing = std::ranges::find(sortRacingPlayers, me, &UserBusRace::code);
    const int behind = racing != sortRacingPlayers.end() ? static_cast<int>(racing - sortRacingPlayers.begin())
                                                         : static_cast<int>(sortRacingPlayers.size());
    return static_cast<int>(data->topRank.size()) + behind + 1;
}

int WrapperBusRace::RankOther(int code) const {
    if (data)
        if (const auto found = std::ranges::find(data->topRank, code); found != data->topRank.end())
            return static_cast<int>(found - data->topRank.begin()) + 1;
    return kPodium + 1;
}

std::string WrapperBusRace::GetName(int code) const {
    if (code == CurrentUserCode()) return ClientData::UserInfo().displayName.value_or("You");
    // The cast is there only because FindBot hands out a mutable pointer; nothing is changed
    // through it.
    if (const BotBusRaceData* bot = const_cast<WrapperBusRace*>(this)->FindBot(code)) return bot->name;
    return std::string(BotNames::kFallback);
}

int WrapperBusRace::GetAvatar(int code) const {
    if (code == CurrentUserCode()) return ClientData::UserInfo().avatar_id;
    const BotBusRaceData* bot = const_cast<WrapperBusRace*>(this)->FindBot(code);
    return bot ? bot->avatar : 0;
}

int WrapperBusRace::GetRound(int code) const {
    if (!data) return 0;
    if (code == CurrentUserCode()) return data->round;
    const BotBusRaceData* bot = const_cast<WrapperBusRace*>(this)->FindBot(code);
    return bot ? bot->round : 0;
}

// A place outside 1 to 3 gets the nearest chest, so a caller granting rewards must rule out later
// places itself, as ClaimChest does.
const RewardList& WrapperBusRace::RewardsOf(int place) const {
    return ListReward[static_cast<std::size_t>(std::clamp(place, 1, kPodium) - 1)];
}

EventStatus WrapperBusRace::Status() const {
    EventStatus status{.state = std::string(boost::describe::enum_to_string(GetState(), "?"))};
    status.round = data ? data->round : 0;
    const State state = GetState();
    // Outside a race both lists are empty and RankMe would answer 1, so the place stays 0 there.
    if (data && (state == State::InRace || state == State::InShowRewardStartRace)) status.place = RankMe();
    status.endTime = data ? data->endTime : 0;
    if (data)
        for (const BotBusRaceData& bot : data->botData)
            status.bots.push_back({.code = bot.code, .round = bot.round, .limitedChase = QuantityRound});
    return status;
}

// ---- Life cycle ----

std::optional<BusRaceData> WrapperBusRace::OnInitClient() {
    BusRaceData record;
    record.id = -1;
    record.state = static_cast<int>(State::InPrepare);
    return record;
}

// The members' initial levels are passed in as the defaults, so an unreadable remote value leaves
// 15 and 23. A value of "36_40" shows the event from level 37 and unlocks it from 41.
void WrapperBusRace::OnInitializeComplete() {
    std::tie(levelShow_, levelUnlock_) =
        ReadEventLevels(RemoteConfigManager::Config().levelBusRace, {levelShow_, levelUnlock_});
    using Booster = BoosterReward::Enum;
    // The index is the place minus one, as RewardsOf reads it, so the order of the lists matters
    // and their number must match kPodium.
    ListReward = {
        RewardList{std::make_shared<UnlimitedLiveReward>(1800), std::make_shared<GoldReward>(300),
                   std::make_shared<BoosterReward>(1, Booster::SortBooster),
                   std::make_shared<BoosterReward>(1, Booster::VIPBooster),
                   std::make_shared<BoosterReward>(1, Booster::MergeBooster)},
        RewardList{std::make_shared<UnlimitedLiveReward>(900), std::make_shared<GoldReward>(200),
                   std::make_shared<BoosterReward>(1, Booster::ShuffleBooster),
                   std::make_shared<BoosterReward>(1, Booster::MergeBooster)},
        RewardList{std::make_shared<GoldReward>(100), std::make_shared<BoosterReward>(1, Booster::ShuffleBooster)},
    };
    if (levelShow_ >= GameContext::LevelCurrent()) GameDataCenter::Remove<WrapperBusRace>();
}

// Brings a freshly synced record into a state the client can run. The lock is settled first, then
// a start presentation that was cut short counts as done, so the steps for a running race apply to
// it too.
void WrapperBusRace::OnSyncFromServerComplete() {
    if (IsUnlock()) {
        if (GetState() == State::InNotUnlockYet) SetStateEvent(State::InPrepare);
    } else {
        SetStateEvent(State::InNotUnlockYet);
    }
    if (GetState() == State::InShowRewardStartRace) SetStateEvent(State::InRace);
    if (GetState() == State::InRace) {
        // A race without bots can't be run, so the player is put back to where a new one can be
        // joined.
        if (data->botData.empty()) {
            SetStateEvent(State::InPrepare);
        } else {
            // CatchUpBots sorts only when it handles a bot, so a race already decided needs this
            // call to have standings at all. The rounds are remembered last, so the screens
            // animate from the caught-up positions.
            Resort();
            CatchUpBots();
            RememberRounds();
        }
    }
    ScheduleEnd();
}

// ---- Rules ----

std::int64_t WrapperBusRace::RoundTime(RoundState roundState) const {
    const PlayerData& player = GameContext::WrapperLevel().Data();
    return BotRoundTime::RaceRound(
        roundState, {player.currentLevel, player.averagePlayTime, player.streak, data ? data->round : 0}, Random());
}

// Fills the whole record, arms a timer for each bot, then saves and announces, so listeners find a
// complete race. The round is reset before the bots are made because RoundTime reads it.
void WrapperBusRace::JoinRace() {
    if (!data || GetState() != State::InPrepare) return;
    BusRaceLog(1, data->round).Send();
    data->state = static_cast<int>(State::InShowRewardStartRace);
    data->timeStartEventState = WrapperTime::CurrentSecond();
    data->round = 0;
    data->topRank.clear();
    const std::span<const std::string_view> names = BotNames::ForBusRace();
    data->botData.clear();
    for (int k = 1; k <= kBots; ++k) {
        BotBusRaceData bot;
        // Each k is used once and is never 0, so the codes differ from each other and from the
        // player's. For player 100, the first bot is 99 or 101, the second 98 or 102.
        bot.code = Random().Range(0, 2) == 0 ? CurrentUserCode() - k : CurrentUserCode() + k;
        bot.name = std::string(names[static_cast<std::size_t>(Random().Range(0, static_cast<int>(names.size())))]);
        bot.avatar = Random().Range(0, kAvatars);
        bot.timeOneRound = RoundTime(RoundState::Init);
        data->botData.push_back(std::move(bot));
    }
    Resort();
    for (const BotBusRaceData& bot : data->botData) TickBot(bot, 0);
    RememberRounds();
    SaveAndSend();
    Messenger::Send(JoinRaceEvent{});
}

// Only a win moves the player, and only while fewer than three have finished, but any result gives
// the bots new round times. The result is stored first because ReTimeBots reads it, and a
// finishing player enters topRank before that call, so a third finisher leaves no bot timer
// running.
void WrapperBusRace::EndRound(RoundState roundState) {
    if (!data || !IsUnlock() || GetState() != State::InRace) return;
    roundStateCurrent = roundState;
    const int me = CurrentUserCode();
    if (roundState == RoundState::Win && data->topRank.size() < kPodium && !Holds(data->topRank, me)) {
        data->round = std::min(data->round + 1, QuantityRound);
        if (data->round >= QuantityRound) data->topRank.push_back(me);
        Resort();
    }
    ReTimeBots();
    SaveAndSend();
}

// The place is taken and the rewards granted before EndRace, which clears the finishers. EndRace
// also leaves InRace, so a second press returns 0.
int WrapperBusRace::ClaimChest() {
    if (!data || GetState() != State::InRace || data->round < QuantityRound) return 0;
    const int place = RankMe();
    if (place > kPodium) return 0;
    BaseCollector::Claim(RewardsOf(place), {Why_SourceSink::BusRaceEnd, "Home"});
    EndRace();
    return place;
}

// The log goes out while the round is still known.
void WrapperBusRace::EndRace() {
    if (!data || GetState() != State::InRace) return;
    BusRaceLog(1, data->round).Send();
    data->state = static_cast<int>(State::InPrepare);
    data->timeStartEventState = 0;
    data->round = 0;
    data->topRank.clear();
    // The timer keys are built from the bots' codes, so this has to come before the list is
    // cleared.
    RemoveBotTimers();
    data->botData.clear();
    sortRacingPlayers.clear();
    SaveAndSend();
    Messenger::Send(EndRaceEvent{});
}

// Saves through SaveOnClient alone, unlike the steps of a race, which use SaveAndSend.
void WrapperBusRace::SetStateEvent(State state) {
    if (!data || GetState() == state) return;
    data->state = static_cast<int>(state);
    SaveOnClient();
}

// Not a pure question: on the first level after the unlock level, 24 for 23, it also opens the
// event, so that branch answers true once. After that the popup is due when the first round has
// just been won, and for as long as a lost race stays open.
bool WrapperBusRace::ConditionBackHomePopup() {
    if (!data || !IsUnlock()) return false;
    if (GetState() == State::InNotUnlockYet && GameContext::LevelCurrent() == levelUnlock_ + 1) {
        SetStateEvent(State::InPrepare);
        return true;
    }
    return (data->round == 1 && roundStateCurrent == RoundState::Win) || IsLoseRace();
}

// ---- Steps ----

void WrapperBusRace::ScheduleEnd() { WrapperTime::Add(Key(), data->endTime, {}, Bind(&WrapperBusRace::OnEndTime)); }

void WrapperBusRace::OnEndTime() {
    // A race under way outlives the event; a later sync that finds the event over outside a race ends it.
    if (GetState() == State::InRace) return;
    GameDataCenter::Remove<WrapperBusRace>();
    Messenger::Send(typeid(IBubbleFinish), this);
}

// Rebuilds the standings from the record, leaving out the finishers. The player goes in first and
// the sort is stable, so where RanksBefore prefers neither racer, the player stays ahead of the
// bots and the bots keep the record's order.
void WrapperBusRace::Resort() {
    sortRacingPlayers.clear();
    if (!data) return;
    const int me = CurrentUserCode();
    if (!Holds(data->topRank, me)) sortRacingPlayers.push_back({me, data->round});
    for (const BotBusRaceData& bot : data->botData)
        if (!Holds(data->topRank, bot.code)) sortRacingPlayers.push_back({bot.code, bot.round});
    std::ranges::stable_sort(sortRacingPlayers,
                             [](const UserBusRace& a, const UserBusRace& b) { return a.RanksBefore(b); });
}

// The pointer leads into the record's own list, so it must not be kept past a change to botData or
// a sync. Null for an unknown code or without a record.
BotBusRaceData* WrapperBusRace::FindBot(int code) {
    if (!data) return nullptr;
    const auto bot = std::ranges::find(data->botData, code, &BotBusRaceData::code);
    return bot != data->botData.end() ? &*bot : nullptr;
}

// Arms the timer for the bot's next round under a key of its own. The callback captures the code
// by value because the bot's reference may be gone when it fires. Finishers get no timer.
void WrapperBusRace::TickBot(const BotBusRaceData& bot, std::int64_t allowance) {
    if (Holds(data->topRank, bot.code)) return;
    const int code = bot.code;
    WrapperTime::Add(PreKeyBot + std::to_string(code), WrapperTime::CurrentSecond() + bot.timeOneRound - allowance, {},
                     Bind([this, code] { OnBotTimer(code); }));
}

void WrapperBusRace::OnBotTimer(int code) {
    // A removed timer still takes one more sweep: outside a running, undecided race it does nothing. A sync may have
    // replaced the record, so the bot is found by its code.
    const State state = GetState();
    if ((state != State::InRace && state != State::InShowRewardStartRace) || data->topRank.size() >= kPodium) return;
    BotBusRaceData* bot = FindBot(code);
    if (!bot || Holds(data->topRank, code)) return;
    // The bot waits out another round when x falls below t. With t = 70 a draw of 60 stalls and 75
    // moves; over the range of t, about 65 of 100 timers stall.
    const int x = Random().Range(0, 100), t = Random().Range(kStallLow, kStallHigh + 1);
    if (x < t) return TickBot(*bot, 0);
    bot->round = std::min(bot->round + 1, QuantityRound);
    FinishIfThere(*bot);
    if (bot->round < QuantityRound) TickBot(*bot, 0);
    const UserBusRace moved{bot->code, bot->round};
    Resort();
    SaveAndSend();
    Messenger::Send(moved);
}

// Appending to topRank fixes the bot's place, so the check for an earlier entry keeps it from
// taking two. Sorting and saving are left to the caller. The third finisher stops the remaining
// bots.
void WrapperBusRace::FinishIfThere(BotBusRaceData& bot) {
    if (bot.round < QuantityRound || Holds(data->topRank, bot.code)) return;
    data->topRank.push_back(bot.code);
    if (data->topRank.size() >= kPodium) RemoveBotTimers();
}

void WrapperBusRace::RemoveBotTimers() {
    for (const BotBusRaceData& bot : data->botData) WrapperTime::Remove(PreKeyBot + std::to_string(bot.code));
}

void WrapperBusRace::CatchUpBots() {
    const std::int64_t now = WrapperTime::CurrentSecond();
    for (BotBusRaceData& bot : data->botData) {
        // Once three have finished the race is decided, and no later bot moves or restarts.
        if (data->topRank.size() >= kPodium) break;
        if (Holds(data->topRank, bot.code)) continue;
        std::int64_t missed = 0;
        // With 100 seconds a round, a start 350 seconds ago and one round already counted, (350 -
        // 100) / 100 gives 2 missed rounds. A bot without a round time misses none, which also
        // avoids dividing by zero.
        if (bot.timeOneRound > 0)
            missed = (now - data->timeStartEventState - bot.round * bot.timeOneRound) / bot.timeOneRound;
        // Every elapsed round counts, none twice, and a bot never goes back.
        missed = std::clamp<std::int64_t>(missed, 0, kMostMissedRounds);
        bot.round = static_cast<int>(std::min<std::int64_t>(bot.round + missed, QuantityRound));
        // Bots that arrive during the same catch-up take their places in the record's order.
        FinishIfThere(bot);
        if (bot.round < QuantityRound) TickBot(bot, 0);
        Resort();
        SaveAndSend();
        Messenger::Send(UserBusRace{bot.code, bot.round});
    }
}

// Old timers are dropped before the new ones are armed. In a decided race the bots still get new
// times, but no timer starts.
void WrapperBusRace::ReTimeBots() {
    const std::int64_t now = WrapperTime::CurrentSecond();
    RemoveBotTimers();
    const bool decided = data->topRank.size() >= kPodium;
    for (BotBusRaceData& bot : data->botData) {
        const std::int64_t previous = bot.timeOneRound;
        bot.timeOneRound = RoundTime(roundStateCurrent);
        const std::int64_t allowance = previous == 0 ? 0 : (now - data->timeStartEventState) / previous;
        if (!decided) TickBot(bot, allowance);
    }
}

// Overwrites the entries of the current racers by code and leaves other codes in the map.
void WrapperBusRace::RememberRounds() {
    std::map<int, int>& rounds = BusRaceRemembered::PreviousPoint();
    rounds[CurrentUserCode()] = data->round;
    for (const BotBusRaceData& bot : data->botData) rounds[bot.code] = bot.round;
    BusRaceRemembered::PreviousRound() = data->round;
}

// ---- The server's message ----

void SCBusRace::OnData() {
    // Holds the wrapper through the sync even if it takes itself out of the registry on the way.
    WrapperBusRace& race = GameDataCenter::GetOrCreate<WrapperBusRace>();
    race.SyncFromServer(busRaceData);
}

// Throws JsonError at the first broken rule. The player counts under both the current user code
// and the record's own, so neither may belong to a bot and either may appear among the finishers.
void SCBusRace::Check(const Json& payload, const RecordRules& rules) const {
    WithFields::Check(payload, rules);
    const auto refuse = [](const char* why) { throw JsonError(std::string("busRaceData: ") + why); };
    const BusRaceData& record = busRaceData;
    if (record.botData.size() > WrapperBusRace::kBots) refuse("more than four bots");
    std::vector<int> bots;
    for (const BotBusRaceData& bot : record.botData) bots.push_back(bot.code);
    // Sorting puts equal codes side by side for adjacent_find and is what the binary search in
    // isBot depends on.
    std::ranges::sort(bots);
    if (std::ranges::adjacent_find(bots) != bots.end()) refuse("two bots share a code");
    const auto isBot = [&](int code) { return std::ranges::binary_search(bots, code); };
    if (isBot(CurrentUserCode()) || isBot(record.code)) refuse("a bot has the player's code");
    // Sorted as a copy, because the order of topRank itself is the places.
    std::vector<int> finishers = record.topRank;
    std::ranges::sort(finishers);
    if (std::ranges::adjacent_find(finishers) != finishers.end()) refuse("a racer finished twice");
    for (int code : record.topRank)
        if (!isBot(code) && code != CurrentUserCode() && code != record.code) refuse("a finisher who is no racer");
}

}  // namespace lanehop
