/*
 * Shows the bus race as a bubble with a locked face and an active one, carrying the player's rank,
 * the time left and a title that can turn to "Claim". Template builds the nodes and OnCreated
 * finds them again by path, so the names in both must agree. Refresh redraws the bubble from the
 * race's state when it is enabled. A newly completed round is played by CoCollect through the
 * action queue, and the remembered round moves on only after that animation.
 */
#include "events/bus_race/bubble_bus_race.h"

#include "common_ui/flow/queue_action_show.h"
#include "engine/tween/tween.h"
#include "home/bubbles/bubble_frame.h"
#include "home/bubbles/e_bubble_anim_collect.h"
#include "toolkit/kit/kit.h"
#include "toolkit/time/time_extension.h"

namespace lanehop {
namespace {

constexpr int kAlmostRound = 7;
constexpr const char* kButton = "BusRace";

/// The bus rolls to and fro.
std::shared_ptr<const Clip> IdleClip() {
    // The last key equals the first, so the loop closes without a jump.
    return std::make_shared<const Clip>(
        Clip("idle", 1.6f).Looping().Offset(kButton, {{0, Vec3(0)}, {0.8f, {6, 0, 0}}, {1.6f, Vec3(0)}}));
}

/// Two honks: the bus hops and squashes, then hops again a little lower, and rests.
std::shared_ptr<const Clip> Idle2Clip() {
    // Both tracks end at rest, offset 0 and scale 1, which is where the idle clip takes over in
    // CoCollect.
    return std::make_shared<const Clip>(Clip("idle2", kRaceIdle2Seconds)
                                            .Offset(kButton, {{0, Vec3(0)},
                                                              {0.25f, {0, 24, 0}, Ease::OutQuad},
                                                              {0.5f, Vec3(0), Ease::InQuad},
                                                              {1.2f, Vec3(0)},
                                                              {1.4f, {0, 14, 0}, Ease::OutQuad},
                                                              {1.6f, Vec3(0), Ease::InQuad}})
                                            .Stretch(kButton, {{0, Vec3(1)},
                                                               {0.2f, {0.92f, 1.08f, 1}},
                                                               {0.5f, {1.1f, 0.9f, 1}},
                                                               {1.f, Vec3(1)},
                                                               {1.6f, {1.06f, 0.94f, 1}},
                                                               {2.f, Vec3(1)}}));
}

}  // namespace

Prefab BubbleBusRace::Template() {
    return {"BusRaceBubble", [](Node& area) -> Node& {
                ui::Node& bubble = BubbleFrame::Add(area, "BusRaceBubble", {IdleClip(), Idle2Clip()});
                ui::Node& active = ui::AddNode(bubble, "Active").Stretch();
                // The clips find the node they move by this name, hence the shared constant.
                BubbleFrame::AddButton(active, kButton, Sprite("bus_race/emblem"), kit::Orange);
                // The title plate; "Claim" turns it green.
                // Wholly inside the bubble, so that it keeps clear of the caption of the bubble above.
                ui::Node& title = ui::AddNode(active, "Title").Size(150, 50).Anchor(ui::Top).At(0, -26);
                ui::AddImage(title, "kit/pill").Tint(Rgb(0x2F7FE5)).Stretch();
                kit::Label(title, "Bus Race", 30).Size(140, 44);
                kit::Label(active, "", 34).Named("Rank").Size(70, 50).Anchor(ui::Top).At(58, -150);
                ui::Node& tip = kit::Tooltip(active, {260, 90}).Anchor(ui::Top).At(0, 30).GetNode();
                kit::Caption(tip, "Almost there!", 32).Size(240, 70);
                tip.Named("Almost");
                // Scaled to nothing until CoCollect grows it.
                tip.SetLocalScale(0.f);
                BubbleFrame::AddLock(bubble, "BusRaceLocked", Sprite("bus_race/emblem"));
                BubbleFrame::AddCaption(bubble, "");
                bubble.Add<EBubbleAnimCollect>(Sprite("bus_race/point"), Vec2(110));
                bubble.Add<BubbleBusRace>();
                return bubble;
            }};
}

void BubbleBusRace::OnCreated() {
    Element::OnCreated();
    goActive = GetNode().Find("Active");
    goLock = GetNode().Find("Lock");
    boxTitle = GetNode().Find("Active/Title");
    goToolTipAlmost = GetNode().Find("Active/Almost");
    textTime = GetNode().Find("Caption")->Get<ui::Text>();
    textRank = GetNode().Find("Active/Rank")->Get<ui::Text>();
    skeleton_ = GetNode().Get<Animator>();
    collect_ = GetNode().Get<EBubbleAnimCollect>();
    for (auto* button : GetNode().GetAllInChildren<ui::Button>())
        button->OnClick.Add(Bind(&BubbleBusRace::OnClickShow));
}

void BubbleBusRace::OnStarted() {
    const WrapperBusRace* race = TheRace();
    auto* queue = QueueActionShow::TryInstance();
    // Queues only when the record is ahead of the round last shown: 3 remembered and 4 in the
    // record plays a collection, 4 and 4 does not.
    if (!race || !race->data || !queue || BusRaceRemembered::PreviousRound() >= race->data->round) return;
    queue->InitBubbleActions(Bind([this] { return CoCollect(); }));
}

Routine BubbleBusRace::CoCollect() {
    // Looked up again because the queue runs this later than OnStarted checked it.
    const WrapperBusRace* race = TheRace();
    if (!race || !race->data) co_return;
    co_await collect_->CoCollect(1, false, *race);
    co_await WaitSeconds(0.55f);
    if (skeleton_) {
        // The honks play once and are waited for. The idle loop after them is not, so the routine
        // goes on while the bus rolls.
        co_await skeleton_->Play("idle2", {.loop = false});
        skeleton_->Play("idle", {.loop = true});
    }
    // The animations took time and the race may have changed meanwhile, so the earlier pointer is
    // not used past them.
    race = TheRace();
    if (!race || !race->data) co_return;
    // Must come before CheckTitle, which reads the remembered round: after the tenth win it would
    // otherwise still see 9 and leave the title as it was.
    BusRaceRemembered::PreviousRound() = race->data->round;
    CheckTitle();
    // Only the exact round counts, so the tip appears after the seventh and not again after the
    // eighth.
    if (race->data->round == kAlmostRound && !race->IsLoseRace()) {
        co_await Tween::Scale(*goToolTipAlmost, 1.f, 0.3f).Ease(Ease::OutBack);
        co_await WaitSeconds(2.f);
        co_await Tween::Scale(*goToolTipAlmost, 0.f, 0.3f).Ease(Ease::InBack);
    }
}

void BubbleBusRace::OnEnabled() {
    Messenger::Subscribe<WrapperBusRace::JoinRaceEvent>(Bind(&BubbleBusRace::OnJoinRace));
    Messenger::Subscribe<UserBusRace>(Bind(&BubbleBusRace::OnRacer));
    Messenger::Subscribe<WrapperBusRace::EndRaceEvent>(Bind(&BubbleBusRace::OnEndRace));
    // Messages sent while the bubble was disabled did not reach it, so it catches up from the
    // record here.
    Refresh();
}

void BubbleBusRace::OnDisabled() {
    Messenger::UnSubscribe<WrapperBusRace::JoinRaceEvent>(Bind(&BubbleBusRace::OnJoinRace));
    Messenger::UnSubscribe<UserBusRace>(Bind(&BubbleBusRace::OnRacer));
    Messenger::UnSubscribe<WrapperBusRace::EndRaceEvent>(Bind(&BubbleBusRace::OnEndRace));
    DetachCountdown();
    idle_.Stop();
}

void BubbleBusRace::Refresh() {
    const WrapperBusRace* race = TheRace();
    if (!race) {
        GetNode().SetActive(false);
        return;
    }
    // Comes before the branches so that a countdown attached earlier does not run on under the
    // locked face, whose caption names the unlock level.
    DetachCountdown();
    goActive->SetActive(race->IsUnlock());
    goLock->SetActive(!race->IsUnlock());
    if (!race->IsUnlock()) {
        textRank->SetText("");
        textTime->SetText("Level " + std::to_string(race->LevelUnlock()));
        return;
    }
    SetRank();
    // Attached before CheckTitle, which may detach it again and write "Claim" in the caption. In
    // the other order the countdown would be running beside a claim.
    AttachCountdown();
    CheckTitle();
    StartIdle();
}

void BubbleBusRace::SetRank() {
    const WrapperBusRace* race = TheRace();
    using enum WrapperBusRace::State;
    // Outside these two states the rank is blank.
    const bool racing = race && (race->GetState() == InShowRewardStartRace || race->GetState() == InRace);
    textRank->SetText(racing ? std::to_string(race->RankMe()) : std::string());
}

void BubbleBusRace::CheckTitle() {
    const WrapperBusRace* race = TheRace();
    // Tests the remembered round, not the record's, so "Claim" waits until the tenth round's
    // collection has played. The rank must also be on the podium, its last place included.
    if (!race || BusRaceRemembered::PreviousRound() <= 9 || race->RankMe() > WrapperBusRace::kPodium) return;
    boxTitle->GetInChildren<ui::Image>()->Tint(Rgb(0x44B86A));
    boxTitle->GetInChildren<ui::Text>()->SetText("Claim");
    DetachCountdown();
    textTime->SetText("Claim");
}

// Takes back what CheckTitle changed, in the colour and words that Template gave the title, and
// starts the countdown again.
void BubbleBusRace::OnEndRace(const WrapperBusRace::EndRaceEvent&) {
    boxTitle->GetInChildren<ui::Image>()->Tint(Rgb(0x2F7FE5));
    boxTitle->GetInChildren<ui::Text>()->SetText("Bus Race");
    textRank->SetText("");
    AttachCountdown();
}

}  // namespace lanehop
