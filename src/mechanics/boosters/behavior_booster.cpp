/*
 * Carries a booster from the tap to the spent use. UseBooster leads to AnswerTap, which checks the
 * state of the game, the board and the stock, and then either applies the effect or first runs the
 * steps in which the player picks something. Completing those steps joins the same path at
 * StartApplyBoosterEffect, the one place where a use is spent. A derived booster supplies the
 * effect and has to fire OnEndUseBooster when it is over, because that signal allows the next use.
 */
#include "mechanics/boosters/behavior_booster.h"

#include "core/board/blocking.h"
#include "core/board/manager_level.h"
#include "core/board/manager_size_field.h"
#include "core/feedback/manager_compliment.h"
#include "core/game/manager_win_lose.h"
#include "core/play_log/ai_log_manager.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "sdk/facade/log_lumetrix.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/context/messenger.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr int kStartingUses = 1;

WrapperLevel& Player() { return GameContext::WrapperLevel(); }

void CountUse(std::string_view boosterName) {
    AILogManager& log = AILogManager::Instance();
    const std::pair<std::string_view, int&> counters[] = {{"VIP", log.UseVipCount},
                                                          {"Shuffle", log.UseShuffleCount},
                                                          {"Sort", log.UseSortCount},
                                                          {"Merge", log.UseMergeCount}};
    // The pairs hold references, so this adds to the log's own counters: 1 for the matching name,
    // 0 for the rest. A name that is not in the table counts nowhere.
    for (auto [name, count] : counters) count += name == boosterName;
}

void ShowVipTrails(bool shown) { Messenger::Send(MessageCenter::ChangeVIPCarTrailRendererState{shown}); }

}  // namespace

void Behavior_Booster::OnCreated() {
    Element::OnCreated();
    button_ = &GetNode().Add<BoosterButton>(info_.icon, Bind(&Behavior_Booster::UseBooster));
    // Tests for the key and not for the amount, so a player who has spent everything does not get
    // the starting use again.
    if (!Player().Data().boosterFreeUsageTimeByName.contains(BoosterID()))
        Player().SaveBoosterFreeTimeUsage(BoosterID(), kStartingUses);
    // At its unlock level it opens with an animation, later.
    if (LevelUnlock() >= GameContext::LevelCurrent()) button_->Lock(fmt::format("Level {}", LevelUnlock()));
    ValidateValue();
}

void Behavior_Booster::OnStarted() {
    Messenger::Subscribe<BoosterCountChanged>(Bind(&Behavior_Booster::ValidateValue));
    GameManager::Get<Manager_WinLose>()->CallbackWinLose.Add(Bind(&Behavior_Booster::ForceCancelBooster));
    Manager_Compliment& combos = *GameManager::Get<Manager_Compliment>();
    // The combo timer's pause and resume hang on these two signals, so an effect that fires one of
    // them must fire the other too.
    OnStartUseBooster.Add(combos.Bind(&Manager_Compliment::PauseRevokeCompliment));
    OnEndUseBooster.Add(combos.Bind(&Manager_Compliment::ResumeRevokeCompliment));
    OnEndUseBooster.Add(Bind([this] { isApplying_ = false; }));
    if (GameContext::LevelCurrent() == 1) GetNode().SetActive(false);
}

void Behavior_Booster::OnDestroyed() {
    if (freeWinStreak_ > 0) {
        LogLumetrix::ChangeResourceToGold(FlowType::Sink, BoosterName() + "Booster", 1, Why_SourceSink::Winstreak,
                                          Where_SourceSink::InGame);
    }
}

int Behavior_Booster::FreeBoosterAmount() const { return Player().BoosterCount(BoosterID()); }

// The flag sits in the same table as the stock, under its own key, with 1 meaning used. A waiting
// win-streak use makes this false again, even after the flag is set.
bool Behavior_Booster::UsedFreeGift() const { return Player().BoosterCount(UsedFreeKey()) == 1 && freeWinStreak_ <= 0; }

void Behavior_Booster::ValidateValue() { button_->ShowStock(!UsedFreeGift(), FreeBoosterAmount()); }

void Behavior_Booster::LogFlow(bool gained, int amount, const std::string& why, const std::string& where) const {
    const FlowType flow = gained ? FlowType::Source : FlowType::Sink;
    const std::string currency = BoosterName() + "Booster";
    LogLumetrix::ChangeResourceToGold(flow, currency, amount, why, where);
    LogLumetrix::LogResource(flow, why, currency, where, amount, GameContext::LevelCurrent());
}

void Behavior_Booster::AddBooster(int amount, const std::string& why, const std::string& where) {
    // The save takes the new total, not the change, and a negative amount cannot push it below 0:
    // 1 owned and -3 added gives 0.
    Player().SaveBoosterFreeTimeUsage(BoosterID(), std::max(0, FreeBoosterAmount() + amount));
    ValidateValue();
    LogFlow(true, amount, why, where);
}

void Behavior_Booster::BonusWinStreak() {
    // Kept in this object alone and not in the player record, so it is gone when the booster is
    // destroyed.
    ++freeWinStreak_;
    LogFlow(true, 1, Why_SourceSink::Winstreak, Where_SourceSink::InGame);
    ValidateValue();
}

