/*
 * Draws the vehicle adventure: the home bar, the popup with its two-track list of steps, and the
 * how-to. WrapperVehicleAdventure holds the real progress, while AdventureShown keeps what has
 * been shown so far, so the bar and the popup each animate from the old picture to the new one. A
 * win reaches the bar through OnStarted, which queues CoCollectPoint and ends in UpdateProgress.
 * The popup builds its rows with LoadItems, then lights them in ReloadToCurrentItem. Claims go
 * through the wrapper first, and the rows then redraw from its answer. Track stamps tell the popup
 * when its rows belong to another track.
 */
#include "events/progress/vehicle_adventure/adventure_ui.h"

#include <algorithm>

#include "common_ui/events/notify_event.h"
#include "common_ui/flow/queue_action_show.h"
#include "common_ui/rewards/ui_reward.h"
#include "common_ui/rewards/ui_tool_tip.h"
#include "common_ui/store/iap_manager.h"
#include "common_ui/widgets/countdown.h"
#include "engine/input/input_lock.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "player/rewards/reward_extensions.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/context/messenger.h"
#include "toolkit/extensions/tween_extension.h"
#include "toolkit/extensions/ui_tweens.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

constexpr Vec2 kBarSize{620, 190};
constexpr const char* kDoubleTimer = "double_vehicle";
constexpr float kRewardSize = 118;
constexpr float kBarRewardSize = 84;
/// The collect's arcs are tuned in screen heights of ten units: one unit is a tenth of the 1920 high page.
constexpr float kCurveUnit = 192;
constexpr float kScrollSpeed = 2;
/// Where floating rewards set off from their widget, by how many there are.
const std::vector<Vec3>& FloatOffsets(std::size_t count) {
    // Indexed by count, with anything above three using the last entry: five rewards get three
    // offsets. The table is static, so a coroutine may keep the returned reference across its
    // waits.
    static const std::vector<Vec3> kOffsets[] = {
        {}, {{0, 80, 0}}, {{-100, 80, 0}, {100, 80, 0}}, {{-100, 100, 0}, {100, 100, 0}, {0, 80, 0}}};
    return kOffsets[std::min<std::size_t>(count, 3)];
}

std::string SeasonTitle(const WrapperVehicleAdventure& wrapper) {
    static constexpr const char* kTitles[] = {"Car Adventure", "Van Adventure", "Bus Adventure"};
    // The clamp keeps an unexpected type inside the table: 1 gives "Van Adventure", while 7 would
    // give "Bus Adventure".
    return kTitles[std::clamp(wrapper.VehicleType(), 0, 2)];
}

/// The panel's banner in the season's own art, under its title.
void SetTitle(kit::PanelView& panel, const WrapperVehicleAdventure& wrapper) {
    panel.title->SetText(SeasonTitle(wrapper));
    if (auto* cloth = panel.title->GetNode().Get<ui::Image>()) cloth->SetSprite(wrapper.GetNameTitleSprite());
}

std::string UnlockText(int level) { return fmt::format("Unlock Level {}", level); }

/// One reward shows itself; several show as a box.
void ShowRewards(UIReward& widget, const RewardList& rewards, float size) {
    widget.GetNode().SetActive(!rewards.empty());
    if (rewards.empty()) return;
    if (rewards.size() == 1) {
        widget.Set(rewards.front());
        // The same widget is filled again for later steps, so the shift a box leaves behind has to
        // be undone here.
        widget.ImageReward->GetNode().SetLocalPosition(Vec3(0));
    } else {
        widget.SetAsBox("chest");
        widget.ImageReward->GetNode().SetLocalPosition({12, 0, 0});
    }
    // Scaling by the wanted size over the widget's own size lets one reward widget serve both the
    // bar (84) and the track cards (118).
    widget.Scaled(size / UIReward::kSize);
}

// Rows that convert to no reward are dropped. ShowRewards therefore counts what is left: two rows
// of which one converts show as a single reward, not as a box.
RewardList ToRewards(const std::vector<RewardInfo>& rows) {
    RewardList rewards;
    for (const RewardInfo& row : rows)
        if (auto reward = RewardExtensions::CastToReward(row)) rewards.push_back(std::move(reward));
    return rewards;
}

}  // namespace

// ---- The bar ----

Prefab EAdventureHomeProgress::Template() { return Prefab::Of<EAdventureHomeProgress, ui::Node>("AdventureBar"); }

