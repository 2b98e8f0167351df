/*
 * Builds the lucky wheel's bubble for the home screen and runs its animations. The bubble hides
 * itself when it is enabled, or told of a change, while no wheel is registered. A recorded win
 * goes to the home screen's action queue as a collect animation, and a tap opens the popup. Earned
 * free spins take a separate path: UpdateFreeLuckyWheel, on the same node, clears the stored count
 * and flies one trail per spin from the Play button to the bubble. Both elements look the wheel up
 * at each use instead of keeping a pointer, since it can leave the registry.
 */
#include "events/progress/lucky_wheel/bubble_lucky_wheel.h"

#include "common_ui/events/notify_event.h"
#include "common_ui/flow/queue_action_show.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/particles.h"
#include "events/progress/lucky_wheel/popup_lucky_wheel.h"
#include "home/bubbles/bubble_frame.h"
#include "home/bubbles/e_bubble_anim_collect.h"
#include "home/screen/home_tab_manager.h"
#include "toolkit/context/messenger.h"
#include "toolkit/kit/kit.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kIdleSeconds = 6;
// Ties the clips to the button: both clips move the node of this name, so AddButton in Template
// must use it too.
constexpr const char* kButton = "LuckyWheel";
/// How far from the Play button each trail sets off, in world units either way.
constexpr float kTrailScatter = 0.25f;

WrapperLuckyWheel* Wheel() { return GameDataCenter::Get<WrapperLuckyWheel>(); }

/// The wheel rocks on its stand.
std::shared_ptr<const Clip> IdleClip() {
    return std::make_shared<const Clip>(
        Clip("idle", 2.f).Looping().RotationZ(kButton, {{0, 0}, {0.5f, 4}, {1.5f, -4}, {2.f, 0}}));
}

/// A hop and a quick turn: the wheel calls for a spin.
std::shared_ptr<const Clip> Idle2Clip() {
    // The hop fills the first half second and the turn the second, so the two do not overlap; both
    // end at rest, so the idle clip can follow without a snap.
    return std::make_shared<const Clip>(
        Clip("idle_2", 1.f)
            .Offset(kButton, {{0, Vec3(0)}, {0.25f, {0, 24, 0}, Ease::OutQuad}, {0.5f, Vec3(0), Ease::InQuad}})
            .RotationZ(kButton, {{0, 0}, {0.5f, 0}, {0.65f, 12}, {0.8f, -8}, {1.f, 0}}));
}

/// A glowing star with sparks behind it.
Prefab TrailTemplate() {
    return {"LuckyWheelTrail", [](Node& parent) -> Node& {
                ui::Node& trail = ui::AddNode(parent, "LuckyWheelTrail").Size(90).OutsideLayout();
                ui::AddParticles(trail, {.sprites = {Sprite("particles/sparkle"), Sprite("particles/star")},
                                         .colors = {kit::kGold, kWhite},
                                         .loop = true,
                                         .rateOverDistance = 0.25f,
                                         .planar = true,
                                         .speed = {10, 60},
                                         .life = {0.3f, 0.6f},
                                         .size = {24, 48},
                                         .sizeOverLife = {1, 0.6f, 0}})
                    .PlayWhenShown();
                ui::AddImage(trail, "lucky_wheel/trail").Size(90);
                return trail;
            }};
}

}  // namespace

Prefab EBubbleLuckyWheel::Template() {
    return {"LuckyWheelBubble", [](Node& area) -> Node& {
                ui::Node& bubble = BubbleFrame::Add(area, "LuckyWheelBubble", {IdleClip(), Idle2Clip()});
                BubbleFrame::AddButton(bubble, kButton, Sprite("lucky_wheel/wheel"), kit::Blue);
                BubbleFrame::AddCaption(bubble, "Spin");
                kit::AmountView& dot = kit::RedDot(bubble);
                dot.Anchor(ui::TopRight).At(-18, -18);
                bubble.Add<NotifyEvent<WrapperLuckyWheel>>(
                    dot.GetNode(),
                    NotifyEvent<WrapperLuckyWheel>::Counts{[](WrapperLuckyWheel& wheel) { return wheel.SpinsLeft(); }});
                bubble.Add<EBubbleAnimCollect>(Icon::Star, Vec2(100));
                bubble.Add<UpdateFreeLuckyWheel>();
                bubble.Add<EBubbleLuckyWheel>();
                return bubble;
            }};
}

void EBubbleLuckyWheel::OnCreated() {
    Element::OnCreated();
    skeleton_ = GetNode().Get<Animator>();
    animCollect_ = GetNode().Get<EBubbleAnimCollect>();
    for (auto* button : GetNode().GetAllInChildren<ui::Button>())
        button->OnClick.Add(Bind(&EBubbleLuckyWheel::OnClick));
    Messenger::Subscribe<WrapperLuckyWheel>(Bind(&EBubbleLuckyWheel::OnWheelChanged));
}

