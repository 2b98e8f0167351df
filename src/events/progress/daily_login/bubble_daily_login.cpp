/*
 * Supplies the home screen's daily login bubble: a prefab with a swaying button, a caption and a
 * red dot, and the widget that opens the popup on a tap. The dot takes its counts from the two
 * NotifyDailyLogin functions, while the widget hides itself when there is no daily login record.
 */
#include "events/progress/daily_login/bubble_daily_login.h"

#include "engine/anim/animator.h"
#include "events/progress/daily_login/popups_daily_login.h"
#include "home/bubbles/bubble_frame.h"
#include "toolkit/kit/kit.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

// Names both the button node and the clip's target, so the two must stay the same.
constexpr const char* kButton = "DailyLogin";

/// A gentle sway, with a hop now and then: the gift wants opening.
std::shared_ptr<const Clip> IdleClip() {
    // The sway ends at 0.8 s and the hop, 14 units up at 0.3 s, lands at 0.6 s; the button then
    // rests until 3.2 s, when the loop restarts.
    return std::make_shared<const Clip>(
        Clip("idle", 3.2f)
            .Looping()
            .RotationZ(kButton, {{0, 0}, {0.2f, 6}, {0.4f, -6}, {0.6f, 4}, {0.8f, 0}, {3.2f, 0}})
            .Offset(kButton,
                    {{0, Vec3(0)}, {0.3f, {0, 14, 0}, Ease::OutQuad}, {0.6f, Vec3(0), Ease::InQuad}, {3.2f, Vec3(0)}}));
}

}  // namespace

Prefab EBubbleDailyLogin::Template() {
    return {"DailyLoginBubble", [](Node& area) -> Node& {
                ui::Node& bubble = BubbleFrame::Add(area, "DailyLoginBubble", {IdleClip()});
                auto& button = BubbleFrame::AddButton(bubble, kButton, Sprite("daily_login/bubble"), kit::Blue);
                BubbleFrame::AddCaption(bubble, "Daily");
                auto& dot = kit::RedDot(button.GetNode());
                bubble.Add<NotifyEvent<WrapperDailyLogin>>(
                    dot.GetNode(),
                    NotifyEvent<WrapperDailyLogin>::Counts{&NotifyDailyLogin::MiniGame, &NotifyDailyLogin::Progress});
                // Added last, because OnCreated searches the children for buttons to bind.
                bubble.Add<EBubbleDailyLogin>();
                return bubble;
            }};
}

void EBubbleDailyLogin::OnCreated() {
    Element::OnCreated();
    _wrapper = GameDataCenter::Get<WrapperDailyLogin>();
    for (auto* button : GetNode().GetAllInChildren<ui::Button>())
        button->OnClick.Add(Bind(&EBubbleDailyLogin::OnClick));
}

void EBubbleDailyLogin::OnEnabled() {
    _wrapper = GameDataCenter::Get<WrapperDailyLogin>();
    // Nothing in this class turns the node on again after this.
    if (!_wrapper) return GetNode().SetActive(false);
    if (auto* animator = GetNode().Get<Animator>()) animator->Play("idle", {.loop = true});
}

void EBubbleDailyLogin::OnClick() {
    SoundManager::Play(SoundKey::TapButton);
    PopupDailyLogin::Show();
}

int NotifyDailyLogin::MiniGame(WrapperDailyLogin& wrapper) {
    // A stored day later than today counts as today.
    return std::max(0, WrapperDailyLogin::Today() - wrapper.Data().lastClaimedMinigameDay);
}

int NotifyDailyLogin::Progress(WrapperDailyLogin& wrapper) { return wrapper.DoCheckRewardProgress(); }

}  // namespace lanehop
