/*
 * Runs the popups around the climb: the invitation, the lives gift, the intro, the rules and the
 * prize. A first climb goes from invitation to gift to tower, a retry goes from invitation to
 * tower after a short pause, and a climb under way opens at the tower directly. Along the way one
 * follow-up action, onBack, travels from popup to popup; whoever hands it on empties its own copy
 * with std::exchange, so that it waits for the last popup of the chain. Event state is changed
 * before the next popup or animation starts, and is looked up afresh at each tap.
 */
#include "events/progress/last_jump/popups_last_jump.h"

#include "common_ui/flow/queue_action_show.h"
#include "engine/base/random.h"
#include "engine/input/input_lock.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "events/event_art.h"
#include "events/progress/last_jump/popup_last_jump.h"
#include "home/screen/home_collect_resource.h"
#include "home/screen/home_tab_manager.h"
#include "player/lives/wrapper_live.h"
#include "player/records/client_data.h"
#include "player/rewards/rewards.h"
#include "toolkit/context/messenger.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

// May be null, when there is no event to play; callers check before using it.
WrapperLastJump* Event() { return GameDataCenter::Get<WrapperLastJump>(); }

/// A reward's icon with its amount under it.
UIReward& RewardView(ui::Node& parent, std::shared_ptr<IReward> reward, float size) {
    // Everything scales with size: at 200 the icon is 160 wide and raised by 16, and the amount is
    // a 320 by 72 box centred 92 below the middle, in font size 60. The returned view belongs to
    // the tree under parent; callers keep only a pointer to it.
    ui::Node& tile = ui::AddNode(parent, "Prize").Size(size);
    kit::Halo(tile, size * 1.6f);
    UIReward& view = ui::AddWidget<UIReward>(tile, "Reward");
    view.Size(size);
    view.Set(std::move(reward));
    view.ImageReward->Size(size * 0.8f).At(0, size * 0.08f);
    view.TextAmount->Size(size * 1.6f, size * 0.36f).At(0, -size * 0.46f).FontSize(size * 0.3f);
    view.SetText();
    return view;
}

}  // namespace

// ---- The popup flow ----

void WrapperLastJump::ActionShowPopup() {
    // In a climb the tower plays the step just won or lost; otherwise the invitation, to join or try again.
    if (ShowsTower()) {
        PopupLastJump::Get().SetStatus(PopupLastJump::From::WinLose).SetOnBack(&QueueActionShow::HandOver).ShowPopup();
        return;
    }
    PopupPrepareLastJump::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup();
}

// ---- Prepare ----

void PopupPrepareLastJump::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Last Jump", {.onClose = Bind(&PopupPrepareLastJump::OnClickBack)});
    kit::Showcase(panel, Sprite("last_jump/emblem"), 380);
    kit::Body(panel, "Win 7 levels in a row to reach the top!\nShare 10000 gold with those still standing.", 44)
        .Size(kit::kInnerWidth, 0)
        .FitHeight();
    ui::Layout& prize = ui::AddRow(panel, 20);
    kit::Picture(prize, Icon::GoldPile, 120);
    kit::Label(prize, "10000", 72).Size(260, 100);
    textClimbs_ = &kit::Caption(panel, "", 42);
    ui::Node& bottom = ui::AddNode(panel, "Buttons").Size(kit::kInnerWidth, 170);
    // Both buttons share the one bottom node, and SetUI leaves at most one of them active.
    btnPlay = &kit::Button(bottom, "Play", kit::Green, Bind(&PopupPrepareLastJump::OnClickPlay)).Pulsing();
    btnTryAgain =
        &kit::Button(bottom, "Try Again", kit::Orange, Bind(&PopupPrepareLastJump::OnClickTryAgain)).Pulsing();
}

Routine PopupPrepareLastJump::OnShowPopup() {
    SetUI();
    co_return;
}