// Builds two overlapping faces, unlocked_ and locked_, of which DoCheckAndUnlock shows one at a
// time. The double badge hangs on the bar's own node rather than on either face, so its visibility
// is set by UpdateUIDouble alone.
void EAdventureHomeProgress::OnCreated() {
    Element::OnCreated();
    Size(kBarSize);
    GetNode().Add<ui::Image>(Sprite("adventure/bar_plate"));
    GetNode().Add<ui::Button>(Bind(&EAdventureHomeProgress::OnClick));

    unlocked_ = &ui::AddNode(GetNode(), "Unlocked").Stretch().GetNode();
    ui::Node& badge = kit::Picture(*unlocked_, Sprite("adventure/badge"), 150).Anchor(ui::Left).At(86, 6).GetNode();
    pointResource_ = &kit::Picture(badge, Sprite("adventure/target_car"), 104);
    textTitle_ = &kit::Label(*unlocked_, "", 40).Size(300, 50).Anchor(ui::Left).Pivot(ui::Left).At(170, 52);
    bar_ = &kit::ProgressBar(*unlocked_, kit::Green).Size(300, 58).Anchor(ui::Left).Pivot(ui::Left).At(170, -4);
    ui::Node& clock = ui::AddRow(*unlocked_, 8).Anchor(ui::Left).Pivot(ui::Left).At(178, -60).GetNode();
    uiClockWise = &ui::AddWidget<UIClockWise>(clock, "Clock").Scaled(0.5f);
    textTime_ = &kit::Caption(clock, "", 34).Size(220, 44);
    uiReward_ = &ui::AddWidget<UIReward>(*unlocked_, "NextReward");
    uiReward_->Anchor(ui::Right).At(-78, 18);
    redDot_ = &kit::RedDot(*unlocked_).GetNode();
    // Ties the red dot to the number of claimable rewards. The collect animation overrides it for
    // a while: OnStarted hides the dot, and CoCollectPoint sets it again from the same count when
    // it is done.
    GetNode().Add<NotifyEvent<WrapperVehicleAdventure>>(
        *redDot_, NotifyEvent<WrapperVehicleAdventure>::Counts{&WrapperVehicleAdventure::GetNumRewardCanClaim});

    doubleGo_ = &ui::AddNode(GetNode(), "Double").Size(150, 80).Anchor(ui::TopLeft).At(70, 0).GetNode();
    kit::Picture(*doubleGo_, Icon::Double, 70).Anchor(ui::Left).At(30, 0);
    timeDouble_ = &kit::Label(*doubleGo_, "", 30).Size(110, 40).Anchor(ui::Left).Pivot(ui::Left).At(62, -22);

    locked_ = &ui::AddNode(GetNode(), "Locked").Stretch().GetNode();
    ui::Node& lockedBadge =
        kit::Picture(*locked_, Sprite("adventure/badge"), 150).Grey().Anchor(ui::Left).At(86, 6).GetNode();
    kit::Picture(lockedBadge, Sprite("adventure/target_car"), 104).Grey();
    kit::Picture(lockedBadge, Icon::Lock, 70).At(42, -40);
    textLocked_ = &kit::Label(*locked_, "", 46).Size(420, 70).Anchor(ui::Left).Pivot(ui::Left).At(170, 0);
}

// Without a wrapper the bar hides itself and subscribes to nothing. Otherwise it draws its present
// state first, then listens for changes. Each subscription and timer action added here needs its
// counterpart in OnDisabled, bound to the same method.
void EAdventureHomeProgress::OnEnabled() {
    WrapperVehicleAdventure* wrapper = Wrapper();
    if (!wrapper) return GetNode().SetActive(false);
    UpdateUIDouble();
    DoCheckAndUnlock();
    Messenger::Subscribe<DoubleReward>(Bind(&EAdventureHomeProgress::OnDoubleReward));
    Messenger::Subscribe<WrapperVehicleAdventure::EndTimeEvent>(Bind(&EAdventureHomeProgress::OnEndEvent));
    Messenger::Subscribe<WrapperVehicleAdventure>(Bind(&EAdventureHomeProgress::OnUpdateEvent));
    WrapperTime::AddAction(WrapperVehicleAdventure::kKey, Bind(&EAdventureHomeProgress::DoCountTimer));
}

void EAdventureHomeProgress::OnDisabled() {
    Messenger::UnSubscribe<DoubleReward>(Bind(&EAdventureHomeProgress::OnDoubleReward));
    Messenger::UnSubscribe<WrapperVehicleAdventure::EndTimeEvent>(Bind(&EAdventureHomeProgress::OnEndEvent));
    Messenger::UnSubscribe<WrapperVehicleAdventure>(Bind(&EAdventureHomeProgress::OnUpdateEvent));
    WrapperTime::RemoveAction(WrapperVehicleAdventure::kKey, Bind(&EAdventureHomeProgress::DoCountTimer));
}

// Prepares the collect animation after a won level. It needs a wrapper, a running queue and points
// gathered in the level; if one is missing, the bar stays as OnEnabled drew it.
void EAdventureHomeProgress::OnStarted() {
    WrapperVehicleAdventure* wrapper = Wrapper();
    auto* queue = QueueActionShow::TryInstance();
    if (!wrapper || !queue || wrapper->CachePointInGame <= 0) return;
    // The track's end is read from what the bar shows, so the win that completes it still climbs to "Full". Only a
    // won level that banked points shows them, and only once.
    AdventureShown& shown = AdventureShown::Instance();
    // The order matters: TakeBankedWin uses up the win, so it is asked last, once the shown level
    // is known to have a step to climb. With the track already complete on the bar, the win is not
    // taken here.
    if (!wrapper->ItemData(shown.barLevel) || !wrapper->TakeBankedWin()) return;
    // The target is counted from the start of the shown step, not from the current fill, and may
    // exceed what the step requires. With 30 points shown and 40 gathered in double time it is 30
    // + 80 = 110; UpdateProgress splits that over the steps.
    pointCacheEnd_ = shown.barPoint + wrapper->CachePointInGame * (wrapper->IsDouble ? 2 : 1);
    // Set before the routine is queued, so that a Refresh arriving while it waits its turn cannot
    // redraw the bar.
    animating_ = true;
    redDot_->SetActive(false);
    queue->InitAdventureActions(Bind([this] { return CoCollectPoint(); }));
}

void EAdventureHomeProgress::OnEndEvent(const WrapperVehicleAdventure::EndTimeEvent&) {
    // The new season counts down afresh.
    WrapperTime::AddAction(WrapperVehicleAdventure::kKey, Bind(&EAdventureHomeProgress::DoCountTimer));
    Refresh();
}