void EBubbleLuckyWheel::OnWheelChanged() {
    // A wheel gone from the registry (a sync below its level) takes its bubble with it.
    if (!Wheel()) GetNode().SetActive(false);
}

// The collect is queued, not started here, so that it takes its turn among the home screen's
// actions. Without a wheel, a win to show or a queue, nothing happens and the win stays recorded.
void EBubbleLuckyWheel::OnStarted() {
    WrapperLuckyWheel* wheel = Wheel();
    auto* queue = QueueActionShow::TryInstance();
    if (!wheel || wheel->CacheWin <= 0 || !queue) return;
    queue->InitBubbleActions(Bind([this] { return CoCollect(); }));
}

void EBubbleLuckyWheel::OnEnabled() {
    if (!Wheel()) {
        GetNode().SetActive(false);
        return;
    }
    idle_.Stop();
    if (skeleton_) idle_ = StartRoutine(IdleCycle(*skeleton_, "idle_2", "idle", kIdleSeconds));
}

void EBubbleLuckyWheel::OnDisabled() { idle_.Stop(); }

Routine EBubbleLuckyWheel::CoCollect() {
    // Looked up again, because the wheel may have left the registry while this waited in the
    // queue.
    WrapperLuckyWheel* wheel = Wheel();
    if (!wheel) co_return;
    // The win shows once.
    wheel->TakeCacheWin();
    co_await animCollect_->CoCollect(1, false, *wheel);
}

void EBubbleLuckyWheel::OnClick() {
    SoundManager::Play(SoundKey::TapButton);
    if (Wheel()) PopupLuckyWheel::Show();
}

// ---- The trail ----

void UpdateFreeLuckyWheel::OnEnabled() {
    if (!Wheel() || WrapperLuckyWheel::GetFreeSpinByWinStreak() <= 0) return;
    StartRoutine(CoClaimWinStreak(0, {}, true));
}

// Plays the caller's streak and leaves the stored count alone. onComplete runs as each trail
// lands, not once at the end, so a streak of 0 never calls it.
void UpdateFreeLuckyWheel::DoClaimWinStreak(int streak, Action onComplete) {
    StartRoutine(CoClaimWinStreak(streak, std::move(onComplete), false));
}

Routine UpdateFreeLuckyWheel::CoClaimWinStreak(int streak, Action onComplete, bool stored) {
    // The home page settles its layout in the first frame.
    co_await WaitFrames(1);
    HomeTabManager* tabs = HomeTabManager::TryInstance();
    if (!tabs || !tabs->Home || !tabs->Home->BPlay) co_return;
    // The stored count is spent only once its trails can fly; without a Play button it waits for the next showing.
    if (stored) {
        // A frame has passed since OnEnabled checked, so the wheel is checked again before the
        // count is cleared.
        if (!Wheel()) co_return;
        streak = WrapperLuckyWheel::GetFreeSpinByWinStreak();
        WrapperLuckyWheel::SetFreeSpinByWinStreak(0);
    }
    Node& target = GetNode();
    for (int i = 0; i < streak; ++i) {
        Node& trail = TrailTemplate().Instantiate(target);
        const Vec3 scatter{CosmeticRandom().Range(-kTrailScatter, kTrailScatter),
                           CosmeticRandom().Range(-kTrailScatter, kTrailScatter), 0};
        trail.SetPosition(tabs->Home->BPlay->Position() + scatter);
        // Read back in the bubble's space, because the path runs in local coordinates while the
        // Play button's place was given in world ones.
        const Vec3 start = trail.LocalPosition();
        // Local to the bubble, so it ends at 0; the path bends through mid height near the bubble's column.
        const Vec3 middle{start.x * 0.15f, start.y / 2, 0};
        trail.SetActive(true);
        Tween::LocalPath(trail, {start, middle, Vec3(0)}, kTrailSeconds, PathType::CatmullRom)
            .Ease(Ease::Linear)
            .OnComplete(Bind([trail = Handle<Node>(trail), target = Handle<Node>(target), onComplete] {
                if (onComplete) onComplete();
                if (trail) trail->SetActive(false);
                // Trails land about 0.05 s apart while a punch lasts 0.3 s, so the running punch
                // is finished before the next begins; otherwise each could start from a swollen
                // scale.
                if (target) Tween::CompleteAll(*target);
                if (target) Tween::PunchScale(*target, Vec3(0.15f), 0.3f);
            }));
        co_await WaitSeconds(kBetweenSeconds);
    }
    // Waits out the last flight: three trails leave at about 0, 0.05 and 0.1 s, the loop ends at
    // 0.15 s and the routine at 0.65 s, after the last one lands at 0.6 s.
    co_await WaitSeconds(kTrailSeconds);
}

}  // namespace lanehop
