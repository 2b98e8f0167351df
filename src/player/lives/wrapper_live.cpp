#include "player/lives/wrapper_live.h"

#include <algorithm>
#include <limits>

#include "player/config/game_context.h"
#include "player/player_hooks.h"
#include "toolkit/context/messenger.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

/// A player who reaches the home screen up to this level never gets the introduction.
constexpr int kLastLevelWithoutIntro = 6;
constexpr int kMinutesInAYear = 365 * 24 * 60;

void RefreshCounters() { Messenger::Send<WrapperLive>(); }

}  // namespace

void SCLive::OnData() {
    auto* lives = GameDataCenter::Get<WrapperLive>();
    if (lives && data) lives->SyncFromServer(*data);
}

void WrapperLive::OnInitialize() {
    WrapperFeature::OnInitialize();
    Messenger::Subscribe<RemoteConfigChanged>(Bind(&WrapperLive::OnConfigChanged));
    Messenger::Subscribe<WrapperTime::ClockSet>(Bind(&WrapperLive::Refill));
}

int WrapperLive::SecondsToNextLifeFrom(int minutes) { return std::clamp(minutes, 1, kMinutesInAYear) * 60; }

bool WrapperLive::IsUnlimited() const { return WrapperTime::CurrentSecond() < data.endTimeUnlimited; }

void WrapperLive::SubtractLive() {
    if (IsUnlimited() || GameContext::LevelCurrent() < GameContext::levelToHome()) return;
    LoseLife();
    Refill();
    SaveAndSend();
}

void WrapperLive::AddLive(int bonus) {
    if (bonus <= 0) return;
    data.lives += std::min(bonus, MaxLives() - data.lives);
    if (IsFull()) WrapperTime::Remove(kRefillTimer);
    SaveAndSend();
}

void WrapperLive::AddUnlimitedLive(int seconds) {
    if (seconds <= 0) return;
    // A stored end may stand anywhere: the sum is held at the end of the range.
    const std::int64_t from = std::max(data.endTimeUnlimited, WrapperTime::CurrentSecond());
    data.endTimeUnlimited = from > std::numeric_limits<std::int64_t>::max() - seconds ? from : from + seconds;
    data.lives = MaxLives();
    StartUnlimitedTimer();
    SaveAndSend();
}

void WrapperLive::BuyAds() {
    ++data.adsTime;
    SaveAndSend();
}

bool WrapperLive::ConditionTutorial() {
    if (GameContext::LevelCurrent() > kLastLevelWithoutIntro) return data.tutorial == 0;
    data.tutorial = 1;
    AddSequenceAndSaveOnClient();
    return false;
}

void WrapperLive::DoTutorial() {
    data.tutorial = 1;
    PlayerHooks::Instance().showLivesIntro();
}

void WrapperLive::AfterSyncData() {
    // A record from the store or the server is taken into the range that the rules keep.
    data.lives = std::max(std::min(data.lives, MaxLives()), 0);
    if (data.day < WrapperTime::CurrentDay()) {
        data.adsTime = 0;
        data.day = WrapperTime::CurrentDay();
        AddSequenceAndSaveOnClient();
    }

    // Taken even while it costs nothing, or it would fall due when unlimited lives have ended.
    const bool leftLevel = GameContext::WrapperLevel().TakeQuitPenalty(typeid(WrapperLive));
    if (IsUnlimited()) return StartUnlimitedTimer();
    if (leftLevel) {
        LoseLife();
        AddSequenceAndSaveOnClient();
    }
    Refill();
}

void WrapperLive::OnConfigChanged() {
    if (data.lives > MaxLives()) {
        data.lives = MaxLives();
        SaveAndSend();
    }
    Refill();
    RefreshCounters();
}

void WrapperLive::LoseLife() {
    // Restarting the clock must not forfeit lives that have come due.
    GrantDueLives();
    data.lives = std::max(data.lives - 1, 0);
    const std::int64_t now = WrapperTime::CurrentSecond();
    if (data.nextTimeBonus < now) data.nextTimeBonus = now + secondsToNextLife_;
}

void WrapperLive::GrantDueLives() {
    const std::int64_t now = WrapperTime::CurrentSecond();
    if (data.nextTimeBonus > now || IsFull()) return;
    // Counted rather than granted one by one: a stored time can lie ages back. A time before the last of the missing
    // lives fell due brings them all.
    const std::int64_t missing = std::int64_t{MaxLives()} - data.lives;
    const std::int64_t due = data.nextTimeBonus <= now - missing * secondsToNextLife_
                                 ? missing
                                 : (now - data.nextTimeBonus) / secondsToNextLife_ + 1;
    data.nextTimeBonus += due * secondsToNextLife_;
    AddLive(static_cast<int>(std::min<std::int64_t>(due, std::numeric_limits<int>::max())));
}

void WrapperLive::Refill() {
    GrantDueLives();
    if (IsFull()) return;
    // A clock set back would otherwise hold the next life back by as far as it went.
    if (const std::int64_t latest = WrapperTime::CurrentSecond() + secondsToNextLife_; data.nextTimeBonus > latest) {
        data.nextTimeBonus = latest;
        AddSequenceAndSaveOnClient();
    }
    WrapperTime::Add(kRefillTimer, data.nextTimeBonus, {}, Bind(&WrapperLive::OnRefillTimerEnd));
}

void WrapperLive::OnRefillTimerEnd() {
    Refill();
    SaveAndSend();
    RefreshCounters();
}

void WrapperLive::StartUnlimitedTimer() {
    WrapperTime::Add(kUnlimitedTimer, data.endTimeUnlimited, {}, &RefreshCounters);
}

}  // namespace lanehop
