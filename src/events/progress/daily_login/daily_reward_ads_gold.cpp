/*
 * Shows the daily popup's gold rewards: a free claim on a timer and a ladder of steps, each paid
 * for by watching an ad. A step's state comes from comparing its index with currentAdsGold in the
 * saved record, and a shared timer turns the current step from cooling down to active. After a
 * successful ad the step records and commits the grant, starts its collect effect and sends itself
 * as a message, on which the ladder refreshes its steps and animates the progress. The free claim
 * works on its own, with its own timer key.
 */
#include "events/progress/daily_login/daily_reward_ads_gold.h"

#include "common_ui/ads/popup_ads.h"
#include "common_ui/widgets/ui_resource_gold.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "events/progress/daily_login/wrapper_daily_login.h"
#include "home/screen/home_tab_manager.h"
#include "home/screen/home_ui.h"
#include "player/config/game_context.h"
#include "player/progress/wrapper_level.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/context/messenger.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

constexpr float kStepWidth = 180;
constexpr float kStepPitch = 196;
constexpr float kTrackY = 245;
constexpr float kStepsY = 38;
constexpr float kFreeY = -215;

constexpr const char* kAdsPlacement = "DailyLoginAdsGold";
constexpr const char* kAdsPlace = "ShopAds";
constexpr const char* kFreePlace = "Free";

WrapperDailyLogin* Wrapper() { return GameDataCenter::Get<WrapperDailyLogin>(); }

// Centres four steps on the widget: indexes 0 to 3 give -294, -98, 98 and 294.
float StepX(int i) { return (i - 1.5f) * kStepPitch; }

/// The home gold counter counts up to the player's gold as coins fly in from the widget.
void FlyGold(UIReward& widget) {
    auto* home = HomeTabManager::TryInstance();
    // Without the home screen's counter there is nothing to animate, so this returns. The target
    // is the gold total as it stands now, which means callers must grant the gold first.
    if (!home || !home->Home || !home->Home->Gold) return;
    home->Home->Gold->ReplaceValue(GameContext::WrapperLevel().Data().gold)
        .DoCollectAnim(widget.GetNode().Position(), 1);
}

}  // namespace

// ---- A step ----

void UI_AdsGold_Daily_Ads::OnCreated() {
    Element::OnCreated();
    ui::Node& node = static_cast<ui::Node&>(GetNode());
    ui::AddImage(node, "kit/tile").Stretch();
    uiReward = &ui::AddNode(node, "Reward").Size(UIReward::kSize).Scaled(0.72f).At(0, 62).Add<UIReward>();
    const std::string name = "AdsStep" + std::to_string(index);

    ui::Node& locked = ui::AddNode(node, "Locked").Size(164, 96).At(0, -90);
    auto& lock = kit::Button(locked, "", kit::Grey, Bind(&UI_AdsGold_Daily_Ads::OnButtonLock)).Size(164, 96);
    lock.GetNode().Named(name + "Locked");
    kit::Picture(lock.Face(), Icon::Lock, 54).At(-44, 4);
    textTime = &kit::Label(lock.Face(), "", 34).Size(100, 50).At(22, 2);

    ui::Node& active = ui::AddNode(node, "Active").Size(164, 96).At(0, -90);
    auto& watch = kit::Button(active, "Free", kit::Orange, Bind(&UI_AdsGold_Daily_Ads::OnButtonActive)).Size(164, 96);
    watch.WithIcon(Icon::Video).FontSize(38).GetNode().Named(name);

    ui::Node& claimed = ui::AddNode(node, "Claimed").Size(164, 96).At(0, -90);
    kit::Picture(claimed, Icon::Check, 84);

    // The order is the meaning of SetUIButton's argument: 0 locked, 1 active, 2 claimed.
    goStateButton = {&locked, &active, &claimed};
}

// All steps share this one timer key, and only the step whose index equals the current count adds
// a timer under it.
void UI_AdsGold_Daily_Ads::OnDisabled() { WrapperTime::Remove(WrapperDailyLogin::kCooldownAds); }

void UI_AdsGold_Daily_Ads::SetUIButton(int look) {
    for (std::size_t i = 0; i < goStateButton.size(); ++i) goStateButton[i]->SetActive(static_cast<int>(i) == look);
}