void EAdventureHomeProgress::Refresh() {
    // A redraw in the middle of the collect would swap the reward and jump the bar while
    // UpdateProgress is still moving them. The skipped redraw is not made up later; the animation
    // leaves the bar at the values it reached.
    if (animating_) return;
    DoCheckAndUnlock();
}

// Chooses the locked or unlocked face and fills in the one chosen. The unlocked face takes its
// level and points from AdventureShown, so points won but not yet animated do not appear early.
void EAdventureHomeProgress::DoCheckAndUnlock() {
    WrapperVehicleAdventure* wrapper = Wrapper();
    if (!wrapper) return;
    const bool open = WrapperVehicleAdventure::IsOpen();
    unlocked_->SetActive(open);
    locked_->SetActive(!open);
    if (!open) {
        textLocked_->SetText(UnlockText(WrapperVehicleAdventure::LevelUnlock()));
        return;
    }
    pointResource_->SetSprite(wrapper->TargetSprite());
    textTitle_->SetText(SeasonTitle(*wrapper));
    UpdateCurrentItemDataAndBarProgress();
    UpdateUIReward();
}

void EAdventureHomeProgress::ShowBar(int point, int require) {
    bar_->SetText(fmt::format("{}/{}", point, require));
    // A step that requires nothing counts as full, which also avoids a division by zero.
    bar_->SetValue(require > 0 ? static_cast<float>(point) / require : 1.f);
}

// A level with no step behind it means the track is finished: the bar reads "Full" and the next
// reward is hidden. This needs a wrapper, which DoCheckAndUnlock has checked before calling.
void EAdventureHomeProgress::UpdateCurrentItemDataAndBarProgress() {
    const AdventureShown& shown = AdventureShown::Instance();
    const EAdventureItemData* item = Wrapper()->ItemData(shown.barLevel);
    uiReward_->GetNode().SetActive(item != nullptr);
    if (!item) {
        bar_->SetText("Full");
        bar_->SetValue(1);
        return;
    }
    // The text stops at the requirement, so 130 shown points on a step of 100 read "100/100".
    ShowBar(std::min(shown.barPoint, item->require), item->require);
}

void EAdventureHomeProgress::UpdateUIReward() {
    const EAdventureItemData* item = Wrapper()->ItemData(AdventureShown::Instance().barLevel);
    if (item) ShowRewards(*uiReward_, ToRewards(item->reward), kBarRewardSize);
}

void EAdventureHomeProgress::UpdateUIDouble() {
    const WrapperVehicleAdventure* wrapper = Wrapper();
    // An end time equal to the current second already counts as over. While double time runs, the
    // timer's two callbacks update the text and then hide the badge, so nothing else has to watch
    // for the end.
    if (!wrapper || wrapper->DoubleEndTime() <= WrapperTime::CurrentSecond()) {
        doubleGo_->SetActive(false);
        return;
    }
    doubleGo_->SetActive(true);
    WrapperTime::Add(kDoubleTimer, wrapper->DoubleEndTime(),
                     Bind([this](std::int64_t left) { timeDouble_->SetText(TimeExtension::ToTime(left)); }),
                     Bind([this] { doubleGo_->SetActive(false); }));
}

void EAdventureHomeProgress::DoCountTimer(std::int64_t seconds) {
    textTime_->SetText(TimeExtension::ToTime(seconds));
    if (uiClockWise) uiClockWise->DoAnim();
}

void EAdventureHomeProgress::OnClick() {
    SoundManager::Play(SoundKey::TapButton);
    // The empty back action means that closing the popup leads nowhere further. DoTutorial passes
    // the queue's HandOver instead, because there the popup is one step of a running queue.
    if (WrapperVehicleAdventure::IsOpen())
        PopupVehicleAdventure::Get().SetOnBack({}).ShowPopup();
    else
        NotifierCommon::Show(UnlockText(WrapperVehicleAdventure::LevelUnlock()));
}

