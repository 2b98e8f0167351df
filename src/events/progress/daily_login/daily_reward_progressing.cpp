/*
 * Draws the track that daily points fill, with a chest at each of its five milestones, and plays
 * the opening of a chest. The track reads points and claims from the record, gives each slot a
 * state, moves the bar and only then lets the slots redraw. A tap on a reached slot records the
 * claim, and its chest grants the rewards before it flies into the shared reward popup. When the
 * popup is claimed the chest returns to its slot, the track is updated and the icons fly to the
 * home screen. The order matters because the animations may be cut short while the grant must not
 * be.
 */
#include "events/progress/daily_login/daily_reward_progressing.h"

#include "common_ui/rewards/ui_tool_tip.h"
#include "engine/tween/tween.h"
#include "events/progress/daily_login/popups_daily_login.h"
#include "events/progress/daily_login/wrapper_daily_login.h"
#include "home/screen/home_collect_resource.h"
#include "home/screen/home_tab_manager.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/extensions/tween_extension.h"
#include "toolkit/popup/popup_ui_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kSlot = 150;
constexpr float kBarHeight = 52;
constexpr float kBarY = 50;         // from the track's bottom
constexpr float kSlotY = 190;       // the chests' centres, from the bottom
constexpr float kUnderChest = -82;  // its points, or its button
// The opening chest is built at its full 460 and waits at 460 * 0.16, about 74, so it can grow on
// its way out of the slot.
constexpr float kInSlot = 0.16f;    // the chest's scale while it waits in its slot
constexpr float kChestSize = 460;
constexpr float kRewardsDrop = -260;  // the shared places of rewards stand over a chest lower down

// Both are fractions of the bar's length. The fill grows from barStart to barEnd as points near
// this milestone, and skips the gap to the next one's barStart when it is reached.
struct Milestone {
    float barStart, barEnd;
};
constexpr Milestone kMilestones[] = {
    {0.106f, 0.192f}, {0.29f, 0.386f}, {0.476f, 0.567f}, {0.663f, 0.756f}, {0.85f, 0.956f}};

WrapperDailyLogin* Wrapper() { return GameDataCenter::Get<WrapperDailyLogin>(); }

}  // namespace

// ---- A slot ----

void ProgressReward::OnCreated() {
    Element::OnCreated();
    ui::Node& node = static_cast<ui::Node&>(GetNode());
    imageChest = &kit::Picture(node, Icon::Chest, kSlot * 0.75f).At(0, 6);
    auto& peek = imageChest->GetNode().Add<ui::Button>();
    peek.OnClick.Add(Bind(&ProgressReward::OnShowRewardSky));
    // The swinging picture for a reached chest lies over the still one, so it needs its own button
    // for the same peek at the rewards.
    RewardSkeleton = &kit::Picture(node, Icon::Chest, kSlot * 0.85f).Named("Reached").At(0, 6).GetNode();
    RewardSkeleton->Add<ui::Button>().OnClick.Add(Bind(&ProgressReward::OnShowRewardSky));
    _claimedImages.push_back(&kit::Picture(node, Icon::Check, 64).At(34, -30).GetNode());
    _progressNeededText = &kit::Label(node, "", 40).Size(120, 50).At(0, kUnderChest);
    _claimButton = &kit::Button(node, "Open", kit::Green, Bind(&ProgressReward::OnClaimReward)).Size(128, 100);
    _claimButton->FontSize(32).At(0, kUnderChest);
    chest = &ui::AddNode(node, "Chest").Size(kChestSize).Scaled(kInSlot).Add<EChestDailyLogin>();
    chest->GetNode().SetActive(false);
    for (Node* claimed : _claimedImages) claimed->SetActive(false);
    RewardSkeleton->SetActive(false);
    _claimButton->GetNode().SetActive(false);
}

// Forgetting the drawn state makes the next UpdateUIByState draw the slot in full and start the
// swing again.
void ProgressReward::OnDisabled() { CacheState = State::None; }

ProgressReward& ProgressReward::SetProgressNeeded(int progressNeeded) {
    _progressNeededText->SetText(std::to_string(progressNeeded));
    return *this;
}

ProgressReward& ProgressReward::SetIndex(int value) {
    index = value;
    GetNode().Named("Milestone" + std::to_string(value));
    _claimButton->GetNode().Named("Open" + std::to_string(value));
    return *this;
}

