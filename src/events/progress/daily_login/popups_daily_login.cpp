/*
 * Builds the daily popup, the reward popup and the how-to, and passes control between them. The
 * daily popup picks the card or the ladder from the wrapper's record each time it is shown. A
 * caller lends the reward popup its callbacks and widgets; it opens with its buttons hidden, shows
 * Claim on ShowButton, and on a claim runs the caller's action and then closes. A day that ends
 * while a reward is on screen is only noted in dayEnded_, and AnimationSwitch or SettleDayEnd acts
 * on it afterwards.
 */
#include "events/progress/daily_login/popups_daily_login.h"

#include "ads/ads_manager.h"
#include "common_ui/rewards/ui_tool_tip.h"
#include "engine/input/input_lock.h"
#include "engine/tween/tween.h"
#include "player/config/game_context.h"
#include "sdk/facade/log_lumetrix.h"
#include "toolkit/context/messenger.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr Vec2 kDayArea{780, 600};
constexpr const char* kCardWords = "Scratch 3 matching tiles to win!";
constexpr const char* kLadderWords = "Watch videos for more rewards!";

WrapperDailyLogin* Wrapper() { return GameDataCenter::Get<WrapperDailyLogin>(); }

}  // namespace

// ---- The daily popup ----

void PopupDailyLogin::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Daily Reward", {.onClose = Bind(&PopupDailyLogin::OnClickBack), .spacing = 24});
    ui::Node& line = ui::AddNode(panel, "Words").Size(kit::kInnerWidth, 70);
    // The width is cut by 110, 55 on either side, and the centre moves 50 left, so the words end
    // 105 short of the right edge and leave room for the 90-wide button.
    subtitle_ = &kit::Body(line, kCardWords, 42).Size(kit::kInnerWidth - 110, 70).At(-50, 0);
    kit::RoundButton(line, "HowTo", Icon::Info, kit::Blue, Bind(&PopupDailyLogin::OnClickTutorial))
        .Size(90)
        .Anchor(ui::Right)
        .At(-45, 0);
    // Card and ladder share this one area, so only one of them may be active. Both start inactive
    // until OnShowPopup chooses.
    ui::Node& day = ui::AddNode(panel, "Day").Size(kDayArea);
    goMiniGame = &DailyRewardMinigame::AddTo(day);
    goAdsGold = &DailyRewardAdsGold::AddTo(day);
    goAdsGold->Size(kDayArea);
    goMiniGame->GetNode().SetActive(false);
    goAdsGold->GetNode().SetActive(false);
    Progressing = &DailyRewardProgressing::AddTo(panel);
}

void PopupDailyLogin::OnEnabled() {
    Popup::OnEnabled();
    // The wrapper sends this event whenever it arms its day timer, at its own start as well as at
    // a day change, so OnEndEvent checks that the popup is showing.
    Messenger::Subscribe<WrapperDailyLogin::EndTimeEvent>(Bind(&PopupDailyLogin::OnEndEvent));
}

void PopupDailyLogin::OnDisabled() {
    Messenger::UnSubscribe<WrapperDailyLogin::EndTimeEvent>(Bind(&PopupDailyLogin::OnEndEvent));
    Popup::OnDisabled();
}

Routine PopupDailyLogin::OnShowPopup() {
    // A day end left over from an earlier showing must not close this one.
    dayEnded_ = false;
    Progressing->OnUpdateProgress();
    const WrapperDailyLogin* wrapper = Wrapper();
    // Without a wrapper the day counts as not won, and the card is shown.
    const bool won = wrapper && wrapper->IsCardWon();
    goMiniGame->GetNode().SetActive(!won);
    goAdsGold->GetNode().SetActive(won);
    // AnimationSwitch starts the ladder from scale 0, so full size is set again here whatever its
    // tween left behind.
    goAdsGold->GetNode().SetLocalScale(1.f);
    subtitle_->SetText(won ? kLadderWords : kCardWords);
    if (won) goAdsGold->OnUpdateLadder();
    co_return;
}

void PopupDailyLogin::OnHidePopup() {
    // The tooltip is a shared instance, not a part of this popup, so it has to be cleared by hand.
    UIToolTip::Instance().Clear();
    UIToolTip::Instance().ClearCacheTarget();
}

void PopupDailyLogin::OnEndEvent() {
    if (!IsShowing()) return;
    // Closing now would let the queue open its next popup over a reward that still waits for its claim.
    if (InputLock::IsLocked() || PopupDailyLoginReward::Get().IsShowing()) {
        // The close is put off, not dropped: the claim that follows ends in AnimationSwitch or
        // SettleDayEnd, and both read this flag.
        dayEnded_ = true;
        return;
    }
    UIToolTip::Instance().Clear();
    UIToolTip::Instance().ClearCacheTarget();
    OnClickBack();
}

void PopupDailyLogin::OnBackKey() {
    // The same test as in OnEndEvent, but a key press is dropped rather than remembered.
    if (InputLock::IsLocked() || PopupDailyLoginReward::Get().IsShowing()) return;
    OnClickBack();
}

void PopupDailyLogin::OnClickTutorial() {
    SoundManager::Play(SoundKey::TapButton);
    // The empty callback means nothing follows the how-to here; DoTutorial passes one that opens
    // the daily popup.
    PopupDailyLoginTutorial::Get().OnShow({}).ShowPopup();
}

void PopupDailyLogin::SettleDayEnd() {
    // The exchange clears the flag even if the popup is no longer showing, so one day end is
    // settled once at most.
    if (!std::exchange(dayEnded_, false) || !IsShowing()) return;
    UIToolTip::Instance().Clear();
    UIToolTip::Instance().ClearCacheTarget();
    OnClickBack();
}