// Plays the won points from the middle of the screen to the bar, then lets UpdateProgress climb.
// It moves pictures and the AdventureShown counters; the wrapper's own points are read but not
// changed.
Routine EAdventureHomeProgress::CoCollectPoint() {
    // As the bubbles' animations that follow it, it plays with the input off.
    const InputLock inputOff;
    WrapperVehicleAdventure* wrapper = Wrapper();
    if (!wrapper) co_return;
    // The amount and the double flag are copied before the first wait, so the number on the icon
    // and the double badge stay in step for the whole animation.
    const int amount = wrapper->CachePointInGame;
    const bool isDouble = wrapper->IsDouble;
    // On the home page itself, above its bubble columns.
    Node* column = GetNode().Parent();
    // The icon is placed one level above the bar's parent when there is one, else on that parent,
    // so it is not positioned inside the bar's column.
    Node& home = column->Parent() ? *column->Parent() : *column;
    // The points gathered in the level, in the middle of the screen, as they were counted there.
    ui::Node& icon = ui::AddNode(home, "AdventurePoints").Size(150).At(0, 0);
    kit::Picture(icon, wrapper->TargetSprite(), 150);
    ui::Text& text = kit::Label(icon, fmt::format("{}", amount), 64).Size(220, 80).At(0, -100);
    icon.SetLocalScale(0.f);
    UICollectEffect* effect = UICollectEffect::TryInstance();
    if (effect) effect->DoEffectCollect(icon, Vec3(0), 20);
    SoundManager::Play(SoundKey::CoinHome);
    co_await Tween::Scale(icon, 1.7f, 0.3f).Ease(Ease::OutBack);
    co_await WaitSeconds(0.2f);
    if (isDouble) {
        ui::Node& badge = ui::AddNode(home, "AdventureDouble").Size(120).At(250, -100);
        kit::Picture(badge, Icon::Double, 120);
        badge.SetLocalScale(0.f);
        co_await Tween::Scale(badge, 1.5f, 0.3f).Ease(Ease::OutBack);
        co_await WaitSeconds(0.2f);
        // The badge arcs into the number before the number changes. The bend is 1.2 units of 192,
        // about 230 upwards. After it lands, 7 points become 14, the same factor of two that
        // OnStarted used for the bar's target; the two must change together.
        co_await DoMoveBezier(badge, text.GetNode().Position(), kUp * (1.2f * kCurveUnit), 0.3f);
        if (effect) effect->DoEffectCollect(text.GetNode(), Vec3(0), 15);
        badge.Destroy();
        SoundManager::Play(SoundKey::CoinHome);
        text.SetText(fmt::format("{}", amount * 2));
        text.SetColor(Rgb(0xA2DE49));
        co_await WaitSeconds(0.2f);
    }
    // Three tweens start together and none is awaited: the text fades in 0.6 seconds while the
    // icon shrinks and flies for 0.8. The wait below matches the longest, so the icon is destroyed
    // after its flight and not during it.
    Tween::Fade(text, 0, 0.6f);
    Tween::Scale(icon, 1.f, 0.8f);
    DoMoveBezier(icon, pointResource_->GetNode().Position(), Vec3(-0.5f, -3, 0) * kCurveUnit, 0.8f).Ease(Ease::InQuart);
    co_await WaitSeconds(0.8f);
    icon.Destroy();
    if (effect) effect->DoEffectCollect(pointResource_->GetNode(), Vec3(0), 15);
    SoundManager::Play(SoundKey::CoinHome);
    co_await UpdateProgress(0);
    // Cleared only after the climb has finished, so Refresh works again from here on. The red dot
    // was hidden in OnStarted and must be restored by hand.
    animating_ = false;
    redDot_->SetActive(wrapper->GetNumRewardCanClaim() > 0);
}

// Climbs step by step until the gathered points are used up or the track ends. Example: shown at
// 30 of 50 with a target of 110, it fills to 50, moves to the next step with 60 left, and, if that
// step needs 100, stops at 60. The delay is zero for the first step and 0.3 seconds before later
// ones.
Routine EAdventureHomeProgress::UpdateProgress(float delay) {
    AdventureShown& shown = AdventureShown::Instance();
    for (;;) {
        const EAdventureItemData* item = Wrapper() ? Wrapper()->ItemData(shown.barLevel) : nullptr;
        if (!item) {
            UpdateCurrentItemDataAndBarProgress();
            co_await WaitSeconds(0.5f);
            co_return;
        }
        co_await WaitSeconds(delay);
        const int require = item->require;
        const int end = std::min(pointCacheEnd_, require);
        const int from = shown.barPoint;
        co_await Tween::Value<float>(this, static_cast<float>(from), static_cast<float>(end), 0.7f,
                                     [this, require](float point) { ShowBar(RoundToInt(point), require); });
        // Reaching the requirement exactly counts as completing the step, so the loop goes on with
        // zero points left and shows the next step empty. Below it, the target itself is the new
        // shown value, because the minimum did not cut it.
        if (end < require) {
            shown.barPoint = pointCacheEnd_;
            co_return;
        }
        // A step reached: its reward gives way to the next step's.
        if (auto* effect = UICollectEffect::TryInstance()) effect->DoEffectCollect(uiReward_->GetNode(), Vec3(0), 20);
        // The requirement is taken off before the level moves on, since the next step counts its
        // points from zero. The bar is redrawn at once, but the reward picture changes only when
        // it has shrunk to nothing, so the swap is not seen.
        pointCacheEnd_ -= require;
        shown.barPoint = 0;
        ++shown.barLevel;
        UpdateCurrentItemDataAndBarProgress();
        co_await Tween::Scale(uiReward_->GetNode(), 0.f, 0.3f).Ease(Ease::InBack);
        UpdateUIReward();
        co_await Tween::Scale(uiReward_->GetNode(), 1.f, 0.3f).Ease(Ease::OutBack);
        delay = 0.3f;
    }
}

// ---- A row of the track ----

void EAdventureItem::OnCreated() {
    Element::OnCreated();
    Size(kit::kInnerWidth, kHeight);
    // Down to the step before, which lies below and is drawn over it.
    line_ = &ui::AddNode(GetNode(), "Line").Size(26, kHeight).Pivot(ui::Top).GetNode();
    ui::AddImage(*line_, Sprite("adventure/line")).Stretch();
    lineFill_ = &ui::AddImage(*line_, Sprite("adventure/line_fill")).Dock(ui::Top).Size(26, 0);
    free_ = BuildTrack(-230, false);
    golden_ = BuildTrack(230, true);
    box_ = &kit::Picture(GetNode(), Sprite("adventure/index_off"), 96);
    textId_ = &kit::Label(box_->GetNode(), "", 44).Size(80, 60);
}