// With a current count of 2, steps 0 and 1 are claimed, step 2 cools down and step 3 is locked. A
// count of 4 leaves all four claimed and starts no timer.
void UI_AdsGold_Daily_Ads::SetState(int at, int current) {
    textTime->SetText("");
    if (at < current) {
        state = State::Claimed;
        return SetUIButton(2);
    }
    if (at > current) {
        state = State::Locked;
        return SetUIButton(0);
    }
    // The current step starts in CoolDown with the locked look, whatever the end time; only
    // OnCooled makes it Active.
    state = State::CoolDown;
    SetUIButton(0);
    const WrapperDailyLogin* wrapper = Wrapper();
    const std::int64_t end = wrapper ? wrapper->Data().availableAdsTime : 0;
    WrapperTime::Add(WrapperDailyLogin::kCooldownAds, end, Bind(&UI_AdsGold_Daily_Ads::OnCount),
                     Bind(&UI_AdsGold_Daily_Ads::OnCooled));
}

void UI_AdsGold_Daily_Ads::OnCount(std::int64_t seconds) { textTime->SetText(TimeExtension::ToTimeMinute(seconds)); }

void UI_AdsGold_Daily_Ads::OnCooled() {
    state = State::Active;
    SetUIButton(1);
}

void UI_AdsGold_Daily_Ads::SetRewardGold(int amount) {
    uiReward->Set(std::make_shared<GoldReward>(amount));
    uiReward->SetText();
}

void UI_AdsGold_Daily_Ads::SetRewardSlot(int seconds) {
    uiReward->Set(std::make_shared<SlotReward>(seconds));
    uiReward->SetText();
}

void UI_AdsGold_Daily_Ads::OnButtonActive() {
    WrapperDailyLogin* wrapper = Wrapper();
    // The look of the button is not relied on: the state and the wrapper's own check must both
    // agree before an ad opens.
    if (state != State::Active || !wrapper || !wrapper->IsAvailableAdsGold()) return;
    SoundManager::Play(SoundKey::TapButton);
    // The index is copied and the widget held by a handle, because the callback runs later, when
    // the popup may have closed.
    const int step = index;
    Handle<UI_AdsGold_Daily_Ads> self = *this;
    PopupAds::ShowAndOpenAds(
        Bind([self, step] {
            // Fetched again rather than captured, so the checks below read the record as it is
            // when the ad has succeeded.
            WrapperDailyLogin* wrapper = Wrapper();
            // A second success for the same step, or one after the day's ladder moved on, pays nothing.
            if (!wrapper || wrapper->Data().currentAdsGold != step || !wrapper->IsAvailableAdsGold()) return;
            // Entry 0 of GoldAds belongs to the free claim, so step i pays entry i + 1. With four
            // steps, step 0 pays entry 1, step 2 pays entry 3 and step 3 pays the slot reward. The
            // cast gives both branches one pointer type, without which the conditional would not
            // compile.
            std::shared_ptr<IReward> reward =
                step + 1 < WrapperDailyLogin::kAdsSteps
                    ? std::shared_ptr<IReward>(std::make_shared<GoldReward>(WrapperDailyLogin::GoldAds[step + 1]))
                    : std::make_shared<SlotReward>(WrapperDailyLogin::SlotAds);
            // The step and its grant land in the same frame.
            wrapper->OnClaimAdsGold();
            BaseCollector::Claim(*reward, {Why_SourceSink::DailyRewardAdsGold, kAdsPlace});
            // Comes after both the step and the reward, so that one commit covers the two.
            WrapperDailyLogin::CommitGrant();
            // The claim and its commit run before this test, so they do not depend on the widget;
            // the two calls below do.
            if (!self) return;
            // The effect starts before the message goes out, because that message makes the ladder
            // set this step's reward and state anew.
            self->OnClaimed(*self->uiReward);
            Messenger::Send(self.Get());
        }),
        {}, kAdsPlacement);
}

void UI_AdsGold_Daily_Ads::OnButtonLock() {
    SoundManager::Play(SoundKey::TapButton);
    // The two notices match the two states that share the locked look: an earlier step is
    // unclaimed, or this one is still cooling down.
    if (state == State::Locked) NotifierCommon::Show("You have to claim the previous reward first!");
    if (state == State::CoolDown) NotifierCommon::Show("Please wait!");
}

// ---- The free gold ----

void UI_AdsGold_Daily_Free::OnCreated() {
    Element::OnCreated();
    ui::Node& node = static_cast<ui::Node&>(GetNode());
    ui::AddImage(node, "kit/tile").Stretch();
    uiReward =
        &ui::AddNode(node, "Reward").Size(UIReward::kSize).Scaled(0.75f).Anchor(ui::Left).At(100, 0).Add<UIReward>();
    kit::Body(node, "Free gold\nevery hour", 40).Size(260, 120).Anchor(ui::Left).At(330, 0);
    imageButton = &kit::Button(node, "Claim", kit::Green, Bind(&UI_AdsGold_Daily_Free::OnClaim)).Size(240, 110);
    imageButton->FontSize(42).Anchor(ui::Right).At(-140, 0).GetNode().Named("FreeGold");
}

