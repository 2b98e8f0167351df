/*
 * Ends a level by a win, a loss for want of space, or a time-out. The win and out-of-space checks
 * set the new state first and then start a routine that plays the banner and leads on to a popup;
 * a time-out starts its routine without touching the state. ForceChangeGameState counts its calls,
 * and the loss routines compare that count after their waits, so a revive in the meantime stops
 * them. Both kinds of loss meet in OfferToContinue.
 */
#include "core/game/manager_win_lose.h"

#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_level.h"
#include "core/feedback/manager_compliment.h"
#include "core/feedback/manager_emoji.h"
#include "core/game/level_hooks.h"
#include "core/passengers/manager_passenger.h"
#include "core/play_log/ai_log_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "player/config/game_context.h"
#include "player/progress/tracking_level_manager.h"
#include "player/records/client_data.h"
#include "sdk/facade/log_apps_flyer.h"
#include "sdk/facade/log_lumetrix.h"
#include "sdk/records/game_logs.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr int kResultWon = 1;

constexpr float kBeforeLossSeconds = 0.3f;
constexpr float kBeforeLossWhileBoardingSeconds = 1.5f;
constexpr float kBeforeTimeOutSeconds = 0.5f;
constexpr float kBeforeOfferSeconds = 0.5f;
/// The banners of the two kinds of loss.
constexpr std::string_view kOutOfSpace = "Out of space", kOutOfTime = "Out of Time";

// The review prompt goes by the level that comes next.
constexpr std::array kReviewLevels{5, 9, 13, 23};
constexpr int kLastReviewLevel = 38;
constexpr int kLevelsBeforeAskingAgain = 26;
constexpr int kNeverAnswered = 0;
constexpr int kAnsweredNo = 1;

enum class Review { None, Ask, LastChance };

// With no answer stored, levels 5, 9 and 13 give Ask and 23 gives LastChance. After a "no", the
// one further chance comes 26 levels past the stored level: 9 leads to level 35, while 13 would
// lead to 39, which the limit of 38 has already ruled out.
Review ReviewBefore(int level) {
    if (level > kLastReviewLevel) return Review::None;
    const int answer = GameContext::GetRateApp();
    if (answer == kAnsweredNo && level == GameContext::GetLevelNotGood() + kLevelsBeforeAskingAgain)
        return Review::LastChance;
    if (answer != kNeverAnswered || std::ranges::count(kReviewLevels, level) == 0) return Review::None;
    return level == kReviewLevels.back() ? Review::LastChance : Review::Ask;
}

// Has to run before RecordWin, while LevelCurrent still names the level just won.
void LogLevelPassed(const GameManager& game) {
    const int level = GameContext::LevelCurrent();
    LogAppsFlyer::LogLevel(GameContext::AF_LEVEL_ACHIEVED, level);
    LogAppsFlyer::LogLevelPass(level);
    LogLumetrix::LogLevel(level, game.timeDuration, 1, "Normal", LevelStatus::Pass);
}

void RecordWin(const GameManager& game) {
    GameContext::WrapperLevel().WinLevel();

    ClientData::ChangeUserInfo([](UserInfo& user) {
        constexpr double kKept = Manager_Compliment::COMPLIMENT_COEFFICIENT;
        // Both totals shrink by the same factor before this level joins with weight 1, so
        // totalScore divided by totalWeight is a weighted mean of the level scores.
        user.totalScore = user.totalScore * kKept + GameManager::Get<Manager_Compliment>()->MaxScore();
        user.totalWeight = user.totalWeight * kKept + 1;
    });
    CSUpdateUserInfo().Send();
    LevelHooks::Instance().onLevelComplete();

    const int seconds = static_cast<int>(game.timeDuration);
    TrackingLevelManager::TrackResultLevel(TrackingLevelManager::Result::Success, seconds);
    // The win has moved the player on, so these carry the next level's number.
    LevelBehaviorLog(GameContext::LevelCurrent(), kResultWon, seconds, game.RevivalCount).Send();
    LevelWinBehaviorLog(GameContext::LevelCurrent(), kResultWon, seconds, game.RevivalCount).Send();
    AILogManager::Reset();
}

bool IsAnyoneWalkingToBus() {
    for (const auto& [door, queue] : GameManager::Get<Manager_Passenger>()->Queues)
        if (queue.StatePassengerJustLeave() == PassengerState::OnMoveToBus) return true;
    return false;
}

void PlayLoseSound() {
    SoundManager::Instance().StopMusic();
    SoundManager::Play(SoundKey::LoseGame);
}

}  // namespace

void Manager_WinLose::ForceChangeGameState(GameState state) {
    GameManager::Instance()->GameState = state;
    // Counts calls, not differences: a revive after a time-out sets Playing over Playing, and the
    // pending routine can tell by this number alone.
    ++stateChanges_;
    if (state == GameState::Playing) {
        // Cleared before the callback, so its listeners already find Loss() empty.
        loss_ = {};
        CallbackRevive();
    }
}