// Builds one card, free on the left or golden on the right, and returns pointers to its parts. The
// claim button lives inside the "Active" node, so it can be pressed only while that state is
// shown. Both callbacks capture `golden` by value, as they outlive this call.
EAdventureItem::Track EAdventureItem::BuildTrack(float x, bool golden) {
    Track track;
    ui::Node& widget = ui::AddNode(GetNode(), golden ? "Golden" : "Free").Size(300, 190).At(x, 0);
    track.widget = &widget.GetNode();
    ui::AddImage(widget, Sprite(golden ? "adventure/card_golden" : "adventure/card_free")).Stretch();
    track.reward = &ui::AddWidget<UIReward>(widget, "Reward");
    track.reward->At(-62, 14);
    track.reward->GetNode().Add<ui::Button>(Bind([this, golden] { OnTapReward(golden); }));
    ui::Node& lock = ui::AddNode(widget, "Lock").Size(110).At(82, 0);
    kit::Picture(lock, Icon::Lock, 78);
    ui::Node& active = ui::AddNode(widget, "Active").Size(130, 100).At(78, 0);
    track.claim = &kit::Button(active, "Claim", kit::Green, Bind([this, golden] { OnClaim(golden); }));
    track.claim->Size(140, 96).FontSize(34);
    ui::Node& claimed = ui::AddNode(widget, "Claimed").Size(110).At(82, 0);
    kit::Picture(claimed, Icon::Check, 84);
    // The order must follow the numeric values of AdventureState, because SetState uses the state
    // as an index into this array.
    track.states = {&lock.GetNode(), &active.GetNode(), &claimed.GetNode()};
    return track;
}

// Icons in flight usually hang on the popup rather than on this row, so they would not go away
// with it. Handles that have become empty are skipped.
void EAdventureItem::OnDisabled() {
    for (const Handle<Node>& icon : lsItemFloat_)
        if (icon) UICollectEffect::DeSpawnIcon(*icon);
    lsItemFloat_.clear();
}

void EAdventureItem::SetId(int id) {
    id_ = id;
    textId_->SetText(std::to_string(id));
    free_.claim->Named(fmt::format("Claim{}", id));
    golden_.claim->Named(fmt::format("ClaimGolden{}", id));
}

// Hides the three pictures before showing one, so two states never overlap. The state is also
// remembered, as OnTapReward chooses its tooltip by it.
void EAdventureItem::SetState(Track& track, AdventureState state) {
    for (Node* each : track.states) each->SetActive(false);
    track.states[static_cast<int>(state)]->SetActive(true);
    track.state = state;
}

void EAdventureItem::SetStateFree(AdventureState state) { SetState(free_, state); }
void EAdventureItem::SetStateGolden(AdventureState state) { SetState(golden_, state); }

void EAdventureItem::SetTrackReward(Track& track, const std::vector<RewardInfo>& rows, bool) {
    track.rewards = ToRewards(rows);
    ShowRewards(*track.reward, track.rewards, kRewardSize);
}

void EAdventureItem::SetReward(const std::vector<RewardInfo>& free, const std::vector<RewardInfo>& golden) {
    SetTrackReward(free_, free, false);
    SetTrackReward(golden_, golden, true);
}

// Lights a reached step without animation. The card states come from the wrapper, not from the
// caller, so a reward claimed earlier shows as claimed. If there is no wrapper, the line and
// number light up and the cards stay as they were.
void EAdventureItem::ActiveImmediately() {
    lineFill_->Size(26, kHeight);
    box_->SetSprite(Sprite("adventure/index_on"));
    auto* wrapper = GameDataCenter::Get<WrapperVehicleAdventure>();
    if (!wrapper) return;
    SetStateFree(wrapper->GetStateFree(id_));
    SetStateGolden(wrapper->GetStateGolden(id_));
}

// Changes the picture alone: both cards show a lock whatever the wrapper holds, and
// ActiveImmediately or CoAnimationActive brings the true states back.
void EAdventureItem::DeActiveImmediately() {
    lineFill_->Size(26, 0);
    box_->SetSprite(Sprite("adventure/index_off"));
    SetStateFree(AdventureState::Lock);
    SetStateGolden(AdventureState::Lock);
}

// The line fills first and the states change after it, so a claim button appears once the line has
// arrived. The final punch is not awaited, which lets the next row begin while this one still
// bounces.
Routine EAdventureItem::CoAnimationActive() {
    co_await Tween::Value<float>(this, 0.f, kHeight, 0.4f, [this](float height) { lineFill_->Size(26, height); });
    ActiveImmediately();
    Tween::PunchScale(box_->GetNode(), Vec3(0.25f), 0.4f, 1, 0.3f);
}

void EAdventureItem::ActiveGolden() {
    if (auto* wrapper = GameDataCenter::Get<WrapperVehicleAdventure>()) SetStateGolden(wrapper->GetStateGolden(id_));
}

void EAdventureItem::OnTapReward(bool golden) {
    Track& track = golden ? golden_ : free_;
    auto* wrapper = GameDataCenter::Get<WrapperVehicleAdventure>();
    if (!wrapper) return;
    UIToolTip& tooltip = UIToolTip::Instance().Clear();
    // Several rewards are shown as a box, so a tap lists its contents in any state. A single
    // reward explains itself when claimed or locked; when it is ready to claim, no tooltip opens.
    if (track.rewards.size() > 1) return tooltip.SetRewards(track.rewards).Open(track.reward->GetNode());
    if (track.state == AdventureState::Claimed) {
        tooltip.SetDescription("This reward has already been collected!").Open(track.reward->GetNode());
    } else if (track.state == AdventureState::Lock) {
        std::string text = "Collect more " + wrapper->GetCollectTitle() + " to unlock this stage";
        text += golden ? " and active the Golden Pass to get this reward" : " and get this reward";
        tooltip.SetDescription(std::move(text)).Open(track.reward->GetNode());
    }
}

