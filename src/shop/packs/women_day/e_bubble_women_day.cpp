/*
 * Runs the two pack bubbles through one shared life: once enabled, a bubble listens for its pack's
 * end, checks the sale and starts its idle routine, and once disabled it stops listening. A tap
 * looks the pack up in GameDataCenter and passes it to the popup with the bubble's number. The
 * clips built here and the idle routines depend on each other through clip names and shared
 * durations.
 */
#include "shop/packs/women_day/e_bubble_women_day.h"

#include "shop/packs/women_day/popup_women_day.h"
#include "shop/packs/women_day/women_day.h"
#include "toolkit/context/messenger.h"
#include "toolkit/kit/kit.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kIdleSeconds = 8, kIdle2Seconds = 2, kBonusAppearSeconds = 2.367f;

std::shared_ptr<const Clip> SwayClip(const char* button) {
    return std::make_shared<const Clip>(
        Clip("idle", 2.4f).Looping().RotationZ(button, {{0, 0}, {0.6f, 5}, {1.8f, -5}, {2.4f, 0}}));
}

// The keys are fractions of `seconds`, so one shape serves both lengths: at 2 s the button is 18
// up at 0.6 s, down again at 1.2 s, and back to its own proportions at 2 s.
std::shared_ptr<const Clip> BloomClip(const char* name, const char* button, float seconds) {
    return std::make_shared<const Clip>(Clip(name, seconds)
                                            .Stretch(button, {{0, Vec3(1)},
                                                              {seconds * 0.2f, {1.14f, 0.9f, 1}},
                                                              {seconds * 0.4f, {0.92f, 1.1f, 1}},
                                                              {seconds * 0.6f, {1.04f, 0.97f, 1}},
                                                              {seconds, Vec3(1)}})
                                            .Offset(button, {{0, Vec3(0)},
                                                             {seconds * 0.3f, {0, 18, 0}, Ease::OutQuad},
                                                             {seconds * 0.6f, Vec3(0), Ease::InQuad}}));
}

}  // namespace

template <class W, int kIndex>
void WomenDayBubble<W, kIndex>::OnEnabled() {
    // Comes before the sale check, so the subscription exists on both paths and OnDisabled can
    // drop it without asking which was taken.
    Messenger::Subscribe<typename W::EndMessage>(Bind(&WomenDayBubble::OnEndEvent));
    if (!ShowWhileOnSale(GameDataCenter::Get<W>(), W::Key())) return;
    // OnDisabled does not touch `idle_`, so a cycle left from an earlier showing is stopped here;
    // two at once would both drive the same skeleton.
    idle_.Stop();
    idle_ = StartRoutine(LoopIdle());
}

template <class W, int kIndex>
void WomenDayBubble<W, kIndex>::OnDisabled() {
    DetachCountdown();
    Messenger::UnSubscribe<typename W::EndMessage>(Bind(&WomenDayBubble::OnEndEvent));
}

template <class W, int kIndex>
void WomenDayBubble<W, kIndex>::OnEndEvent() {
    GetNode().SetActive(false);
}

template <class W, int kIndex>
void WomenDayBubble<W, kIndex>::OnClick() {
    SoundManager::Play(SoundKey::TapButton);
    const W* pack = GameDataCenter::Get<W>();
    if (!pack) return;
    PopupWomenDay::Get().SetData(pack->GetPack(), kIndex).SetOnBack({}).ShowPopup();
}

// The template's methods are defined in this source file, so both forms in use are instantiated
// here for other files to link against.
template class WomenDayBubble<WrapperWomenDay, 1>;
template class WomenDayBubble<WrapperWomenDayBonus, 2>;

Prefab EBubbleWomenDay::Template() {
    return {"EBubbleWomenDay", [](Node& area) -> Node& {
                return PackBubble::Build<EBubbleWomenDay>(
                    area, {"WomenDay",
                           Sprite("packs/women_day"),
                           kit::Purple,
                           "",
                           {SwayClip("WomenDay"), BloomClip("idle2", "WomenDay", kIdle2Seconds)}});
            }};
}

Routine EBubbleWomenDay::LoopIdle() {
    if (!skeletonGraphic_) co_return;
    skeletonGraphic_->Play("idle", {.loop = true});
    co_await WaitSeconds(kIdleSeconds);
    // The wait above and the loop's first wait add up: "idle2" first plays after 8 + 8 = 16 s,
    // then every 2 + 8 = 10 s.
    while (true) {
        skeletonGraphic_->Play("idle", {.loop = true});
        co_await WaitSeconds(kIdleSeconds);
        skeletonGraphic_->Play("idle2", {.loop = false});
        co_await WaitSeconds(kIdle2Seconds);
    }
}

void EBubbleWomenDay::OnEndEvent() {
    WomenDayBubble::OnEndEvent();
    // When the popup sends this message the bought pack is still registered, so the group stays
    // for now; PopupWomenDay::OnClaimed asks again after removing the pack.
    WrapperGroupWomenPack::RemoveIfAllGone();
}

Prefab EBubbleWomenDayBonus::Template() {
    return {"EBubbleWomenDayBonus", [](Node& area) -> Node& {
                return PackBubble::Build<EBubbleWomenDayBonus>(
                    area, {"WomenDayBonus",
                           Sprite("packs/women_day_bonus"),
                           kit::Red,
                           "",
                           {SwayClip("WomenDayBonus"), BloomClip("Appear", "WomenDayBonus", kBonusAppearSeconds)}});
            }};
}

Routine EBubbleWomenDayBonus::LoopIdle() {
    if (!skeletonGraphic_) co_return;
    while (true) {
        skeletonGraphic_->Play("idle", {.loop = true});
        co_await WaitSeconds(kIdleSeconds);
        skeletonGraphic_->Play("Appear", {.loop = false});
        co_await WaitSeconds(kBonusAppearSeconds);
    }
}

}  // namespace lanehop