// Without an event both buttons are hidden and the caption says so; with one, CheckFirstTime picks
// between them. A null event or null data counts as 0 climbs left.
void PopupPrepareLastJump::SetUI() {
    const WrapperLastJump* event = Event();
    const bool first = event && event->CheckFirstTime();
    btnPlay->GetNode().SetActive(first);
    btnTryAgain->GetNode().SetActive(event && !first);
    const int left = event && event->data ? event->data->numCanPlay : 0;
    textClimbs_->SetText(event ? "Climbs left today: " + std::to_string(left) : "The event is over for today");
}

// Leads to the gift, whose Continue button starts the climb. No climb is subtracted here, unlike
// in OnClickTryAgain.
void PopupPrepareLastJump::OnClickPlay() {
    SoundManager::Play(SoundKey::TapButton);
    WrapperLastJump* event = Event();
    if (!event) return;
    event->SetSubscribe(1);
    // The gift takes this popup's place, and with it whatever was to follow its closing.
    PopupClaimLivesLastJump::Get().SetOnBack(std::exchange(onBack, {})).ShowPopupReplace(false);
}

void PopupPrepareLastJump::OnClickTryAgain() {
    // The tap's sound comes with the closing below.
    WrapperLastJump* event = Event();
    if (!event) return;
    event->SetSubscribe(1);
    event->SubNumCanPlay();
    // This popup closes and the tower follows a moment later. If the popup queue opened this one, the tower takes
    // over its duty to hand the queue on: handed on at this closing, the queue's next popup would open under the
    // tower and the two would be shown at once.
    GlobalHost().StartRoutine(IEShowPopupLastJump(std::exchange(onBack, {})));
}

// Runs on the global host, not on this popup, since the popup closes in its first step. handOver
// is taken by value, so the coroutine owns it across the wait, and onBack was already emptied when
// the argument was made: the closing below has nothing left to run.
Routine PopupPrepareLastJump::IEShowPopupLastJump(Action handOver) {
    OnClickBack();
    co_await WaitSeconds(0.2f);
    PopupLastJump::Get().SetStatus(PopupLastJump::From::Prepare).SetOnBack(std::move(handOver)).ShowPopup();
}

// ---- The lives gift ----

void PopupClaimLivesLastJump::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Free Lives", {.onClose = Bind(&PopupClaimLivesLastJump::OnClickBack)});
    kit::Body(panel, "A gift for your first climb today!", 46).Size(kit::kInnerWidth, 0).FitHeight();
    ui::Node& well = kit::Well(panel, 320).GetNode();
    liveReward = &RewardView(well, std::make_shared<UnlimitedLiveReward>(kLiveSeconds), 220);
    continue_ = &kit::Button(panel, "Continue", kit::Green, Bind(&PopupClaimLivesLastJump::OnClickContinue)).Pulsing();
}

void PopupClaimLivesLastJump::OnClickContinue() {
    SoundManager::Play(SoundKey::TapButton);
    // A further tap starts another routine; ClaimLivesGift decides which of them goes on.
    GlobalHost().StartRoutine(IEClaimLiveFree());
}

Routine PopupClaimLivesLastJump::IEClaimLiveFree() {
    WrapperLastJump* event = Event();
    // The lives and the climb's start are written in one frame, before any animation, so that a kill cannot pay
    // them twice or lose them; a second tap finds the climb started, and the popup only closes.
    if (!event || !liveReward->RewardData || !event->ClaimLivesGift(*liveReward->RewardData)) {
        // On this path the tower is not opened and onBack is left as it was, so the popup closes
        // in the ordinary way.
        if (IsShowing()) OnClickBack();
        co_return;
    }
    {
        // Lives in the coroutine's frame, so input stays off through the wait below and comes back
        // at the end of this block, before the tower is shown.
        const InputLock inputOff;
        HomeTabManager* home = HomeTabManager::TryInstance();
        if (home && home->HomeCollectResource) {
            Tween::Scale(liveReward->GetNode(), 1.f, 1.2f);
            // The callback runs later, so it holds a Handle and checks it instead of trusting a
            // plain pointer. It then brings the widget back into place, ready for the popup to be
            // shown again.
            home->HomeCollectResource->DoAnimClaimReward(*liveReward, Bind([widget = Handle<UIReward>(*liveReward)] {
                if (!widget) return;
                widget->GetNode().SetActive(true);
                widget->ResetPosition();
            }));
        }
        // A fixed pause, taken even when there is no home screen to animate on; it does not wait
        // for the callback above. The lives are already written by now, and the message goes out
        // only after the pause.
        co_await WaitSeconds(1.2f);
        Messenger::Send<WrapperLive>();
    }
    // Over the gift; whatever was to follow the gift's closing follows the tower's.
    PopupLastJump::Get().SetStatus(PopupLastJump::From::Start).SetOnBack(std::exchange(onBack, {})).ShowPopup();
}

