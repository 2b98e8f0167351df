/*
 * Plays the announcements of boosters over the board and opens locked lots as their badges land.
 * Each routine adds an announcement of its own, so several can run at once; a count of them keeps
 * the notifier active until the last is dismissed. They share a single dimming image, and a second
 * count, of badges in flight, is what StateNotify answers from.
 */
#include "level_ui/notifiers/notifier_in_game_booster.h"

#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/particles.h"
#include "toolkit/kit/kit.h"
#include "toolkit/kit/sparks.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kDim = 0.6f;
constexpr float kAnnouncementY = 330;

}  // namespace

void NotifierInGameBooster::OnCreated() {
    Element::OnCreated();
    imageFade_ = &ui::AddImage(GetNode(), Rgb(0x0A1030, 0));
    ui::Bleed(imageFade_->GetNode());
}

// Raises the count, so each announcement must be passed to Dismiss exactly once, or the notifier
// would hide too early or not at all.
Animator& NotifierInGameBooster::AddAnnouncement(Sprite picture, std::string name) {
    ++announcements_;
    GetNode().SetActive(true);
    ui::Node& node = ui::AddNode(GetNode(), name);
    ui::Node& body = ui::AddNode(node, "Body");
    kit::Halo(body, 800);
    kit::Picture(body, picture, 320).Named("Icon");
    kit::Label(body, std::move(name), 80).At(0, -230);
    // The clip finds its targets by the node names given above. It scales Body and not the outer
    // node, which leaves the outer one free for the routines to move and scale.
    return node.Add<Animator>().Add(
        Clip("idle", 1.6f)
            .RotationZ("Body/Icon", {{0, 0}, {0.2f, 14}, {0.45f, -14}, {0.7f, 14}, {0.95f, -14}, {1.2f, 0}})
            .Scale("Body", {{0, 1}, {0.2f, 1.12f}, {1.35f, 1}, {1.6f, 0, Ease::InBack}}));
}

void NotifierInGameBooster::Dismiss(Node& announcement) {
    announcement.Destroy();
    if (--announcements_ == 0) GetNode().SetActive(false);
}

Routine NotifierInGameBooster::DoBonusSlot(Behavior_ParkingLot& lot) {
    // Raised before the first wait, so StateNotify reports DoingSlot from the start of the
    // routine.
    ++badgesInFlight_;
    Animator& animator = AddAnnouncement(Icon::Slot, "Extra Lot");
    Node& badge = animator.GetNode();
    // Starts above the top edge: on a canvas 1920 high that is 960 + 480 = 1440 from the centre.
    badge.SetLocalPosition({0, ui::CanvasSize().y / 2 + 480, 0});
    co_await WaitSeconds(0.3f);

    Tween::Fade(imageFade_, kDim, 0.1f);
    co_await Tween::LocalMoveY(badge, 100, 0.3f).Ease(Ease::OutBack);
    animator.Play("idle");
    co_await WaitSeconds(0.3f);
    ui::AddParticles(badge, kit::StarBurst(20, 320)).Play();
    co_await WaitSeconds(0.2f);

    Tween::Fade(imageFade_, 0, 0.6f);
    Tween::Scale(badge, 0.3f, 0.6f).Ease(Ease::InBack);
    // From the start of the clip to the landing 0.3 + 0.2 + 0.6 = 1.1 seconds pass, so the badge
    // is gone before the clip's own shrinking begins at 1.35.
    co_await Tween::Move(badge, ui::BoardToCanvas(lot.GetNode().Position()), 0.6f).Ease(Ease::InBack);
    lot.OnEnableParkingFromAds();
    --badgesInFlight_;
    Dismiss(badge);
    co_await WaitSeconds(0.3f);
}

Routine NotifierInGameBooster::DoBonusTripleSlot() {
    // Loops over a copy of the list, so a lot that leaves the original cannot upset the loop. The
    // flights run side by side as routines of their lots.
    for (const auto lots = GameManager::Get<Manager_Level>()->AdsParkingLots; Behavior_ParkingLot * lot : lots)
        lot->StartRoutine(DoBonusSlot(*lot));
    co_return;
}

Routine NotifierInGameBooster::DoShuffle() {
    Animator& animator = AddAnnouncement(Icon::Shuffle, "Shuffle");
    Node& panel = animator.GetNode();
    imageFade_->SetAlpha(kDim);
    co_await Tween::LocalMoveY(panel, kAnnouncementY, 0.7f).From(-700.f).Ease(Ease::OutBack);
    // The routine does not wait for the clip, so a caller gets control back while the panel is
    // still to be seen; the clip's end removes it.
    animator.Play("idle").OnComplete(Bind([this, &panel] { Dismiss(panel); }));
    SoundManager::Play(SoundKey::BoosterShuffle);
    Tween::Fade(imageFade_, 0, 1);
}

Routine NotifierInGameBooster::DoSort() {
    Animator& animator = AddAnnouncement(Icon::Sort, "Sort");
    Node& panel = animator.GetNode();
    panel.SetLocalPosition({0, kAnnouncementY, 0});
    imageFade_->SetAlpha(kDim);
    animator.Play("idle").OnComplete(Bind([this, &panel] { Dismiss(panel); }));
    // Holds the caller for 1.5 of the clip's 1.6 seconds, so the announcement is all but over when
    // the routine ends.
    co_await WaitSeconds(1.5f);
    Tween::Fade(imageFade_, 0, 1);
}

}  // namespace lanehop