// Returns early when the state is already drawn, so repeated updates do not restart the swing or
// pop the button again.
void ProgressReward::UpdateUIByState() {
    if (CurrentState == CacheState) return;
    CacheState = CurrentState;
    for (Node* claimed : _claimedImages) claimed->SetActive(CurrentState == State::Claimed);
    // The points and the button share one place under the chest, so only one of them is shown.
    _progressNeededText->GetNode().SetActive(CurrentState != State::Unlocked);
    imageChest->GetNode().SetActive(true);
    imageChest->Grey(CurrentState == State::Claimed);
    // The swing loops for ever and has to be killed. It can stop at any angle, which is why the
    // rotation is set to zero before a new one starts.
    Tween::KillAll(RewardSkeleton);
    if (CurrentState == State::Unlocked) {
        RewardSkeleton->SetActive(true);
        RewardSkeleton->SetLocalRotation(Vec3(0));
        Tween::RotateZ(RewardSkeleton, 8, 0.35f).Loops(-1, Loop::Yoyo).Ease(Ease::InOutSine);
        ui::Node& button = _claimButton->GetNode();
        button.SetActive(true);
        button.SetLocalScale(0.f);
        Tween::Scale(button, 1.f, 0.3f).Ease(Ease::OutBack).Delay(0.2f);
        return;
    }
    RewardSkeleton->SetActive(false);
    _claimButton->GetNode().SetActive(false);
}

// The state changes before the chest opens, so a second tap ends at the first test. CacheState is
// left alone on purpose of the redraw: the slot stays empty while its chest is away, and the grey
// chest and tick appear when CoClaim updates the track.
void ProgressReward::OnClaimReward() {
    if (CurrentState != State::Unlocked) return;
    WrapperDailyLogin* wrapper = Wrapper();
    if (!wrapper || wrapper->IsClaimed(index)) return;
    SoundManager::Play(SoundKey::TapButton);
    imageChest->GetNode().SetActive(false);
    RewardSkeleton->SetActive(false);
    _claimButton->GetNode().SetActive(false);
    CurrentState = State::Claimed;
    // The claim and the grant land in the same frame.
    wrapper->ClaimReward(index);
    chest->OpenChest(Rewards);
}

void ProgressReward::OnShowRewardSky() {
    SoundManager::Play(SoundKey::TapButton);
    UIToolTip::Instance().Clear().SetRewards(Rewards).Open(GetNode());
}

// ---- The bar ----

float RewardProgressing::RealProgress(int progress, int maxProgress, std::span<const Needed> needs) {
    // Also spares the code below an empty list, where there would be no milestone to measure
    // against.
    if (progress == maxProgress || needs.empty()) return 1;
    std::size_t i = 0;
    while (i < needs.size() && progress >= needs[i].progress) ++i;
    if (i == needs.size()) i = 0;
    const Needed& need = needs[i];
    const int from = i == 0 ? 0 : needs[i - 1].progress;
    // With needs of 5 and 10 and a progress of 7, i is 1, from is 5 and part is 0.4, so on the
    // second stretch the fill is 0.29 + 0.096 * 0.4, about 0.328. At exactly 5 part is 0 and the
    // fill stands at 0.29, already past the first chest at 0.192. The needs must be in rising
    // order.
    const float part = static_cast<float>(progress - from) / static_cast<float>(need.progress - from);
    return need.barStart + (need.barEnd - need.barStart) * part;
}

DailyRewardProgressing& DailyRewardProgressing::AddTo(Node& parent) {
    return ui::AddNode(parent, "Track").Size(kWidth, 270).Add<DailyRewardProgressing>();
}

int DailyRewardProgressing::MaxProgress() const { return WrapperDailyLogin::kMaxProgress; }

// The cases match the rows of kMilestones and the entries of milestonesProgress by number, so a
// new milestone needs all three. Any other number gives an empty list.
RewardList DailyRewardProgressing::RewardsOf(int milestone) {
    using enum BoosterReward::Enum;
    const auto lives = [](int seconds) { return std::make_shared<UnlimitedLiveReward>(seconds); };
    const auto gold = [](int amount) { return std::make_shared<GoldReward>(amount); };
    const auto booster = [](BoosterReward::Enum kind) { return std::make_shared<BoosterReward>(1, kind); };
    switch (milestone) {
        case 0: return {lives(900), gold(80), booster(ShuffleBooster)};
        case 1: return {lives(1800), gold(100), booster(VIPBooster)};
        case 2: return {lives(1800), booster(SortBooster), booster(MergeBooster)};
        case 3: return {lives(1800), gold(200), booster(ShuffleBooster)};
        case 4: return {lives(3600), booster(SortBooster), booster(SlotBooster)};
        default: return {};
    }
}