void EAdventureItem::OnClaim(bool golden) {
    auto* wrapper = GameDataCenter::Get<WrapperVehicleAdventure>();
    if (!wrapper) return;
    SoundManager::Play(SoundKey::TapButton);
    // The wrapper pays and marks the claim in one frame.
    if (!(golden ? wrapper->ClaimGolden(id_) : wrapper->ClaimFree(id_))) return;
    Track& track = golden ? golden_ : free_;
    SetState(track, golden ? wrapper->GetStateGolden(id_) : wrapper->GetStateFree(id_));
    // The rewards are passed as a copy and the start as a handle, so the floating icons can
    // outlast a change to this row's cards.
    StartRoutine(DoFloatRewards(track.rewards, track.reward->GetNode()));
}

// Starts the icons 0.2 seconds apart without waiting for them to land. It stops at the shorter of
// the two lists, so at most three icons rise.
Routine EAdventureItem::DoFloatRewards(RewardList rewards, Handle<Node> start) {
    const std::vector<Vec3>& offsets = FloatOffsets(rewards.size());
    for (std::size_t i = 0; i < rewards.size() && i < offsets.size(); ++i) {
        StartRoutine(DoFloatOneReward(rewards[i], offsets[i], start));
        co_await WaitSeconds(0.2f);
    }
}

Routine EAdventureItem::DoFloatOneReward(std::shared_ptr<IReward> reward, Vec3 offset, Handle<Node> start) {
    // Done before the first wait and before the check of the start node, so it does not depend on
    // whether an icon can be shown. The start may have vanished during the stagger in
    // DoFloatRewards.
    RewardExtensions::ApplyBenefit(*reward);
    Node* parent = parentRewardFloat_ ? parentRewardFloat_.Get() : &GetNode();
    if (!start) co_return;
    Node& icon = UICollectEffect::SpawnIcon(UIReward::Template(), *parent);
    lsItemFloat_.emplace_back(icon);
    auto* widget = icon.Get<UIReward>();
    widget->Set(reward);
    RewardExtensions::SetPositionFloat(icon, *start, offset);
    co_await RewardExtensions::DoFloat(icon, *widget->canvasGroup);
    // The icon leaves the list before it is given back, so OnDisabled cannot give back the same
    // icon a second time.
    std::erase(lsItemFloat_, Handle<Node>(icon));
    UICollectEffect::DeSpawnIcon(icon);
}

// ---- The track popup ----

void PopupVehicleAdventure::Build(ui::Node& root) {
    wrapper_ = GameDataCenter::Get<WrapperVehicleAdventure>();
    panel_ = &kit::Panel(root, "Car Adventure", {.onClose = Bind(&PopupVehicleAdventure::OnClickBack), .spacing = 18});
    kit::RoundButton(*panel_, "AdventureInfo", Icon::Info, kit::Blue, Bind(&PopupVehicleAdventure::ClickTutorial))
        .Size(110)
        .OutsideLayout()
        .Anchor(ui::TopLeft)
        .At(70, -70);
    ui::Node& header = ui::AddNode(*panel_, "Header").Size(kit::kInnerWidth, 150);
    imageTarget_ = &kit::Picture(header, Sprite("adventure/target_car"), 140).Anchor(ui::Left).At(110, 0);
    ui::Node& clock = ui::AddRow(header, 10).Anchor(ui::Left).Pivot(ui::Left).At(220, 0).GetNode();
    kit::Picture(clock, Icon::Clock, 56);
    textTime_ = &kit::Caption(clock, "", 46).Size(320, 60);
    ui::Node& heads = ui::AddNode(*panel_, "Tracks").Size(kit::kInnerWidth, 60);
    kit::Label(heads, "Free", 42).Size(300, 56).At(-230, 0);
    kit::Label(heads, "Golden", 42, Rgb(0x8A4E00)).Size(300, 56).At(230, 0);
    scrollRect_ = &ui::AddScrollList(*panel_, 0).Size(kit::kInnerWidth, 1000);
    bUnlockGolden_ = &kit::Button(*panel_, "Unlock", kit::Orange, Bind(&PopupVehicleAdventure::OnClickUnlockGolden));
    bUnlockGolden_->Size(480, 150);
    LoadItems();
}

// Throws away the old rows and builds the list again for the wrapper's current track. Rows start
// locked; lighting them is left to the caller, from AdventureShown and the wrapper's level.
void PopupVehicleAdventure::LoadItems() {
    for (EAdventureItem* item : items_) item->GetNode().Destroy();
    items_.clear();
    if (!wrapper_) return;
    // Rows are added from the last step down to the first, so step 1 lies at the bottom of the
    // list. Step numbers start at 1 but ItemData counts from 0, hence the `id - 1` below.
    for (int id = wrapper_->StepCount(); id >= 1; --id) {
        auto& row = ui::AddWidget<EAdventureItem>(scrollRect_->Content(), fmt::format("Step{}", id));
        row.SetId(id);
        row.SetStateFree(AdventureState::Lock);
        row.SetStateGolden(AdventureState::Lock);
        const EAdventureItemData* data = wrapper_->ItemData(id - 1);
        row.SetReward(data->reward, data->rewardGolden);
        row.SetParentRewardFloat(GetNode());
        items_.push_back(&row);
    }
    // Turned round so that items_[i] is step i + 1, which the lighting and scrolling code relies
    // on. The first step then hides its line, as there is no step below it to join.
    std::ranges::reverse(items_);
    if (!items_.empty()) items_.front()->Line().SetActive(false);
    builtStamp_ = wrapper_->TrackStamp();
}

