// What the four booster buttons share: their look, the owned count, the tap, and the steps in which the player picks.
#pragma once

#include <optional>
#include <string>

#include "core/tutorial/tutorial.h"
#include "mechanics/boosters/booster_button.h"
#include "player/config/ab_testing_data.h"
#include "player/config/game_context.h"
#include "player/rewards/rewards.h"

namespace lanehop {

class Behavior_Booster;

/// What boosters ask of the level's interface. Implemented by an Object.
class IBoosterScreen {
public:
    virtual void OfferToBuy(Behavior_Booster& booster) = 0;
    /// True nudges the booster in use, false goes back to the idle hint, and nothing stops both.
    virtual void ToggleBoosterHint(std::optional<bool> isActivate, Behavior_Booster* booster) = 0;
    virtual Routine AnnounceShuffle() = 0;
    virtual Routine AnnounceSort() = 0;

protected:
    ~IBoosterScreen() = default;
};

/// The fixed facts of one booster.
struct BoosterInfo {
    BoosterReward::Enum kind;
    const char* name;
    const char* description;
    Icon icon;
    ABDataType price;
    KeyDataConfig unlock;
};

/// Its node is the button.
class Behavior_Booster : public ui::Element {
public:
    static constexpr int BoosterBuyAmount = 1;

    BoosterReward::Enum Kind() const { return info_.kind; }
    /// The key of its count in the player record.
    std::string BoosterID() const { return BoosterReward::StockName(info_.kind); }
    virtual std::string BoosterName() const { return info_.name; }
    virtual std::string BoosterDescription() const { return info_.description; }
    virtual Sprite BoosterSprite() const { return info_.icon; }
    int BoosterPrice() const { return ABTestingData::GetABTestingData(info_.price); }
    int LevelUnlock() const { return GameContext::GetDataAB(info_.unlock); }

    // ---- Uses ----

    /// Every booster starts with one.
    int FreeBoosterAmount() const;
    /// The first use has been made, and no win-streak freebie waits.
    bool UsedFreeGift() const;
    void AddBooster(int amount, const std::string& why, const std::string& where);
    /// A use for this level only, which is spent before the owned ones.
    void BonusWinStreak();
    /// Brings the badge up to date.
    void ValidateValue();

    // ---- The player's taps ----

    virtual void UseBooster();
    /// A bought booster is used at once.
    void OnBoughtByGold();
    void OnBoughtByAds();
    /// A tap on the mask: ends the steps unless it met something in the spotlight.
    virtual void CancelBooster();
    void ForceCancelBooster();
    bool IsInAdditionalSteps() const { return isInAdditionalSteps_; }

    // ---- The look ----

    virtual void UnlockBoosterAnimation();
    virtual bool CanShowHint() const;
    void ShowHint() { button_->Nudge(); }
    BoosterButton& Button() const { return *button_; }

    /// Around the effect's animation.
    Signal<> OnStartUseBooster, OnEndUseBooster;

protected:
    static constexpr float kFadeSeconds = 0.2f;

    Behavior_Booster(const BoosterInfo& info, Handle<IBoosterScreen> screen) : info_(info), screen_(screen) {}

    void OnCreated() override;
    /// An override calls this first.
    void OnStarted() override;
    void OnDestroyed() override;

    /// UseBooster without its click.
    void AnswerTap();
    /// Why it cannot be used on the board as it stands; empty if it can.
    virtual std::string Refusal() { return {}; }
    /// Spends a use and applies the effect.
    void StartApplyBoosterEffect();
    virtual void ApplyBoosterEffect() = 0;

    /// Makes the steps, on first use. Completing them spends a use.
    Tutorial& AdditionalSteps();
    virtual void StartAdditionalSteps();
    virtual void EndAdditionalSteps();
    /// False for as long as the steps must run to their end.
    virtual bool CanEndSteps() const { return true; }
    BoosterMask& Mask();

    IBoosterScreen& Screen() const { return *screen_; }

private:
    bool IsLocked() const { return GameContext::LevelCurrent() < LevelUnlock(); }
    std::string UsedFreeKey() const { return "UsedFree" + BoosterName(); }
    void LogFlow(bool gained, int amount, const std::string& why, const std::string& where) const;

    BoosterInfo info_;
    Handle<IBoosterScreen> screen_;
    BoosterButton* button_ = nullptr;
    Handle<BoosterMask> mask_;
    Tutorial* additionalSteps_ = nullptr;
    bool isInAdditionalSteps_ = false;
    bool isApplying_ = false;
    int freeWinStreak_ = 0;
};

}  // namespace lanehop