void DailyRewardProgressing::OnCreated() {
    Element::OnCreated();
    ui::Node& node = static_cast<ui::Node&>(GetNode());
    // The bar runs from just right of the star to the track's right end.
    constexpr float left = -kWidth / 2 + 60, right = kWidth / 2 - 10, length = right - left;
    _progressBar =
        &kit::ProgressBar(node, kit::Green).Size(length, kBarHeight).Anchor(ui::Bottom).At((left + right) / 2, kBarY);
    ui::Image& star = kit::Picture(node, Icon::Star, 110).Anchor(ui::Bottom).At(left, kBarY);
    _currentProgressText = &kit::Label(star.GetNode(), "0", 44).Size(90, 60).At(0, -4);

    for (int i = 0; i < static_cast<int>(std::size(kMilestones)); ++i) {
        // A chest stands where its stretch of fill ends. For a track 1000 wide, left is -440 and
        // length 930, so the first chest would be at -440 + 930 * 0.192, about -261.
        const float x = left + length * kMilestones[i].barEnd;
        auto& slot = ui::AddNode(node).Size(kSlot).Anchor(ui::Bottom).At(x, kSlotY).Add<ProgressReward>();
        slot.SetProgressNeeded(WrapperDailyLogin::milestonesProgress[i]).SetIndex(i).SetReward(RewardsOf(i));
        needs_.push_back(
            {&slot, WrapperDailyLogin::milestonesProgress[i], kMilestones[i].barStart, kMilestones[i].barEnd});
    }
    // Starting from the recorded points lets the bar appear already filled, without running up
    // from zero.
    if (const WrapperDailyLogin* wrapper = Wrapper()) cachedProgress_ = wrapper->Data().currentProgress;
    _progressBar->SetValue(GetRealProgress());
}

// Only sets the states. Drawing is left to OnUpdateUI so that a newly reached chest can wait for
// the bar to arrive.
void DailyRewardProgressing::OnUpdateState() {
    const WrapperDailyLogin* wrapper = Wrapper();
    if (!wrapper) return;
    const int progress = wrapper->Data().currentProgress;
    for (const Needed& need : needs_) {
        using enum ProgressReward::State;
        // The slots were added in milestone order, so the place in needs_ is also the index under
        // which the record keeps the claim.
        const int i = static_cast<int>(&need - needs_.data());
        need.slot->SetState(progress < need.progress ? Locked : wrapper->IsClaimed(i) ? Claimed : Unlocked);
    }
}

void DailyRewardProgressing::OnUpdateUI() {
    _currentProgressText->SetText(std::to_string(cachedProgress_));
    for (const Needed& need : needs_) need.slot->UpdateUIByState();
}

void DailyRewardProgressing::OnUpdateProgress() {
    OnUpdateState();
    const WrapperDailyLogin* wrapper = Wrapper();
    if (!wrapper) return;
    if (cachedProgress_ == wrapper->Data().currentProgress) {
        _progressBar->SetValue(GetRealProgress());
        return OnUpdateUI();
    }
    // Read before cachedProgress_ changes and again after it; in any other order both ends would
    // be equal and the bar would not move.
    const float from = GetRealProgress();
    cachedProgress_ = wrapper->Data().currentProgress;
    const float to = GetRealProgress();
    Tween::Value(*this, from, to, 0.2f, [this](float fill) { _progressBar->SetValue(fill); }).OnComplete(Bind([this] {
        OnUpdateUI();
        DoPunchTextNumber();
        OnProgressChanged.RaiseGuarded("the daily track's fill");
    }));
}

// The parent is the star, so star and number bounce together. An earlier punch is completed first,
// or the new one would start from a scale that is not at rest.
void DailyRewardProgressing::DoPunchTextNumber() {
    Node& number = *_currentProgressText->GetNode().Parent();
    Tween::CompleteAll(&number);
    Tween::PunchScale(number, Vec3(0.2f), 0.3f, 5, 1);
}

// ---- The chest ----

void EChestDailyLogin::OnCreated() {
    Element::OnCreated();
    view_ = &ChestView::AddTo(GetNode(), kChestSize, "purple");
}

void EChestDailyLogin::OpenChest(const RewardList& rewards) {
    rewards_ = rewards;
    // Nulls go first, because the places are worked out from the number of rewards and are matched
    // to them by index.
    std::erase(rewards_, nullptr);
    targets_ = RewardExtensions::GroupPosition(static_cast<int>(rewards_.size()));
    listUIReward.clear();
    BaseCollector::Claim(rewards_, {Why_SourceSink::DailyRewardChest, ""});
    WrapperDailyLogin::CommitGrant();

    Node& node = GetNode();
    // Parent and place are saved before CoOpen moves the chest into the popup; CoClaim needs both
    // to put it back.
    cacheParent = node.Parent();
    cachePosition = node.LocalPosition();
    PopupDailyLoginReward& popup = PopupDailyLoginReward::Get();
    // Holds its own copy of the list and pays it a second time, so it does not depend on what the
    // chest holds later.
    popup.AdsAction = popup.Bind([rewards = rewards_] {
        BaseCollector::Claim(rewards, {Why_SourceSink::DailyRewardChest, ""});
        WrapperDailyLogin::CommitGrant();
    });
    popup.ClaimAction = Bind(&EChestDailyLogin::ClaimReward);
    popup.Open(Bind(&EChestDailyLogin::OpenReward));
}