Tween PopupVehicleAdventure::MoveScrollToCurrentItem(int index, float duration) {
    // An empty list still returns a tween, so callers can await the result without a check.
    // Otherwise the index is clamped: with no step reached callers pass -1, which scrolls to step
    // 1.
    if (items_.empty()) return Tween::DelayedCall(0, {});
    return DoSnapTo(*scrollRect_, items_[std::clamp(index, 0, static_cast<int>(items_.size()) - 1)]->GetNode(),
                    duration);
}

// The routine takes the popup as a parameter and captures nothing, because a coroutine's
// parameters live in its frame while captures would die with the temporary lambda.
void PopupVehicleAdventure::OnStarted() {
    BasePopup::OnStarted();
    // Once the rows have their places, the list opens on the current step.
    StartRoutine([](PopupVehicleAdventure& self) -> Routine {
        co_await NextFrame();
        self.MoveScrollToCurrentItem(AdventureShown::Instance().popupLevel - 1, 0);
    }(*this));
}

Routine PopupVehicleAdventure::OnShowPopup() {
    // The wrapper is fetched again on every showing, since the popup is built once but its rows
    // may date from an earlier track. The stamp comparison below rebuilds them if so.
    wrapper_ = GameDataCenter::Get<WrapperVehicleAdventure>();
    if (!wrapper_) co_return;
    // A new season, or a sync that changed the season, is another track.
    if (builtStamp_ != wrapper_->TrackStamp()) LoadItems();
    SetTitle(*panel_, *wrapper_);
    imageTarget_->SetSprite(wrapper_->TargetSprite());
    endTimer_.Join(WrapperVehicleAdventure::kKey, Bind(&PopupVehicleAdventure::DoCountTimer));
    if (wrapper_->Data().activeGolden == 1) {
        UpdateUIActiveGolden();
    } else {
        const std::string price = IAPManager::Instance().GetPrice(wrapper_->KeyUnlockGolden()).value_or("");
        bUnlockGolden_->FontSize(40).SetText("Unlock \n " + price);
        bUnlockGolden_->SetInteractable(true);
    }
    Messenger::Subscribe<WrapperVehicleAdventure::EndTimeEvent>(Bind(&PopupVehicleAdventure::OnEndEvent));
    Messenger::Subscribe<WrapperVehicleAdventure>(Bind(&PopupVehicleAdventure::OnUpdateTrack));
    // The action is emptied before it is called, so it runs for this showing alone.
    if (Action show = std::exchange(onShowAction_, {})) show();
    co_await ReloadToCurrentItem();
}

// Lights the steps already seen at once, then animates the new ones in order. With 3 steps shown
// and level 5, rows 0 to 2 light up, the list scrolls to row 2, rows 3 and 4 animate, and
// popupLevel becomes 5.
Routine PopupVehicleAdventure::ReloadToCurrentItem() {
    co_await NextFrame();
    co_await NextFrame();
    AdventureShown& shown = AdventureShown::Instance();
    // Rows rebuilt meanwhile, for a track a sync brought, have been lit as they stand.
    const int stamp = builtStamp_;
    // The level is limited to the number of rows, so it is a valid end for the loops. The shown
    // level is lowered too when the real one has dropped, as with a new season.
    const int reached = std::min(wrapper_->Data().level, static_cast<int>(items_.size()));
    shown.popupLevel = std::min(shown.popupLevel, reached);
    for (int i = 0; i < shown.popupLevel; ++i) items_[i]->ActiveImmediately();
    // At an even pace: two lengths of the list a second.
    co_await MoveScrollToCurrentItem(shown.popupLevel - 1, kScrollSpeed).SpeedBased();
    if (builtStamp_ != stamp) co_return;
    const bool animates = shown.popupLevel < reached;
    for (int i = shown.popupLevel; i < reached; ++i) {
        // The stamp is compared again after each wait: OnUpdateTrack may have rebuilt items_
        // meanwhile, and `reached` was counted for the old rows.
        if (builtStamp_ != stamp) co_return;
        // Written before the row animates, so popupLevel equals the number of rows fully lit at
        // this moment. OnActiveGolden counts on it if it is called during the animation.
        shown.popupLevel = i;
        MoveScrollToCurrentItem(i - 1, 0.4f);
        co_await items_[i]->CoAnimationActive();
    }
    if (builtStamp_ != stamp) co_return;
    if (animates) {
        shown.popupLevel = reached;
        MoveScrollToCurrentItem(reached - 1, 0.4f);
    }
}

void PopupVehicleAdventure::UpdateUIActiveGolden() {
    bUnlockGolden_->FontSize(50).SetText("Active");
    bUnlockGolden_->SetInteractable(false);
}

void PopupVehicleAdventure::OnClickUnlockGolden() {
    SoundManager::Play(SoundKey::TapButton);
    if (!wrapper_) return;
    // The purchase's grant opens the track in the frame it completes; the success notice only shows it.
    IAPManager::Instance().BuyProduct(
        {wrapper_->KeyUnlockGolden(), Where_SourceSink::ShopIAP, Why_SourceSink::UnlockGoldenAdventure,
         std::to_string(wrapper_->Data().season)},
        Bind([this] { IAPManager::ShowSuccess(Bind(&PopupVehicleAdventure::OnActiveGolden)); }));
}