// ---- Intro and explanation ----

namespace {

// Builds the rows shared by the intro and the tutorial. They are appended to listShow in order
// from the top, after whatever the caller has put there, so a caller adds its picture before this
// call and its button after it.
void RuleRows(kit::PanelView& panel, std::vector<Node*>& listShow) {
    const auto rule = [&](Sprite icon, std::string text) {
        ui::Node& row = kit::ListRow(panel, icon, std::move(text));
        row.GetInChildren<ui::Text>()->StretchX(150, 30);
        listShow.push_back(&row);
    };
    rule(Icon::Trophy, "Win a level to jump one step up");
    rule(Icon::Passenger, "Rivals drop out at every step");
    rule(Icon::LifeBroken, "Lose once and you fall: try again");
    rule(Icon::GoldPile, "Share 10000 gold at the top");
}

}  // namespace

void PopupIntroLastJump::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Last Jump", {.onClose = Bind(&PopupIntroLastJump::OnClickBack), .spacing = 22});
    panel_ = &panel;
    ui::Image& show = kit::Showcase(panel, Sprite("last_jump/emblem"), 300);
    listShow.push_back(&show.GetNode());
    RuleRows(panel, listShow);
    auto& go = kit::Button(panel, "Let's Go", kit::Green, Bind(&PopupIntroLastJump::OnClickBack));
    listShow.push_back(&go.GetNode());
    closeBtn = &go.Control();
}

// Fits the panel between the ribbon's room at the top and the base island, measured from the
// popup's centre with up positive. With a height of 2000 and a BaseTop of -500, top is 890 and
// bottom -470, which leaves 1360: a panel 1700 tall is scaled to 0.8 and centred at 210, while one
// 1000 tall keeps its size. Working it out at each update lets it follow changes in the height of
// screen or panel.
void PopupIntroLastJump::OnLateUpdate() {
    constexpr float kRibbonRoom = 110, kGap = 30;
    ui::Node& panel = panel_->GetNode();
    const float height = GetNode().Height();
    const float top = height / 2 - kRibbonRoom, bottom = PopupLastJump::BaseTop(height) + kGap;
    // The height is the divisor below, so a panel that has none yet is left alone until a later
    // update.
    if (panel.Height() <= 0) return;
    panel.Scaled(std::min(1.f, (top - bottom) / panel.Height())).At(0, (top + bottom) / 2);
}

// The close control and Let's Go both end here, so either one lets the waiting tower know. The
// showing state is read before the base class closes the popup; a call on a popup that is not
// showing sends no second EndIntro.
void PopupIntroLastJump::OnClickBack() {
    const bool wasShowing = IsShowing();
    PopupEventTutorialBase::OnClickBack();
    if (wasShowing) Messenger::Send(PopupLastJump::EndIntro{});
}

void PopupLastJumpTutorial::Build(ui::Node& root) {
    auto& panel =
        kit::Panel(root, "How To Play", {.onClose = Bind(&PopupLastJumpTutorial::OnClickBack), .spacing = 22});
    RuleRows(panel, listShow);
    auto& ok = kit::Button(panel, "Got It", kit::Green, Bind(&PopupLastJumpTutorial::OnClickBack));
    listShow.push_back(&ok.GetNode());
    closeBtn = &ok.Control();
}

// ---- The prize ----

PopupWinLastJump& PopupWinLastJump::SetData(int gold, int opponentLess) {
    // Only stored here: OnShowPopup reads both values, so they must be set before the popup is
    // shown.
    gold_ = gold;
    numOpponentLess = opponentLess;
    return *this;
}

