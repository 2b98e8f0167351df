/*
 * Builds the home bubble and keeps its caption, lock and animation in step with the race. Refresh
 * does the choosing: it runs on enable, on a join, and when an announced race is in another state
 * than the one last shown. Separately, OnStarted takes the points waiting in the race and queues
 * CoCollect, which plays them into the bubble and then returns it to its idle clip.
 */
#include "events/rush_hour/bubble_rush_hour.h"

#include "common_ui/flow/queue_action_show.h"
#include "home/bubbles/bubble_frame.h"
#include "home/bubbles/e_bubble_anim_collect.h"
#include "toolkit/kit/kit.h"
#include "toolkit/time/time_extension.h"

namespace lanehop {
namespace {

// The clips address the button by this name, so AddButton in Template must create it under the
// same one.
constexpr const char* kButton = "RushHour";

/// A gentle rock of the button.
std::shared_ptr<const Clip> IdleClip() {
    // The rotation starts and ends at 0, so the loop has no jump.
    return std::make_shared<const Clip>(
        Clip("idle", 1.6f).Looping().RotationZ(kButton, {{0, 0}, {0.4f, 3}, {1.2f, -3}, {1.6f, 0}}));
}

/// A hop with a squash: the clock rings, shakes as it rings on, and rests.
std::shared_ptr<const Clip> Idle2Clip() {
    // The hop takes the first 0.5 s, the squash settles at 1 s and the shake runs from there to
    // 1.8 s. Each track ends at rest, so the idle clip can take over without a jump.
    return std::make_shared<const Clip>(
        Clip("idle2", kRaceIdle2Seconds)
            .Offset(kButton, {{0, Vec3(0)}, {0.25f, {0, 26, 0}, Ease::OutQuad}, {0.5f, Vec3(0), Ease::InQuad}})
            .RotationZ(kButton, {{0, 0}, {1.f, 0}, {1.15f, 6}, {1.3f, -6}, {1.45f, 4}, {1.6f, -4}, {1.8f, 0}})
            .Stretch(kButton, {{0, Vec3(1)},
                               {0.2f, {0.92f, 1.08f, 1}},
                               {0.5f, {1.1f, 0.9f, 1}},
                               {0.7f, {0.97f, 1.03f, 1}},
                               {1.f, Vec3(1)}}));
}

}  // namespace

Prefab BubbleRushHour::Template() {
    return {"RushHourBubble", [](Node& area) -> Node& {
                ui::Node& bubble = BubbleFrame::Add(area, "RushHourBubble", {IdleClip(), Idle2Clip()});
                ui::Node& active = ui::AddNode(bubble, "Active").Stretch();
                BubbleFrame::AddButton(active, kButton, Sprite("rush_hour/emblem"), kit::Orange);
                BubbleFrame::AddLock(bubble, "RushHourLocked", Sprite("rush_hour/emblem"));
                BubbleFrame::AddCaption(bubble, "");
                // EBubbleAnimCollect is added before BubbleRushHour, whose OnCreated looks it up
                // on this same node. The names "Active" and "Caption" are looked up there too.
                bubble.Add<EBubbleAnimCollect>(Sprite("rush_hour/point"), Vec2(110));
                bubble.Add<BubbleRushHour>();
                return bubble;
            }};
}

void BubbleRushHour::OnCreated() {
    Element::OnCreated();
    goActive = GetNode().Find("Active");
    goLock = GetNode().Find("Lock");
    textTime = GetNode().Find("Caption")->Get<ui::Text>();
    skeleton_ = GetNode().Get<Animator>();
    collect_ = GetNode().Get<EBubbleAnimCollect>();
    for (auto* button : GetNode().GetAllInChildren<ui::Button>())
        button->OnClick.Add(Bind(&BubbleRushHour::OnClickShow));
}

void BubbleRushHour::OnStarted() {
    WrapperRushHour* race = TheRace();
    auto* queue = QueueActionShow::TryInstance();
    // The queue is checked before the points are taken, so without one they stay in the race for a
    // later start.
    if (!race || race->CachePoint <= 0 || !queue) return;
    // The points show once: a level lost since would otherwise show them again.
    const int points = race->TakeCachePoint();
    // The amount is captured by value, since the race has already handed it over when the action
    // runs.
    queue->InitBubbleActions(Bind([this, points] { return CoCollect(points); }));
}

Routine BubbleRushHour::CoCollect(int quantity) {
    // If the race is gone by now, the points are skipped but the hop still plays.
    if (const WrapperRushHour* race = TheRace()) co_await collect_->CoCollect(quantity, false, *race);
    if (!skeleton_) co_return;
    co_await skeleton_->Play("idle2", {.loop = false});
    // The looping clip is not awaited: it has no end to wait for.
    skeleton_->Play("idle", {.loop = true});
}

void BubbleRushHour::OnEnabled() {
    Messenger::Subscribe<WrapperRushHour::EndRaceEvent>(Bind(&BubbleRushHour::OnEndRace));
    Messenger::Subscribe<WrapperRushHour::JoinRaceEvent>(Bind(&BubbleRushHour::OnJoinRace));
    Messenger::Subscribe<WrapperRushHour>(Bind(&BubbleRushHour::OnRace));
    Refresh();
}

void BubbleRushHour::OnDisabled() {
    Messenger::UnSubscribe<WrapperRushHour::EndRaceEvent>(Bind(&BubbleRushHour::OnEndRace));
    Messenger::UnSubscribe<WrapperRushHour::JoinRaceEvent>(Bind(&BubbleRushHour::OnJoinRace));
    Messenger::UnSubscribe<WrapperRushHour>(Bind(&BubbleRushHour::OnRace));
    DetachCountdown();
    idle_.Stop();
}

void BubbleRushHour::OnRace(WrapperRushHour* race) {
    // A sync can end the race under the countdown, which then tells no last second.
    if (race && race->GetState() != shownState_) Refresh();
}

void BubbleRushHour::Refresh() {
    const WrapperRushHour* race = TheRace();
    if (!race) {
        GetNode().SetActive(false);
        return;
    }
    // The state is noted before the early returns, so OnRace compares against what is shown even
    // when the bubble is locked.
    shownState_ = race->GetState();
    // Detaching first keeps a running countdown from writing over the fixed captions below. Only
    // the path that reaches the end attaches it again.
    DetachCountdown();
    goActive->SetActive(race->IsUnlock());
    goLock->SetActive(!race->IsUnlock());
    if (!race->IsUnlock()) {
        textTime->SetText("Level " + std::to_string(race->LevelUnlock()));
        return;
    }
    using enum WrapperRushHour::State;
    if (race->GetState() == InPrepare) return textTime->SetText("Join now");
    if (race->GetState() == Claim) return textTime->SetText("Finishing");
    AttachCountdown();
    StartIdle();
}

}  // namespace lanehop