// Refreshes the golden card on the rows already lit. Later rows keep their lock and read their
// golden state from the wrapper when they light up.
void PopupVehicleAdventure::OnActiveGolden() {
    if (!wrapper_) return;
    UpdateUIActiveGolden();
    for (int i = 0; i < AdventureShown::Instance().popupLevel && i < static_cast<int>(items_.size()); ++i)
        items_[i]->ActiveGolden();
}

// The rows are darkened before the popup closes, so no claim button of the ended season stays on
// view while it does.
void PopupVehicleAdventure::OnEndEvent(const WrapperVehicleAdventure::EndTimeEvent&) {
    for (EAdventureItem* item : items_) item->DeActiveImmediately();
    OnClickBack();
}

void PopupVehicleAdventure::OnUpdateTrack(WrapperVehicleAdventure* wrapper) {
    // A sync that brought another track while it shows: the rows of the old one would pay its rewards.
    if (!wrapper || wrapper != wrapper_ || builtStamp_ == wrapper->TrackStamp()) return;
    LoadItems();
    SetTitle(*panel_, *wrapper);
    imageTarget_->SetSprite(wrapper->TargetSprite());
    AdventureShown& shown = AdventureShown::Instance();
    shown.popupLevel = std::min(wrapper->Data().level, static_cast<int>(items_.size()));
    for (int i = 0; i < shown.popupLevel; ++i) items_[i]->ActiveImmediately();
    MoveScrollToCurrentItem(shown.popupLevel - 1, 0);
}

// Clears the tooltip and its remembered target first, since it points at a node of this popup.
void PopupVehicleAdventure::OnClickBack() {
    UIToolTip::Instance().Clear().ClearCacheTarget();
    BasePopup::OnClickBack();
}

void PopupVehicleAdventure::DoCountTimer(std::int64_t seconds) { textTime_->SetText(TimeExtension::ToTime(seconds)); }

// Undoes what OnShowPopup joined and subscribed. The shown level jumps to the real one even if the
// animation was cut short, so those steps are not replayed next time, and the rows go dark because
// the next showing lights them from the start.
void PopupVehicleAdventure::OnHidePopup() {
    endTimer_.Leave();
    Messenger::UnSubscribe<WrapperVehicleAdventure::EndTimeEvent>(Bind(&PopupVehicleAdventure::OnEndEvent));
    Messenger::UnSubscribe<WrapperVehicleAdventure>(Bind(&PopupVehicleAdventure::OnUpdateTrack));
    if (wrapper_) AdventureShown::Instance().popupLevel = wrapper_->Data().level;
    for (EAdventureItem* item : items_) item->DeActiveImmediately();
}

void PopupVehicleAdventure::ClickTutorial() {
    SoundManager::Play(SoundKey::TapButton);
    PopupVehicleAdventureTutorial::Show();
}

// ---- The how-to ----

void PopupVehicleAdventureTutorial::Build(ui::Node& root) {
    panel_ = &kit::Panel(root, "Car Adventure",
                         {.onClose = Bind(&PopupVehicleAdventureTutorial::OnClickBack), .spacing = 22});
    closeBtn = &panel_->close->Control();
    ui::Node& vehicle = ui::AddNode(*panel_, "Vehicle").Size(kit::kInnerWidth, 260);
    kit::Halo(vehicle, 300);
    imageVehicle_ = &kit::Picture(vehicle, Sprite("adventure/target_car"), 240);
    textCollect_ = &kit::Label(*panel_, "Collect Cars", 60);
    // listShow is filled from top to bottom: the vehicle, the three explaining rows, then the
    // button.
    listShow.push_back(&vehicle.GetNode());
    const std::pair<Sprite, std::string> kSteps[] = {
        {Sprite("adventure/target_car"), "Fill them in levels for points"},
        {Icon::Trophy, "Win the level to bank them"},
        {Icon::Chest, "Steps pay free and golden gifts"},
    };
    for (const auto& [icon, text] : kSteps) {
        ui::Node& row = kit::ListRow(*panel_, icon, text);
        row.GetInChildren<ui::Text>()->StretchX(150, 30);
        listShow.push_back(&row);
    }
    listShow.push_back(
        &kit::Button(*panel_, "Got It", kit::Green, Bind(&PopupVehicleAdventureTutorial::OnClickBack)).GetNode());
}

// The base class runs first, whether or not there is a wrapper. Without one, the page keeps the
// texts and pictures it already has.
void PopupVehicleAdventureTutorial::OnEnabled() {
    PopupEventTutorialBase::OnEnabled();
    auto* wrapper = GameDataCenter::Get<WrapperVehicleAdventure>();
    if (!wrapper) return;
    SetTitle(*panel_, *wrapper);
    imageVehicle_->SetSprite(wrapper->TargetSprite());
    textCollect_->SetText("Collect " + wrapper->GetCollectTitle());
}

// ---- The wrapper's home tutorial, which opens the track and its how-to over it ----

void WrapperVehicleAdventure::DoTutorial() {
    ++data.season;
    SaveOnClient();
    // The how-to is given as an on-show action, so it opens over the track and not before it.
    // Closing the track then hands over to the next action in the queue.
    PopupVehicleAdventure::Get()
        .OnShow([] { PopupVehicleAdventureTutorial::Show(); })
        .SetOnBack(&QueueActionShow::HandOver)
        .ShowPopup();
}

}  // namespace lanehop