void Manager_WinLose::ShowNotifyWinGame() { StartRoutine(Win()); }
void Manager_WinLose::ShowNotifyLoseGame() { StartRoutine(OutOfSpace()); }

void Manager_WinLose::ShowNotifyTimeOut() {
    if (GameManager::IsPlaying()) StartRoutine(OutOfTime());
}

// ---- Winning ----

void Manager_WinLose::DoCheckWin() {
    const Manager_Level& level = *GameManager::Get<Manager_Level>();
    const bool lotsEmpty = level.CountFreeLots() == std::ssize(level.DictionaryParking);
    // The test for Playing also keeps a win from being handled twice, since the first pass leaves
    // the state at Win.
    if (GameManager::Get<Manager_Passenger>()->Count() > 0 || !lotsEmpty || !GameManager::IsPlaying()) return;

    LogLevelPassed(*GameManager::Instance());
    ForceChangeGameState(GameState::Win);
    ShowNotifyWinGame();
    GameManager::Get<Manager_Emoji>()->ForceStopAllEmoji();
    RecordWin(*GameManager::Instance());
}

Routine Manager_WinLose::Win() {
    CallbackWinLose();
    CallbackWin();
    co_await GameManager::Presenter().ShowWinBanner();
    // Even with no banner, the popup waits until the win has been recorded.
    co_await EndOfFrame();
    SoundManager::Play(SoundKey::WinGame);
    CheckRateApp();
}

// By now RecordWin has moved the player on, so LevelCurrent is the level to come: the prompt for
// level 5 appears after level 4 is won.
void Manager_WinLose::CheckRateApp() {
    const Review review = ReviewBefore(GameContext::LevelCurrent());
    if (review == Review::None) return GameManager::Presenter().ShowWinPopup(false);
    GameManager::Presenter().ShowReviewPrompt([] { GameManager::Presenter().ShowWinPopup(true); },
                                              "Thanks for your review!", review == Review::LastChance);
}

// ---- Losing ----

void Manager_WinLose::DoCheckLoseOrOneSpaceLeft() {
    if (!GameManager::IsPlaying()) return;

    // A lot whose vehicle is still driving in, or is about to leave, counts as open.
    std::vector<Behavior_ParkingLot*> open;
    for (const auto& [id, lot] : GameManager::Get<Manager_Level>()->DictionaryParking)
        if (!lot->bus || lot->bus->BusState != BusState::OnParking) open.push_back(lot);

    // The warning needs a lot that is really empty. If the one open lot still has a vehicle
    // driving in or about to leave, there is neither a warning nor a loss.
    if (open.size() == 1 && !open.front()->bus) open.front()->NotifyOneSpaceLeft();
    if (!open.empty()) return;

    // Comes before ShowNotifyLoseGame because OutOfSpace notes the change count when it begins; a
    // later change would look like a revive and end the routine before its banner.
    ForceChangeGameState(GameState::Lose);
    GameManager::Get<Manager_Emoji>()->ForceStopAllEmoji();
    ShowNotifyLoseGame();
    LevelHooks::Instance().onLevelComplete();
}

Routine Manager_WinLose::OutOfSpace() {
    loss_ = kOutOfSpace;
    // Noted before CallbackWinLose, so a state change made by one of its listeners stops the loss
    // too.
    const int changes = stateChanges_;
    CallbackWinLose();
    co_await WaitSeconds(IsAnyoneWalkingToBus() ? kBeforeLossWhileBoardingSeconds : kBeforeLossSeconds);
    if (changes != stateChanges_) co_return;
    PlayLoseSound();
    co_await GameManager::Presenter().ShowOutOfSpaceBanner(std::string(kOutOfSpace));
    if (changes == stateChanges_) co_await OfferToContinue();
}

Routine Manager_WinLose::OutOfTime() {
    // The state stays `Playing`, so the level may yet be won, or run out of space, while this goes on.
    loss_ = kOutOfTime;
    const int changes = stateChanges_;
    CallbackWinLose();
    PlayLoseSound();
    co_await WaitSeconds(kBeforeTimeOutSeconds);
    if (changes == stateChanges_) co_await GameManager::Presenter().ShowOutOfSpaceBanner(std::string(kOutOfTime));
    if (changes == stateChanges_) co_await OfferToContinue();
}

Routine Manager_WinLose::OfferToContinue() {
    const LevelHooks& hooks = LevelHooks::Instance();
    ++GameManager::Instance()->OutOfSpaceCount;
    hooks.onPassengersLess(GameManager::Get<Manager_Passenger>()->Count());

    const Action offer = hooks.outOfSpaceFlow();
    // Without an offer the lose popup opens right after the banner. An offer is chosen now but
    // shown half a second later, and is dropped if the state is set again in between.
    if (!offer) co_return GameManager::Presenter().ShowLosePopup();
    const int changes = stateChanges_;
    co_await WaitSeconds(kBeforeOfferSeconds);
    if (changes == stateChanges_) offer();
}

}  // namespace lanehop