void PopupWinLastJump::Build(ui::Node& root) {
    // No onClose is given, unlike in the other panels here; Claim also serves as closeBtn.
    auto& panel = kit::Panel(root, "You Made It!", {.spacing = 22});
    ui::Node& top = ui::AddNode(panel, "Top").Size(kit::kInnerWidth, 300);
    kit::Picture(top, Sprite("last_jump/chest"), 200).At(-220, 0);
    ui::Node& prize = ui::AddNode(top, "Gold").Size(240).At(160, 0);
    // A reward of 0 only gives the view something to hold while building; the real amount replaces
    // it at each showing.
    uiReward = &RewardView(prize, std::make_shared<GoldReward>(0), 200);
    listShow.push_back(&top);
    textClaim = &kit::Body(panel, "", 44);
    listShow.push_back(&textClaim->GetNode());
    ui::Node& players = kit::Well(panel, 300).GetNode();
    gridLayout = &ui::AddGrid(players, 6, {14, 14}).GetNode();
    listShow.push_back(&players);
    auto& claim = kit::Button(panel, "Claim", kit::Green, Bind(&PopupWinLastJump::OnClickClaimAnimation)).Pulsing();
    listShow.push_back(&claim.GetNode());
    closeBtn = &claim.Control();
}

// Fills in amount, text and avatars first, so that the base class's showing starts with finished
// content. After SetData(2500, 4) the view holds 2500 gold, the text speaks of 4 players, and the
// grid has five avatars, the player's included.
Routine PopupWinLastJump::OnShowPopup() {
    uiReward->Set(std::make_shared<GoldReward>(gold_));
    uiReward->SetText();
    textClaim->SetText("Share the rewards with " + std::to_string(numOpponentLess) + " players");
    SpawnAvatarOpponent();
    co_await PopupEventTutorialBase::OnShowPopup();
}

// Resuming here rather than in the Claim handler covers every way the popup can be hidden.
void PopupWinLastJump::OnHidePopup() {
    SoundManager::Instance().ResumeMusic();
    PopupEventTutorialBase::OnHidePopup();
}

void PopupWinLastJump::SpawnAvatarOpponent() {
    // The popup can be shown more than once, and the cells of the last showing would otherwise
    // stay in front of the new ones.
    gridLayout->DestroyChildren();
    const auto add = [this](Sprite avatar) {
        ui::Node& cell = ui::AddNode(*gridLayout, "Player").Size(104);
        kit::Picture(cell, Sprite("avatars/frame"), 104);
        kit::Picture(cell, avatar, 86);
    };
    // The player comes first and is not part of numOpponentLess; with 0 opponents this is the only
    // cell. The others get random faces, which may repeat and differ from one showing to the next.
    add(AvatarOf(ClientData::UserInfo().avatar_id));
    for (int i = 0; i < numOpponentLess; ++i) add(AvatarOf(OpponentAvatar()));
}

void PopupWinLastJump::OnClickClaimAnimation() {
    SoundManager::Play(SoundKey::TapButton);
    // The gold was paid as the tower opened: this only shows it arriving.
    const Action next = std::exchange(onBack, {});
    HomeTabManager* home = HomeTabManager::TryInstance();
    // With a home screen, the follow-up waits for the end of the reward's flight, and this return
    // skips the direct path below. The callback keeps its own copy of next, so it can still run
    // after this handler has returned, even if the widget is gone.
    if (home && home->HomeCollectResource)
        return home->HomeCollectResource->DoAnimClaimReward(*uiReward,
                                                            Bind([widget = Handle<UIReward>(*uiReward), next] {
                                                                // The widget flew off this popup: it comes back in
                                                                // place for the popup's next showing.
                                                                if (widget) {
                                                                    widget->GetNode().SetActive(true);
                                                                    widget->ResetPosition();
                                                                }
                                                                if (next) next();
                                                            }));
    // With nowhere for the gold to fly to, the popups are hidden at once and the follow-up runs
    // straight after, so that what it opens is not hidden with them.
    PopupUIManager::Instance().HideAllPopup();
    next();
}

}  // namespace lanehop