void EChestDailyLogin::OpenReward() {
    GetNode().SetActive(true);
    StartRoutine(CoOpen());
}

void EChestDailyLogin::ClaimReward() {
    // Goes on after the popup has closed.
    Handle<EChestDailyLogin> self = *this;
    PopupUIManager::Instance().StartRoutine([self]() -> Routine {
        if (self) co_await self->CoClaim();
    });
}

// The popup's button is shown only at the end, after the last icon has been handed over, so a
// claim finds the full set in listUIReward.
Routine EChestDailyLogin::CoOpen() {
    PopupDailyLoginReward& popup = PopupDailyLoginReward::Get();
    Node& node = GetNode();
    node.SetParent(popup.GetNode());
    view_->Clips().Play("idle_close", {.loop = true});
    co_await WaitSeconds(0.2f);
    DoLocalMoveBezier(node, {0, -168, 0}, {0, 500, 0}, 0.5f, PathType::CatmullRom).Ease(Ease::InQuart);
    Tween::Scale(node, 0.5f, 0.5f).Ease(Ease::InQuart);
    co_await WaitSeconds(1);
    view_->Clips().Play("open");
    SoundManager::Play(SoundKey::OpenChest);
    co_await WaitSeconds(0.7f);

    const Vec3 start = node.Position() + Vec3(0, 60, 0);
    // The icons leave within a quarter of a second however many there are: three of them start
    // about 0.083 s apart. An empty list is kept out of the division.
    const float delay = rewards_.empty() ? 0 : 0.25f / static_cast<float>(rewards_.size());
    for (const auto& reward : rewards_) {
        UIReward& widget = Pool::Named(Pool::kGeneral).Spawn<UIReward>(UIReward::Template(), popup.GetNode());
        widget.Set(reward);
        widget.SetText();
        widget.GetNode().SetPosition(start);
        widget.GetNode().SetLocalScale(0.f);
        listUIReward.emplace_back(widget);
    }
    for (std::size_t i = 0; i < listUIReward.size(); ++i) {
        if (!listUIReward[i]) continue;
        // Above the opened chest, below the popup's title.
        const Vec2 target = (i < targets_.size() ? targets_[i] : Vec2(0)) + Vec2(0, kRewardsDrop);
        Tween::LocalMove(listUIReward[i]->GetNode(), Vec3(target, 0), 0.3f).Ease(Ease::OutBack);
        Tween::Scale(listUIReward[i]->GetNode(), 1.f, 0.3f).Ease(Ease::OutBack);
        co_await WaitSeconds(delay);
    }
    co_await WaitSeconds(0.5f);
    popup.SetReward(listUIReward);
    popup.ShowButton();
}

// Puts the chest back before anything is awaited, so the slot is in order even while the icons are
// still flying. Running tweens are killed first, as they would go on moving the chest after its
// pose is set.
Routine EChestDailyLogin::CoClaim() {
    Node& node = GetNode();
    Tween::KillAll(&node);
    if (cacheParent) node.SetParent(*cacheParent, Keep::LocalPose);
    node.SetLocalPosition(cachePosition);
    node.SetLocalScale(kInSlot);
    node.SetActive(false);
    PopupDailyLogin& daily = PopupDailyLogin::Get();
    if (daily.Progressing) daily.Progressing->OnUpdateProgress();

    // The member is emptied before the flight, so opening another chest meanwhile cannot touch
    // these icons.
    const auto icons = std::exchange(listUIReward, {});
    for (const auto& icon : icons)
        if (icon) icon->GetNode().SetParent(PopupUIManager::Instance().StackPopupTrans());
    // The rewards were granted in OpenChest, so without a home screen only the flight is lost; the
    // icons still go back to the pool and the day's end is still settled.
    if (auto* home = HomeTabManager::TryInstance())
        co_await home->HomeCollectResource->CoClaimManyRewards(icons, false);
    for (const auto& icon : icons)
        if (icon) Pool::Despawn(icon->GetNode());
    PopupDailyLogin::Get().SettleDayEnd();
}

}  // namespace lanehop