void PopupDailyLogin::AnimationSwitch() {
    if (!IsShowing()) return;
    // The ladder would belong to a day that is over, so the popup closes instead of switching.
    if (dayEnded_) return SettleDayEnd();
    goMiniGame->GetNode().SetActive(false);
    subtitle_->SetText(kLadderWords);
    Node& ladder = goAdsGold->GetNode();
    ladder.SetActive(true);
    // Scaled to nothing before the refresh, so the ladder is filled in before it grows into view.
    // OutBack overshoots full size a little and then settles.
    ladder.SetLocalScale(0.f);
    goAdsGold->OnUpdateLadder();
    Tween::Scale(ladder, 1.f, 0.2f).Ease(Ease::OutBack);
}

// ---- The reward popup ----

void PopupDailyLoginReward::Build(ui::Node& root) {
    content = nullptr;  // it does not grow in: the widgets fly in over the fading backdrop
    kit::Halo(root, 760).At(0, 0);
    kit::Ribbon(root, "Congratulations!").At(0, 560);
    bClaim = &kit::Button(root, "Claim", kit::Green, Bind(&PopupDailyLoginReward::Claim)).At(0, -620).Pulsing();
    bAds = &kit::Button(root, "Claim x2", kit::Orange, Bind(&PopupDailyLoginReward::ClickAds)).At(0, -800);
    bAds->WithIcon(Icon::Video);
}

void PopupDailyLoginReward::Open(Action onOpen) {
    // Stored before ShowPopup, because OnShowPopup is what runs it.
    OpenAction = std::move(onOpen);
    ShowPopup();
}

Routine PopupDailyLoginReward::OnShowPopup() {
    // The buttons are hidden before OpenAction runs; the other way round, an action that called
    // ShowButton at once would have its work undone.
    bClaim->GetNode().SetLocalScale(0.f);
    bClaim->SetInteractable(false);
    bAds->GetNode().SetLocalScale(0.f);
    if (OpenAction) OpenAction();
    co_return;
}

void PopupDailyLoginReward::OnHidePopup() {
    // The callbacks belong to one opening. Dropping them keeps the next opening from running an
    // old claim.
    ClaimAction = {};
    OpenAction = {};
    AdsAction = {};
    // Widgets that were not flown off go back to their pool.
    for (const auto& widget : std::exchange(lsRewardGo, {}))
        if (widget && widget->GetNode().Parent() == &GetNode()) Pool::Despawn(widget->GetNode());
}

void PopupDailyLoginReward::ShowButton() {
    // Undoes for Claim alone what OnShowPopup did; the ads button stays at scale 0.
    bClaim->SetInteractable(true);
    Tween::Scale(bClaim->GetNode(), 1.f, 0.2f).Ease(Ease::OutBack);
}

void PopupDailyLoginReward::Claim() {
    if (!IsShowing()) return;
    // The close below plays the tap.
    LogLumetrix::LogEvent("Click_Button", {{LogLumetrix::BUTTON_NAME, "Daily Login Claim"}},
                          GameContext::LevelCurrent());
    // Taken out before it runs, so a second press finds nothing to claim. It must also run before
    // OnClickBack, since hiding empties the actions.
    Action claim = std::exchange(ClaimAction, {});
    // From here the claim action looks after the widgets. With the list empty, OnHidePopup does
    // not despawn any that are still on their way.
    lsRewardGo.clear();
    if (claim) claim();
    OnClickBack();
}

void PopupDailyLoginReward::ClickAds() {
    LogLumetrix::LogEvent("Click_Button", {{LogLumetrix::BUTTON_NAME, "Daily Login Watch Ads"}},
                          GameContext::LevelCurrent());
    // The doubling waits for the video's callback. AdsAction is taken out as it runs, so a
    // repeated callback does not run it again, and widgets whose handle has died are skipped.
    AdsManager::Instance().ShowRewardedVideo("DailyLoginMiniGame", Bind([this] {
                                                 if (AdsAction) std::exchange(AdsAction, {})();
                                                 for (const auto& widget : lsRewardGo)
                                                     if (widget) widget->MultiText(2, "8BFFCF");
                                             }));
}

// ---- The how-to ----

void PopupDailyLoginTutorial::Build(ui::Node& root) {
    auto& panel =
        kit::Panel(root, "Daily Reward", {.onClose = Bind(&PopupDailyLoginTutorial::OnClickBack), .spacing = 22});
    // Each rule is added to listShow as it is built, so the list keeps the reading order, with the
    // button last.
    const auto rule = [&](Sprite icon, std::string text) {
        ui::Node& row = kit::ListRow(panel, icon, std::move(text));
        row.GetInChildren<ui::Text>()->StretchX(150, 30);
        listShow.push_back(&row);
    };
    rule(Sprite("daily_login/tile"), "Scratch one card every day");
    rule(Icon::Gold, "Find 3 matching tiles to win them");
    rule(Icon::Star, "Every card won fills the track");
    // These points are plain text, not read from milestonesProgress: a change to the milestones
    // has to be repeated here.
    rule(Icon::Chest, "Open chests at 3, 7, 14, 21 and 28");
    rule(Icon::Video, "Then watch videos for more gold");
    auto& ok = kit::Button(panel, "Got It", kit::Green, Bind(&PopupDailyLoginTutorial::OnClickBack));
    listShow.push_back(&ok.GetNode());
    closeBtn = &ok.Control();
}

}  // namespace lanehop