void Behavior_Booster::UseBooster() {
    SoundManager::Play(SoundKey::TapButton);
    AnswerTap();
}

void Behavior_Booster::AnswerTap() {
    // During the steps a second tap on the button means cancel. This comes before the other
    // checks, so that the player can back out whatever they would say.
    if (isInAdditionalSteps_) return ForceCancelBooster();
    // IsLocked compares with "less than", so a tap already works at the unlock level itself,
    // though OnCreated still draws the lock there.
    if (IsLocked()) return NotifierCommon::Show(fmt::format("Reach level {} to unlock!", LevelUnlock()));
    const Manager_Level& level = *GameManager::Get<Manager_Level>();
    if (isApplying_ || !GameManager::IsPlaying() || !level.IsOpen() || level.IsBlockingHeld()) return;
    // Asked before the stock is looked at, so that nobody is offered a booster that the board
    // would refuse anyway.
    if (std::string refusal = Refusal(); !refusal.empty()) return NotifierCommon::Show(std::move(refusal));

    if (FreeBoosterAmount() <= 0 && freeWinStreak_ <= 0) return screen_->OfferToBuy(*this);
    // additionalSteps_ exists only if the derived class has called AdditionalSteps() before;
    // without it the effect starts directly.
    additionalSteps_ ? StartAdditionalSteps() : StartApplyBoosterEffect();
}

void Behavior_Booster::OnBoughtByGold() {
    AddBooster(BoosterBuyAmount, Why_SourceSink::BuyGold, Where_SourceSink::InGame);
    // Goes through all the checks again. If one of them refuses now, the bought use simply stays
    // in the stock.
    UseBooster();
}

void Behavior_Booster::OnBoughtByAds() {
    AddBooster(BoosterBuyAmount, Why_SourceSink::WatchAdsBuyBooster, Where_SourceSink::InGame);
    UseBooster();
}

void Behavior_Booster::StartApplyBoosterEffect() {
    if (!UsedFreeGift()) Player().SaveBoosterFreeTimeUsage(UsedFreeKey(), 1);
    // The win-streak use goes first because it would be lost with the level, while owned ones are
    // saved.
    if (freeWinStreak_ > 0) {
        --freeWinStreak_;
        LogFlow(false, 1, Why_SourceSink::Winstreak, Where_SourceSink::InGame);
    } else {
        Player().SubtractBooster(BoosterID(), 1, Why_SourceSink::InGame, Where_SourceSink::InGame);
    }
    ValidateValue();
    // Set before the effect starts: one that ends within the call clears the flag through
    // OnEndUseBooster, and setting it afterwards would block the button for good.
    isApplying_ = true;
    ApplyBoosterEffect();
    CountUse(BoosterName());
}

Tutorial& Behavior_Booster::AdditionalSteps() {
    if (!additionalSteps_) {
        additionalSteps_ = &Mask().GetNode().Add<Tutorial>(false);
        additionalSteps_->OnTutorialComplete.Add(Bind([this] {
            // The mask and the hint are cleared before the effect begins, and nothing is spent
            // until this point, so cancelling the steps costs no use.
            EndAdditionalSteps();
            StartApplyBoosterEffect();
        }));
    }
    return *additionalSteps_;
}

BoosterMask& Behavior_Booster::Mask() {
    if (!mask_) mask_ = BoosterMask::AddToScene(BoosterName(), BoosterSprite(), Bind(&Behavior_Booster::CancelBooster));
    return *mask_;
}

void Behavior_Booster::StartAdditionalSteps() {
    isInAdditionalSteps_ = true;
    Mask().FadeIn(kFadeSeconds);
    button_->SetRaised(true);
    screen_->ToggleBoosterHint(true, this);
    ShowVipTrails(false);
    additionalSteps_->StartTutorial();
}

void Behavior_Booster::EndAdditionalSteps() {
    isInAdditionalSteps_ = false;
    Mask().FadeOut(kFadeSeconds);
    button_->SetRaised(false);
    screen_->ToggleBoosterHint(false, nullptr);
    ShowVipTrails(true);
}

void Behavior_Booster::CancelBooster() {
    const Camera& highlight = GameManager::Get<Manager_SizeField>()->Camera_Tut;
    // The edge layer is left out of the ray, so a tap that meets only that layer counts as a miss
    // and cancels.
    const auto hit =
        Physics::Raycast(highlight.ScreenToRay(Input::PointerPosition()), Physics::kUnlimited, ~kEdgeLayer);
    if (!hit) ForceCancelBooster();
}

void Behavior_Booster::ForceCancelBooster() {
    // Does nothing outside the steps, which is why the win and lose signal can call it at any
    // time.
    if (isInAdditionalSteps_ && CanEndSteps()) EndAdditionalSteps();
}

void Behavior_Booster::UnlockBoosterAnimation() { button_->Unlock(); }

bool Behavior_Booster::CanShowHint() const {
    return GetNode().IsActiveInScene() && !IsLocked() && (FreeBoosterAmount() > 0 || !UsedFreeGift());
}

}  // namespace lanehop
