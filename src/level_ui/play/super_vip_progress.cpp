/*
 * Draws a streak of wins as a bar that counts from the value last seen to the present one. Refresh
 * fetches the streak, hides the row or shows it locked, and otherwise starts the count. A purchase
 * message takes a second path that fills the bar to the end. Both paths finish by storing the
 * value as seen and possibly offering the pack.
 */
#include "level_ui/play/super_vip_progress.h"

#include "engine/input/input_lock.h"
#include "engine/tween/tween.h"

namespace lanehop {
namespace {

constexpr int kWinsNeeded = 10;
constexpr int kUnlockLevel = 41;
constexpr float kStartDelay = 0.3f, kLongestCount = 0.8f;

}  // namespace

void SuperVipProgress::OnCreated() {
    Element::OnCreated();
    Size(kit::kInnerWidth, 150).GetNode().Add<ui::Image>(Sprite("kit/row"));
    GetNode().Add<ui::Button>(Bind([this] { streak_->ShowTutorial(); }));
    bar_ = &kit::ProgressBar(GetNode(), kit::Purple).Size(520, 64).At(70, 5);
    icon_ = &kit::Picture(GetNode(), Icon::SuperVip, 130).Anchor(ui::Left).At(95, 8);
    lock_ = &kit::Picture(*icon_, Icon::Lock, 70).At(46, -30);
}

void SuperVipProgress::Show(float wins) {
    // Takes fractions while a tween runs: 7.4 wins fill the bar to 0.74 and read "7/10".
    bar_->SetValue(wins / kWinsNeeded);
    bar_->SetText(fmt::format("{}/{}", RoundToInt(wins), kWinsNeeded));
}

void SuperVipProgress::Refresh() {
    streak_ = FeatureHooks::Instance().superVip();
    Shown(streak_ && (streak_->IsUnlockSuperVIP() || streak_->IsSuperVIPShowing()));
    // Past this line `streak_` is set, since the row is hidden without it.
    if (!GetNode().IsActive()) return;

    const bool locked = !streak_->IsUnlockSuperVIP();
    lock_->Shown(locked);
    icon_->Grey(locked);
    if (locked) {
        bar_->SetValue(0);
        bar_->SetText(fmt::format("Lv {}", kUnlockLevel));
        return;
    }
    if (streak_->CanShowTutorial()) streak_->ShowTutorial();
    StartRoutine(CountUp(std::clamp(streak_->LastWinStreak(), 0, kWinsNeeded),
                         std::clamp(streak_->WinStreak(), 0, kWinsNeeded)));
}

Routine SuperVipProgress::CountUp(int last, int current) {
    // Lives in the coroutine's frame, so input stays locked until the routine ends. An unchanged
    // streak takes no lock.
    std::optional<InputLock> inputOff;
    if (last != current) inputOff.emplace();
    Show(last);
    // The time follows the old count, not the difference: from 4 it takes 0.6 seconds, up to 2 the
    // minimum of 0.3, and from 6 on the cap of 0.8.
    const float seconds = std::clamp(last * 0.15f, 0.3f, kLongestCount);
    co_await Tween::Value<float>(this, last, current, seconds, [this](float wins) { Show(wins); })
        .Delay(kStartDelay)
        .Ease(current != 0 ? Ease::InOutQuad : Ease::Linear);
    if (last != current) PunchIcon(seconds);
    streak_->SetLastWinStreak();
    co_await WaitSeconds(0.5f);
    if (last != current) OfferPackIfDue();
}

void SuperVipProgress::OnBuySuperVIPPack(const ReactiveSuperVIP& message) {
    if (!streak_) streak_ = FeatureHooks::Instance().superVip();
    if (streak_) StartRoutine(CountToFull(message.afterReactiveSuperVIP));
}

Routine SuperVipProgress::CountToFull(Action after) {
    // Starts from what the bar shows now, so a bar at 0.3 counts from 3 to 10.
    co_await Tween::Value<float>(this, bar_->Value() * kWinsNeeded, kWinsNeeded, kLongestCount,
                                 [this](float wins) { Show(wins); })
        .Delay(kStartDelay)
        .Ease(Ease::InOutQuad);
    PunchIcon(kLongestCount);
    streak_->SetLastWinStreak();
    // Runs before the offer is judged, so that OfferPackIfDue sees the streak as the callback
    // leaves it.
    after();
    OfferPackIfDue();
}

void SuperVipProgress::PunchIcon(float seconds) { Tween::PunchScale(icon_->GetNode(), Vec3(0.1f), seconds, 1, 0.3f); }

// At half way, and when the run has just been lost.
void SuperVipProgress::OfferPackIfDue() {
    if (streak_->WinStreak() == kWinsNeeded / 2 || streak_->WinStreak() == 0) streak_->ShowPack();
}

}  // namespace lanehop
