#include "events/progress/last_jump/wrapper_last_jump.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/io/prefs.h"
#include "player/config/game_context.h"
#include "player/progress/wrapper_level.h"
#include "player/rewards/rewards.h"
#include "sdk/facade/vocabulary.h"

namespace lanehop {
namespace {

constexpr const char* kIntroKey = "IntroLastJump";

}  // namespace

// ---- Queries ----

int WrapperLastJump::GoldFor(int opponentsLeft) { return GoldPride / (std::max(opponentsLeft, 0) + 1) / 100 * 100; }

std::shared_ptr<IReward> WrapperLastJump::GetRewardClaim() const {
    return std::make_shared<GoldReward>(GetGoldClaim());
}

EventStatus WrapperLastJump::Status() const {
    EventStatus status;
    if (!data)
        status.state = "None";
    else if (data->endState == 1)
        status.state = "Over";
    else if (data->level == -1)
        status.state = "LossPending";
    else if (data->level >= kTop)
        status.state = "Top";
    else if (data->inEventState == 1)
        status.state = "Climbing";
    else
        status.state = data->subscribe == 1 ? "Subscribed" : "Waiting";
    // The round is the step reached, the points the opponents still standing.
    status.round = Level();
    status.points = OpponentsLeft();
    status.endTime = data ? data->endTime : 0;
    return status;
}

int WrapperLastJump::GetLastJumpIntro() { return Prefs::GetInt(kIntroKey, 0); }

void WrapperLastJump::SetLastJumpIntro(int value) { Prefs::SetInt(kIntroKey, value); }

// ---- Rules ----

void WrapperLastJump::LevelWin() {
    if (!data || data->subscribe == 0) return;
    // A loss that nothing settled yet (the back key on the way home, say) is settled before this win counts.
    if (data->level == -1) {
        LoseState();
        if (data->endState == 1 || data->subscribe == 0) return;
    }
    data->level = std::min(data->level + 1, kTop);
    SubNumOpponentLess(data->level >= kTop);
    SaveAndSend();
}

void WrapperLastJump::SubNumOpponentLess(bool lastLevel) {
    if (lastLevel) {
        const auto [low, high] = LastLevelSub[GetRandomSubLastLevelByWeight()];
        data->numOpponentLess = Random().Range(low, high + 1);
    } else {
        const Removal& row = DataSubOpponentLess[std::clamp(data->level, 1, kTop - 1) - 1];
        const int removed = Random().Range(row.least, row.most + 1);
        data->numOpponentLess = std::max(data->numOpponentLess - removed, row.floor);
    }
    SaveAndSend();
}

int WrapperLastJump::GetRandomSubLastLevelByWeight() {
    const int draw = Random().Range(0, 100);
    int sum = 0;
    for (int entry = 0; entry < static_cast<int>(LastLevelWeight.size()); ++entry) {
        sum += LastLevelWeight[entry];
        if (sum > draw) return entry;
    }
    return static_cast<int>(LastLevelWeight.size()) - 1;
}

void WrapperLastJump::LevelLose() {
    if (!data || data->subscribe == 0) return;
    if (data->level == -1) {
        LoseState();
        if (data->endState == 1 || data->subscribe == 0) return;
    }
    // The top was reached and its prize waits for the tower: a loss after it takes nothing away.
    if (data->level >= kTop) return;
    LevelCacheBeforeLose = data->level;
    data->level = -1;
    SaveAndSend();
}

void WrapperLastJump::LoseState() {
    if (!data) return;
    if (data->numCanPlay <= 0) return EndState();
    LevelCacheBeforeLose = 0;
    data->level = 0;
    data->numOpponentLess = kOpponents;
    data->inEventState = 0;
    SetSubscribe(0);
    SaveAndSend();
}

void WrapperLastJump::EndState() {
    if (!data) return;
    data->endState = 1;
    SaveAndSend();
    GameDataCenter::Remove<WrapperLastJump>();
    Messenger::Send(EndLastJump{});
}

void WrapperLastJump::SetSubscribe(int value) {
    if (!data) return;
    data->subscribe = value;
    SaveAndSend();
}

void WrapperLastJump::SubNumCanPlay() {
    if (!data) return;
    // A loss recorded before any climb of the day started belongs to none: the new climb starts from the base.
    if (data->level == -1 && data->inEventState == 0) {
        data->level = 0;
        data->numOpponentLess = kOpponents;
        LevelCacheBeforeLose = 0;
    }
    data->numCanPlay = std::max(data->numCanPlay - 1, 0);
    data->inEventState = 1;
    SaveAndSend();
}

bool WrapperLastJump::ClaimLivesGift(IReward& lives) {
    if (!data || data->inEventState == 1 || data->endState == 1) return false;
    BaseCollector::Claim(lives, {Why_SourceSink::FreeFirstTimePlayLastJump, Where_SourceSink::Event});
    SubNumCanPlay();
    CommitNow();
    return true;
}

bool WrapperLastJump::ClaimPrize() {
    if (!data || data->level < kTop || data->endState == 1) return false;
    BaseCollector::Claim(*GetRewardClaim(), {Why_SourceSink::LastJumpPride, Where_SourceSink::Event});
    // Written before the wrapper leaves the registry, which would close its windows only at the frame's end.
    data->endState = 1;
    SaveAndSend();
    CommitNow();
    EndState();
    return true;
}

void WrapperLastJump::CommitNow() {
    DoAllTheSameThingOneTime::FlushOwnedBy(*this);
    DoAllTheSameThingOneTime::FlushOwnedBy(GameContext::WrapperLevel());
}

// ---- The popup flow ----

bool WrapperLastJump::ConditionBackHomePopup() { return GameContext::LevelCurrent() >= kLevelShow; }

// ---- Life cycle ----

std::optional<LastJumpData> WrapperLastJump::OnInitClient() {
    // Too early for the player: the record is still made and kept, but no screen finds the event.
    if (GameContext::LevelCurrent() < kLevelShow) GameDataCenter::Remove<WrapperLastJump>();
    ScheduleEnd();
    LastJumpData record;
    record.day = WrapperTime::CurrentDay();
    record.endTime = WrapperTime::SecondNextDay();
    return record;
}

void WrapperLastJump::OnInitNewDay() { ResetData(); }

void WrapperLastJump::ResetData() {
    SetLastJumpIntro(0);
    LevelCacheBeforeLose = 0;
    data->level = 0;
    data->endState = 0;
    data->numOpponentLess = kOpponents;
    data->numCanPlay = kClimbsADay;
    data->inEventState = 0;
    data->subscribe = 0;
    data->endTime = WrapperTime::SecondNextDay();
    SaveAndSend();
}

void WrapperLastJump::OnSyncFromServerComplete() {
    if (data->endState == 1) {
        GameDataCenter::Remove<WrapperLastJump>();
        return;
    }
    if (data->level == -1) LoseState();
    if (data && data->endState != 1) ScheduleEnd();
}

void WrapperLastJump::ScheduleEnd() {
    WrapperTime::Add(Key(), WrapperTime::SecondNextDay(), {}, Bind(&WrapperLastJump::OnEndOfDay));
}

void WrapperLastJump::OnEndOfDay() {
    GameDataCenter::Remove<WrapperLastJump>();
    WrapperTime::Remove(Key());
    Messenger::Send(EndLastJump{});
}

// ---- The server's message ----

void SCLastJump::OnData() {
    // Holds the wrapper through the sync even if it takes itself out of the registry on the way.
    WrapperLastJump& event = GameDataCenter::GetOrCreate<WrapperLastJump>();
    event.SyncFromServer(lastJumpData);
}

}  // namespace lanehop
