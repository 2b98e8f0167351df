/*
 * Builds the home bubble and keeps it in step with the climb while it is enabled. The template
 * lays out the button, gauge, clock and caption by name, and OnCreated finds them again by those
 * names. Enabling subscribes to the event's messages, joins its countdown, fills the gauge and
 * starts the bell; disabling undoes the subscriptions, the countdown and the bell. The bubble
 * hides itself when there is no event, when the countdown cannot be joined or runs out, and when
 * the event's end is announced.
 */
#include "events/progress/last_jump/bubble_last_jump.h"

#include "common_ui/widgets/countdown.h"
#include "engine/tween/tween.h"
#include "events/progress/last_jump/popup_last_jump.h"
#include "events/progress/last_jump/popups_last_jump.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"

namespace lanehop {
namespace {

constexpr Vec2 kBubbleSize{180, 236};
constexpr float kButtonSize = 168;
// Names the button and is also the target of both clips, so the two must stay the same.
constexpr const char* kButton = "LastJump";

/// The bell sways.
std::shared_ptr<const Clip> IdleClip() {
    // Starts and ends at angle 0, so the loop has no jump.
    return std::make_shared<const Clip>(
        Clip("idle", 1.8f).Looping().RotationZ(kButton, {{0, 0}, {0.45f, 2.5f}, {1.35f, -2.5f}, {1.8f, 0}}));
}

/// The bell rings: a quick shake and a hop.
std::shared_ptr<const Clip> Idle2Clip() {
    // The movement is over at 0.6 s; the remaining 0.4 s of the clip is rest before the sway
    // resumes.
    return std::make_shared<const Clip>(
        Clip("idle2", 1.f)
            .RotationZ(kButton, {{0, 0}, {0.1f, 10}, {0.2f, -10}, {0.3f, 8}, {0.4f, -8}, {0.5f, 4}, {0.6f, 0}})
            .Offset(kButton, {{0, Vec3(0)}, {0.3f, {0, 18, 0}, Ease::OutQuad}, {0.6f, Vec3(0), Ease::InQuad}}));
}

// May be null, so callers look it up afresh and check it each time.
WrapperLastJump* Event() { return GameDataCenter::Get<WrapperLastJump>(); }

}  // namespace

Prefab BubbleLastJump::Template() {
    return {"LastJumpBubble", [](Node& area) -> Node& {
                ui::Node& bubble = ui::AddNode(area, "LastJumpBubble").Size(kBubbleSize);
                kit::SquareButton(bubble, kButton, Sprite("last_jump/emblem"), kit::Blue, {})
                    .Size(kButtonSize)
                    .Anchor(ui::Top)
                    .At(0, -kButtonSize / 2);
                kit::ProgressBar(bubble, kit::Green).Named("Mana").Size(150, 26).Anchor(ui::Bottom).At(0, 70);
                ui::AddWidget<UIClockWise>(bubble, "Clock").Scaled(0.6f).Anchor(ui::Top).At(70, -28);
                kit::Label(bubble, "", 36).Named("Caption").Size(kBubbleSize.x + 10, 52).Anchor(ui::Bottom).At(0, 28);
                Animator& animator = bubble.Add<Animator>();
                animator.Add(IdleClip());
                animator.Add(Idle2Clip());
                // Added last, because OnCreated looks up the children and the animator built
                // above.
                bubble.Add<BubbleLastJump>();
                return bubble;
            }};
}

// Linear in the level: level 3 gives 0.179 + 3/7 × 0.642, about 0.454.
float BubbleLastJump::ManaOf(int level) { return 0.179f + static_cast<float>(level) / 7.f * 0.642f; }

void BubbleLastJump::OnCreated() {
    Element::OnCreated();
    textTime = GetNode().Find("Caption")->Get<ui::Text>();
    mana = GetNode().Find("Mana")->Get<kit::ProgressView>();
    bell_ = GetNode().Get<Animator>();
    uiClockWise = GetNode().GetInChildren<UIClockWise>();
    for (auto* button : GetNode().GetAllInChildren<ui::Button>())
        button->OnClick.Add(Bind(&BubbleLastJump::OnClickShowPopup));
}

void BubbleLastJump::OnEnabled() {
    Messenger::Subscribe<WrapperLastJump::EndLastJump>(Bind(&BubbleLastJump::CallBackEndLastJump));
    Messenger::Subscribe<WrapperLastJump>(Bind(&BubbleLastJump::OnEvent));
    if (!Event()) {
        GetNode().SetActive(false);
        return;
    }
    if (!timer_.Join(WrapperLastJump::Key(), Bind(&BubbleLastJump::DoCountTimer))) {
        GetNode().SetActive(false);
        return;
    }
    SetMana();
    AnimAppear();
}

void BubbleLastJump::OnDisabled() {
    Messenger::UnSubscribe<WrapperLastJump::EndLastJump>(Bind(&BubbleLastJump::CallBackEndLastJump));
    Messenger::UnSubscribe<WrapperLastJump>(Bind(&BubbleLastJump::OnEvent));
    timer_.Leave();
    idle_.Stop();
}

void BubbleLastJump::SetMana() {
    const WrapperLastJump* event = Event();
    if (!event) return;
    const float to = ManaOf(event->Level());
    // Runs from the fill now shown, so a change halfway through continues from there. The handle
    // guards against the gauge being gone before the second is up.
    Tween::Value(GetNode(), mana->Value(), to, 1.f, [gauge = Handle<kit::ProgressView>(*mana)](float value) {
        if (gauge) gauge->SetValue(value);
    }).Ease(Ease::InBack);
}

void BubbleLastJump::AnimAppear() {
    idle_.Stop();
    if (bell_) idle_ = StartRoutine(RingBell(*bell_));
}

Routine BubbleLastJump::RingBell(Animator& bell) {
    // Sways for a while, then rings once, and again.
    for (;;) {
        bell.Play("idle", {.loop = true});
        // The looping sway never finishes, so the wait is by time; the ring below plays once and
        // is awaited itself, making a round of about 9 s.
        co_await WaitSeconds(kSwaySeconds);
        co_await bell.Play("idle2", {.loop = false});
    }
}

void BubbleLastJump::DoCountTimer(std::int64_t time) {
    if (time <= 0) {
        GetNode().SetActive(false);
        return;
    }
    textTime->SetText(TimeExtension::ToTime(time));
    if (uiClockWise) uiClockWise->DoAnim();
}

void BubbleLastJump::OnClickShowPopup() {
    SoundManager::Play(SoundKey::TapButton);
    WrapperLastJump* event = Event();
    if (!event) return;
    if (!event->ShowsTower()) return PopupPrepareLastJump::Show();
    // Opened as From::Bubble, the tower only shows where the climb stands; prizes and losses are
    // settled when it opens as From::WinLose.
    PopupLastJump::Get().SetStatus(PopupLastJump::From::Bubble).ShowPopup();
}

}  // namespace lanehop