void UI_AdsGold_Daily_Free::OnEnabled() {
    uiReward->Set(std::make_shared<GoldReward>(WrapperDailyLogin::GoldAds[0]));
    uiReward->SetText();
    UpdateTimer();
}

void UI_AdsGold_Daily_Free::OnDisabled() { WrapperTime::Remove(WrapperDailyLogin::kCooldownFree); }

// Greys the button first and leaves it to OnReady to turn it green, so each call starts from the
// waiting look. It reads the end time anew, which is why OnClaim calls it after the claim.
void UI_AdsGold_Daily_Free::UpdateTimer() {
    imageButton->SetTone(kit::Grey);
    const WrapperDailyLogin* wrapper = Wrapper();
    WrapperTime::Add(WrapperDailyLogin::kCooldownFree, wrapper ? wrapper->Data().nextFreeGoldTime : 0,
                     Bind(&UI_AdsGold_Daily_Free::OnCount), Bind(&UI_AdsGold_Daily_Free::OnReady));
}

void UI_AdsGold_Daily_Free::OnCount(std::int64_t seconds) {
    imageButton->SetText(TimeExtension::ToTimeMinute(seconds));
}

void UI_AdsGold_Daily_Free::OnReady() {
    imageButton->SetTone(kit::Green);
    imageButton->SetText("Claim");
}

void UI_AdsGold_Daily_Free::OnClaim() {
    SoundManager::Play(SoundKey::TapButton);
    WrapperDailyLogin* wrapper = Wrapper();
    if (!wrapper) return;
    // Grey is only a tone and the button still takes taps, so availability is tested here.
    if (!wrapper->IsAvailableFreeGold()) return NotifierCommon::Show("Please wait!");
    // The steps are ordered: the claim and the gold precede the commit, FlyGold needs the raised
    // total, and UpdateTimer needs the record after the claim.
    wrapper->OnClaimFreeGold();
    GameContext::WrapperLevel().AddGold(WrapperDailyLogin::GoldAds[0], Why_SourceSink::DailyRewardAdsGold_Free,
                                        kFreePlace);
    WrapperDailyLogin::CommitGrant();
    FlyGold(*uiReward);
    UpdateTimer();
}

// ---- The ladder ----

DailyRewardAdsGold& DailyRewardAdsGold::AddTo(Node& parent) {
    return ui::AddNode(parent, "AdsLadder").Size(800, 600).Add<DailyRewardAdsGold>();
}

void DailyRewardAdsGold::OnCreated() {
    Element::OnCreated();
    ui::Node& node = static_cast<ui::Node&>(GetNode());
    for (int i = 0; i + 1 < WrapperDailyLogin::kAdsSteps; ++i) {
        ui::Image& line =
            ui::AddImage(node, "kit/bar_track").Size(kStepPitch - 40, 26).At(StepX(i) + kStepPitch / 2, kTrackY);
        auto& fill = ui::AddImage(line.GetNode(), "kit/bar_orange").Stretch({4, 4, 4, 4});
        fill.Filled(ui::Fill::FromLeft, 0);
        imageFillLines.push_back(&fill);
    }
    for (int i = 0; i < WrapperDailyLogin::kAdsSteps; ++i) {
        ui::Image& dot = ui::AddImage(node, "kit/circle").Size(76).At(StepX(i), kTrackY);
        dot.Tint(Rgb(0x5A6580));
        auto& fill = ui::AddImage(dot.GetNode(), "kit/circle").Size(64).Tint(Rgb(0xFF9A1F));
        fill.Filled(ui::Fill::Clockwise, 0);
        imageFillMilestones.push_back(&fill);
        goIndexes.push_back(&kit::Label(dot.GetNode(), std::to_string(i + 1), 40).Size(60).GetNode());
        goTicks.push_back(&kit::Picture(dot.GetNode(), Icon::Check, 56).GetNode());
        auto& step = ui::AddNode(node).Size(kStepWidth, 320).At(StepX(i), kStepsY).Add<UI_AdsGold_Daily_Ads>(i);
        goldAds.push_back(&step);
    }
    ui::AddNode(node, "Free").Size(760, 170).At(0, kFreeY).Add<UI_AdsGold_Daily_Free>();
}

// Only subscribes. The states, rewards and fills are set in OnUpdateLadder, so the ladder needs a
// message of this type to show its content.
void DailyRewardAdsGold::OnEnabled() {
    Messenger::Subscribe<UI_AdsGold_Daily_Ads>(Bind(&DailyRewardAdsGold::OnUpdateLadder));
}

