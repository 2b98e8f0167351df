/*
 * Counts vehicles as they fill and turns quick runs of them into compliments. Each full vehicle
 * raises the counters, may earn the current tier, and restarts the timer; when the timer drains,
 * RevokeCompliment resets the run. The best tier is kept apart from the run, for the score and
 * sticker.
 */
#include "core/feedback/manager_compliment.h"

#include "core/feedback/combo_panel.h"
#include "core/game/game_manager.h"
#include "core/vehicle/manager_bus_move.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

void Manager_Compliment::Initialized() {
    GameManager::Get<Manager_BusMove>()->CallbackGetCarFull.Add(Bind(&Manager_Compliment::CallbackGetCarFull));
    panel_ = ComboPanel::AddToScene();
}

void Manager_Compliment::CallbackGetCarFull(Behavior_Bus&) {
    panel_->ShowCount(++currentComboCount_);
    if (++currentCarCount_ >= kTiers[currentLevelIndex_].CarNeeded) Compliment();
    // Read after Compliment may have raised the tier: the second vehicle earns tier 0 and the
    // timer then restarts at tier 1's 5.5 seconds.
    Drain(kTiers[currentLevelIndex_].DurationTime, 1);
}

void Manager_Compliment::Compliment() {
    const int tier = currentLevelIndex_;
    panel_->ShowCompliment(Sprite(kTiers[tier].picture), tier);
    maxLevel_ = std::max(maxLevel_, tier);
    IsComplimentSFX = true;
    SoundManager::Play(SoundNames::Compliment(tier));
    SoundManager::Play(SoundNames::kComplimentBackground);
    // The last tier repeats: once at index 6, every further five vehicles earn it again.
    currentLevelIndex_ = std::min<int>(tier + 1, kTiers.size() - 1);
    currentCarCount_ = 0;
}

void Manager_Compliment::Drain(float seconds, float fillAmount) {
    // The old drain must go first, or its completion would revoke the combo that has just been
    // extended.
    drain_.Kill();
    kit::ProgressView& timer = panel_->Timer();
    timer.SetValue(fillAmount);
    drain_ = Tween::Value(timer, fillAmount, 0.f, seconds, [&timer](float fill) { timer.SetValue(fill); })
                 .Ease(Ease::Linear)
                 .OnComplete(Bind(&Manager_Compliment::RevokeCompliment));
}

void Manager_Compliment::RevokeCompliment() {
    drain_.Kill();
    currentLevelIndex_ = currentCarCount_ = currentComboCount_ = 0;
    panel_->Shown(false);
}

void Manager_Compliment::PauseRevokeCompliment() { drain_.Pause(); }
void Manager_Compliment::ResumeRevokeCompliment() { drain_.Play(); }

int Manager_Compliment::MaxScore() const { return maxLevel_ < 0 ? 0 : kTiers[maxLevel_].Score; }

Sprite Manager_Compliment::MaxStickerSprite() const {
    return maxLevel_ < 0 ? Sprite() : Sprite(kTiers[maxLevel_].picture);
}

}  // namespace lanehop