void DailyRewardAdsGold::OnDisabled() {
    Messenger::UnSubscribe<UI_AdsGold_Daily_Ads>(Bind(&DailyRewardAdsGold::OnUpdateLadder));
    // The list is emptied before the icons are returned to the pool, so it holds none of them
    // while they are being despawned.
    for (const auto& icon : std::exchange(lsItemFloat, {}))
        if (icon) Pool::Despawn(icon->GetNode());
}

void DailyRewardAdsGold::OnUpdateLadder() {
    const WrapperDailyLogin* wrapper = Wrapper();
    if (!wrapper) return;
    const int claimed = wrapper->Data().currentAdsGold;
    // The first refresh takes the saved count as already displayed, so steps claimed earlier
    // appear filled without an animation.
    if (!cacheTaken_) {
        cacheCurrent = claimed;
        cacheTaken_ = true;
    }
    // A new day's ladder starts empty, even while the same popup lives on.
    cacheCurrent = std::min(cacheCurrent, claimed);
    const int steps = static_cast<int>(goldAds.size());
    for (int j = 0; j < steps; ++j) {
        UI_AdsGold_Daily_Ads& step = *goldAds[j];
        step.SetState(j, claimed);
        // Mirrors the reward choice in OnButtonActive; the two have to change together, or a step
        // would show one reward and pay another.
        if (j + 1 < steps) {
            step.SetRewardGold(WrapperDailyLogin::GoldAds[j + 1]);
            step.OnClaimed = Bind(&DailyRewardAdsGold::DoCollectGold);
        } else {
            step.SetRewardSlot(WrapperDailyLogin::SlotAds);
            step.OnClaimed = Bind(&DailyRewardAdsGold::DoCollectSlot);
        }
    }
    for (int a = 0; a < static_cast<int>(goIndexes.size()); ++a) {
        goIndexes[a]->SetActive(a >= claimed);
        goTicks[a]->SetActive(a < claimed);
    }
    // Fills are set outright up to the displayed count and emptied beyond it, which gives CatchUp
    // a zero start for the parts it animates.
    for (int i = 0; i < static_cast<int>(imageFillMilestones.size()); ++i)
        imageFillMilestones[i]->SetFillAmount(i < cacheCurrent ? 1 : 0);
    for (int i = 0; i < static_cast<int>(imageFillLines.size()); ++i)
        imageFillLines[i]->SetFillAmount(i < cacheCurrent ? 1 : 0);
    StartRoutine(CatchUp(claimed));
}

// Plays the fills from the displayed count up to the claimed one. Going from 1 to 2 fills dot 1,
// then a frame later the line that leads from it to dot 2.
Routine DailyRewardAdsGold::CatchUp(int claimed) {
    for (int i = cacheCurrent; i < claimed; ++i) {
        if (i < static_cast<int>(imageFillMilestones.size()))
            Tween::Value(*this, 0.f, 1.f, 0.2f, [fill = imageFillMilestones[i]](float v) { fill->SetFillAmount(v); });
        co_await NextFrame();
        // There is one line fewer than dots, so the last step fills its dot alone.
        if (i < static_cast<int>(imageFillLines.size()))
            Tween::Value(*this, 0.f, 1.f, 0.2f, [fill = imageFillLines[i]](float v) { fill->SetFillAmount(v); });
        co_await NextFrame();
    }
    cacheCurrent = claimed;
}

void DailyRewardAdsGold::DoCollectGold(UIReward& widget) { FlyGold(widget); }

void DailyRewardAdsGold::DoCollectSlot(UIReward& widget) { StartRoutine(DoFloatOneReward(widget)); }

// Takes a handle by value, as the routine goes on across frames and a plain reference could
// outlive the widget.
Routine DailyRewardAdsGold::DoFloatOneReward(Handle<UIReward> widget) {
    if (!widget || !widget->RewardData) co_return;
    RewardExtensions::ApplyBenefit(*widget->RewardData);
    UIReward& icon = Pool::Named(Pool::kIcon).Spawn<UIReward>(UIReward::Template(), GetNode());
    icon.Set(widget->RewardData);
    icon.SetText();
    // Listed while it floats, so that OnDisabled can return the icon to the pool if the popup
    // closes midway.
    lsItemFloat.emplace_back(icon);
    RewardExtensions::SetPositionFloat(icon.GetNode(), widget->GetNode(), {0, 50, 0});
    Handle<UIReward> floating = icon;
    co_await RewardExtensions::DoFloat(icon.GetNode(), *icon.canvasGroup);
    // The icon may have gone during the wait, so the handle is tested instead of using the
    // reference from before it.
    if (floating) {
        std::erase(lsItemFloat, floating);
        Pool::Despawn(floating->GetNode());
    }
}

}  // namespace lanehop
