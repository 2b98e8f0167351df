/*
 * Draws the pinata party on the home screen as a bubble with a gauge, shows it in full as a popup
 * with a row of chests, and plays the opening of a claimed chest. The real level and candies live
 * in WrapperPinataParty; bubble and popup first draw the last shown state, PreviousLevel and
 * PreviousPoint, and then animate up to the record. A claim takes the rewards from the record
 * first and hands them to one of two chest widgets, which only show them. The record may be
 * absent, so it is looked up through Party() and checked for null before use.
 */
#include "events/progress/pinata_party/popup_pinata_party.h"

#include <algorithm>

#include "common_ui/events/notify_event.h"
#include "common_ui/feature_hooks.h"
#include "common_ui/flow/queue_action_show.h"
#include "common_ui/rewards/chest_view.h"
#include "common_ui/rewards/ui_tool_tip.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "engine/ui/particles.h"
#include "home/bubbles/bubble_frame.h"
#include "home/bubbles/e_bubble_anim_collect.h"
#include "level_ui/play/popup_play.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/kit/sparks.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"

namespace lanehop {
namespace {

// Width of the overall bar. The chests' places are worked out from the same number, so they stay
// on the bar if it changes.
constexpr float kRowWidth = 720;
/// How far above the frame's middle the big chest's rewards are laid out.
constexpr float kRewardsRise = 260;

WrapperPinataParty* Party() { return GameDataCenter::Get<WrapperPinataParty>(); }

// The hook may be unset, and that counts as no double time.
bool IsDoubleTime() {
    const auto& isDouble = FeatureHooks::Instance().isDoubleTime;
    return isDouble && isDouble();
}

/// The pinata of that count broken so far: the golden one is the last.
Sprite PinataSprite(int shownLevel, int count) {
    // With a count of 5, levels 0 to 3 give the plain pinata and 4 the golden one. Level 5, with
    // all of them broken, stays golden too.
    return Sprite(shownLevel < count - 1 ? "pinata_party/pinata" : "pinata_party/pinata_gold");
}

/// The burst of a chest breaking open: a small one for the small chests; for the two big ones, stars, then stars
/// and candy-coloured confetti.
const Prefab kEffectOpenSmall("PinataChestBurst",
                              [](Node& parent) -> Node& { return ui::AddParticles(parent, kit::StarBurst(22, 120)); });
// Indexed by UIChestPinataBigOpen::indexFx, so the order matters: 0 is the fourth chest, 1 the
// fifth.
const Prefab kEffectOpenBig[] = {
    {"PinataBigChestBurst", [](Node& parent) -> Node& { return ui::AddParticles(parent, kit::StarBurst(36, 190)); }},
    {"PinataBigChestConfetti",
     [](Node& parent) -> Node& {
         ParticleEffect effect = kit::StarBurst(54, 240);
         // The dot joins the sprites the star burst already has, while the colours on the next
         // line replace its own.
         effect.sprites.push_back(Sprite("particles/dot"));
         effect.colors = {kit::kGold, kWhite, Rgb(0xFF5FAE), Rgb(0x52D6FF), Rgb(0x7BE35A)};
         return ui::AddParticles(parent, std::move(effect));
     }},
};

// Without a UICollectEffect instance nothing plays; callers need no check of their own.
void PlayEffect(const Prefab& effect, Node& on, Vec3 at = Vec3(0), float scale = 1) {
    if (auto* effects = UICollectEffect::TryInstance()) effects->GetEffectAndPlay(effect, &on, at, scale);
}

// Gives 0 when nothing is needed, which avoids a division by zero. 12 of 30 gives 0.4; the result
// is not clamped, so more points than needed give more than 1.
float Ratio(int point, int of) { return of > 0 ? static_cast<float>(point) / static_cast<float>(of) : 0.f; }

}  // namespace

// ---- Bubble ----

Prefab EBubblePinataParty::Template() {
    // The node names given here are the ones OnCreated looks up, such as Active, Gauge, Caption
    // and Dot. It uses what it finds without a null check, so a rename has to be made in both
    // places.
    return {"PinataPartyBubble", [](Node& area) -> Node& {
                ui::Node& bubble = BubbleFrame::Add(area, "PinataPartyBubble", {});
                ui::Node& active = ui::AddNode(bubble, "Active").Stretch();
                BubbleFrame::AddButton(active, "PinataParty", Sprite("pinata_party/pinata"), kit::Purple);
                kit::ProgressBar(active, kit::Orange).Named("Gauge").Size(140, 28).Anchor(ui::Top).At(0, -146);
                BubbleFrame::AddLock(bubble, "PinataPartyLocked", Sprite("pinata_party/pinata"));
                BubbleFrame::AddCaption(bubble, "");
                kit::RedDot(bubble).Named("Dot").At(-4, -4);
                // Added ahead of EBubblePinataParty, whose OnCreated fetches it from this same
                // node.
                bubble.Add<EBubbleAnimCollect>(Sprite("pinata_party/candy"), Vec2(100));
                bubble.Add<EBubblePinataParty>();
                return bubble;
            }};
}

void EBubblePinataParty::OnCreated() {
    Element::OnCreated();
    goCar = static_cast<ui::Node*>(GetNode().Find("Active"));
    goLock = static_cast<ui::Node*>(GetNode().Find("Lock"));
    textTitle = GetNode().Find("Caption")->Get<ui::Text>();
    imageFill = GetNode().Find("Active/Gauge")->Get<kit::ProgressView>();
    pinata_ = goCar->Find("PinataParty")->Get<kit::PushButton>()->IconImage();
    _animCollect = GetNode().Get<EBubbleAnimCollect>();
    Node& dot = *GetNode().Find("Dot");
    // The dot counts 1 or 0, never the number of chests waiting.
    GetNode().Add<NotifyEvent<WrapperPinataParty>>(
        dot, NotifyEvent<WrapperPinataParty>::Counts{
                 [](WrapperPinataParty& party) { return party.NotifyRewardBubble() ? 1 : 0; }});
    // Every button in the bubble goes to the same handler; OnClick itself tells the locked bubble
    // from the open one.
    for (auto* button : GetNode().GetAllInChildren<ui::Button>())
        button->OnClick.Add(Bind(&EBubblePinataParty::OnClick));
}

void EBubblePinataParty::OnStarted() {
    auto* queue = QueueActionShow::TryInstance();
    // The collecting animation is handed to the home queue rather than started here, so it takes
    // its turn among the queue's other actions. With no bonus, no queue or no record nothing is
    // queued.
    if (CacheBonus > 0 && queue && Party()) queue->InitBubbleActions(Bind([this] { return CoCollect(); }));
}

void EBubblePinataParty::OnEnabled() {
    // Without a record the bubble hides itself. A locked one shows only the level that opens it
    // and returns before joining the clock, so no countdown overwrites that caption.
    const WrapperPinataParty* party = Party();
    if (!party || !party->data) {
        GetNode().SetActive(false);
        return;
    }
    goCar->SetActive(party->IsUnlock());
    goLock->SetActive(!party->IsUnlock());
    if (!party->IsUnlock()) {
        textTitle->SetText("Level " + std::to_string(party->LevelUnlock()));
        return;
    }
    // Join returns false when there is no clock to follow; DoCountTimer is then not relied on and
    // the caption is set here.
    if (!follow_.Join(WrapperPinataParty::Key(), Bind(&EBubblePinataParty::DoCountTimer)))
        textTitle->SetText("Finishing");
    const int count = party->Count();
    // Drawn from the last shown state, not from the record, so that CoCollect has a distance to
    // climb. The index is checked first because PreviousLevel equals the count once the last
    // pinata is shown broken, and ListPoints has no entry there. The bar then stands at 0.82, the
    // value CoCollect uses for full.
    imageFill->SetValue(PreviousLevel < count ? Gauge(Ratio(PreviousPoint, party->ListPoints[PreviousLevel])) : 0.82f);
    SetSkin(PreviousLevel);
}

void EBubblePinataParty::OnDisabled() { follow_.Leave(); }

void EBubblePinataParty::DoCountTimer(std::int64_t seconds) {
    textTitle->SetText(seconds <= 0 ? std::string("Finishing") : TimeExtension::ToTime(seconds));
}

void EBubblePinataParty::SetSkin(int shownLevel) {
    if (const WrapperPinataParty* party = Party()) pinata_->SetSprite(PinataSprite(shownLevel, party->Count()));
}

void EBubblePinataParty::OnClick() {
    // The event can end while the bubble is still on screen, so the record is checked at the click
    // and the bubble hides itself then.
    WrapperPinataParty* party = Party();
    if (!party) {
        NotifierCommon::Show("Event has finished");
        GetNode().SetActive(false);
        return;
    }
    if (!party->IsUnlock()) return NotifierCommon::Show(fmt::format("Unlock Level {}", party->LevelUnlock()));
    SoundManager::Play(SoundKey::TapButton);
    PopupPinataParty::Show();
}

Routine EBubblePinataParty::CoCollect() {
    const WrapperPinataParty* party = Party();
    if (!party || !party->data) co_return;
    // The bonus stays until the next level starts or the server's copy comes: a home screen made again before then
    // shows it once more, while the gauge below has nothing left to climb.
    co_await _animCollect->CoCollect(CacheBonus, IsDoubleTime(), *party);
    const int count = party->Count();
    // One round for each pinata broken since the last showing. From shown level 1 to a record at
    // level 3, the gauge fills, bursts and restarts twice, with the skin following, and the code
    // below then climbs to the candies in pinata 3.
    while (PreviousLevel < party->data->level) {
        co_await Tween::Value(imageFill, imageFill->Value(), 0.82f, 0.5f,
                              [bar = imageFill](float v) { bar->SetValue(v); });
        if (auto* effects = UICollectEffect::TryInstance()) effects->DoEffectCollect(GetNode(), Vec3(0, 30, 0), 25);
        ++PreviousLevel;
        // 0.18 is where the gauge starts for a new pinata, as 0.82 is where it ends. After the
        // last pinata there is no next one, so the bar stays full.
        if (PreviousLevel < count) imageFill->SetValue(0.18f);
        SetSkin(PreviousLevel);
    }
    if (PreviousLevel < count) {
        // The tween runs from wherever the bar stands, so it serves both after a break and when
        // only candies were added.
        const float to = Gauge(Ratio(party->data->point, party->ListPoints[PreviousLevel]));
        co_await Tween::Value(imageFill, imageFill->Value(), to, 0.3f,
                              [bar = imageFill](float v) { bar->SetValue(v); });
    }
    // The red dot counts again now that the gauge has shown the pinata break.
    Messenger::Send(Party());
}

// ---- Chests ----

Routine UIChestPinataSmallOpen::CoAnimAppear() {
    // The chest's own group is faded, not its node switched off, so its clip and tweens can run
    // while it is unseen. The group is reused if there is one, since the same widget opens several
    // chests.
    Node& box = chestSkeleton->GetNode();
    ui::Group* fade = box.Get<ui::Group>();
    if (!fade) fade = &box.Add<ui::Group>();
    // Hidden for a frame while it takes its place, then it crouches, shows and leaps into the middle of the frame.
    fade->SetAlpha(0);
    co_await NextFrame();
    co_await UIChestOpen::CoAnimAppear();
    box.SetLocalScale(0.3f);
    chestSkeleton->Clips().Play(kJump, {.loop = false});
    co_await WaitSeconds(0.1f);
    fade->SetAlpha(1);
    co_await WaitSeconds(0.1f);
    // The two waits of 0.1 seconds above are already part of the jump, so the flight gets what is
    // left: a kJumpSeconds of 0.8 would leave 0.6. It has to stay above 0.2.
    const float t = kJumpSeconds - 0.2f;
    // Two movements add up here. The widget, placed on the claimed chest's slot by OnButtonClaim,
    // glides to its parent's middle, while the chest inside it makes the arc and ends 300 below
    // the widget's middle.
    Tween::LocalMove(GetNode(), Vec3(0), t);
    Tween::LocalJump(box, Vec3(0, -300, 0), powerJump, 1, t);
    Tween::Scale(box, 1.f, t).Ease(Ease::InQuart);
    co_await WaitSeconds(t);
    // It lands with the same crouch and stretch.
    chestSkeleton->Clips().Play(kJump, {.loop = false});
    co_await WaitSeconds(kJumpSeconds);
}

Routine UIChestPinataSmallOpen::CoAnimOpen() {
    SoundManager::Play(SoundKey::OpenChest);
    chestSkeleton->Clips().Play("open", {.loop = false});
    // The glow and burst wait until 0.6 seconds into the opening clip.
    co_await WaitSeconds(0.6f);
    fxGlow->SetActive(true);
    PlayEffect(kEffectOpenSmall, chestSkeleton->GetNode());
}

void UIChestPinataSmallOpen::OnCreated() {
    UIChestOpen::OnCreated();
    // The glow stands behind the chest.
    fxGlow = &kit::Halo(chestSkeleton->GetNode(), 780);
    // As the first sibling it is drawn before the chest's other children and so lies behind them.
    fxGlow->SetAsFirstSibling();
    fxGlow->SetActive(false);
}

void UIChestPinataSmallOpen::OnDisabled() {
    UIChestOpen::OnDisabled();
    // The widget is used again for the next small chest, which has to start without the glow.
    fxGlow->SetActive(false);
}

void UIChestPinataBigOpen::OnCreated() {
    UIChestOpen::OnCreated();
    bBreak = &kit::Button(GetNode(), "Break!", kit::Orange, Bind(&UIChestPinataBigOpen::ClickBreak)).Pulsing();
    // Measured from the widget, which CoAppearAndOpenReward raises by kRewardsRise. Taking the
    // same rise off again puts the button 620 below the popup's middle: 260 - 880 = -620.
    bBreak->At(0, -620 - kRewardsRise);
    bBreak->GetNode().SetActive(false);
}

// Offsets from the widget's middle. Four rewards, for example, stand as a pair 230 to each side in
// the upper row and a closer pair, 180 to each side, in the lower.
std::vector<Vec2> UIChestPinataBigOpen::GroupPosition(int numReward) const {
    // Above the big chest, in one row or two; more than five are not laid out.
    switch (numReward) {
        case 1: return {{0, 0}};
        case 2: return {{-200, 0}, {200, 0}};
        case 3: return {{-300, 0}, {0, 0}, {300, 0}};
        case 4: return {{-230, 150}, {230, 150}, {-180, -150}, {180, -150}};
        case 5: return {{-300, 150}, {0, 150}, {300, 150}, {-150, -50}, {150, -50}};
        default: return {};
    }
}

float UIChestPinataBigOpen::IconScale(int numReward) const {
    // Two rows stand closer than the icons' full size.
    return numReward <= 3 ? UIChestOpen::IconScale(numReward) : numReward == 4 ? 1.25f : 1.05f;
}

Routine UIChestPinataBigOpen::CoAppearAndOpenReward() {
    // The rewards are laid out about the widget's middle, which stands above the chest so that they clear it.
    GetNode().SetParent(popupReward->GetNode());
    // The widget goes up by 260 and the chest inside it down by 560, so the chest ends 300 below
    // the popup's middle. Change one and the other has to follow.
    GetNode().SetLocalPosition(Vec3(0, kRewardsRise, 0));
    Node& box = chestSkeleton->GetNode();
    box.SetLocalPosition(Vec3(0, -300 - kRewardsRise, 0));
    box.SetLocalScale(1.25f);
    co_await NextFrame();
    bBreak->GetNode().SetActive(true);
    // This ends with the chest idling, still closed. The rewards come only through ClickBreak.
    co_await CoAnimAppear();
}

Routine UIChestPinataBigOpen::CoAnimAppear() {
    co_await UIChestOpen::CoAnimAppear();
    chestSkeleton->Clips().Play("idle2", {.loop = true});
}

void UIChestPinataBigOpen::ClickBreak() {
    // The button's active state doubles as the guard: the first click hides it, so a second one
    // cannot start the opening twice. CoAppearAndOpenReward shows it again for the next chest.
    if (!bBreak->GetNode().IsActive()) return;
    bBreak->GetNode().SetActive(false);
    StartRoutine(CoOpenAfterBreak());
}

Routine UIChestPinataBigOpen::CoOpenAfterBreak() {
    SoundManager::Play(SoundKey::OpenChest);
    chestSkeleton->Clips().Play("open", {.loop = false});
    // Clamped because the array has just two effects.
    PlayEffect(kEffectOpenBig[std::clamp(indexFx, 0, 1)], chestSkeleton->GetNode());
    co_await NextFrame();
    co_await CoFloatReward();
    // Shown only once the rewards have floated out, so the player cannot move on before seeing
    // them.
    popupReward->Button->Shown(true);
}

// ---- Popup ----

void PopupPinataParty::Build(ui::Node& root) {
    // Build only lays things out. The values, the chests' looks and the choice of button come from
    // SetUpImmediately each time the popup is shown.
    auto& panel = kit::Panel(root, "Pinata Party", {.onClose = Bind(&PopupPinataParty::OnClickBack), .spacing = 22});
    countdown_ = &ui::AddWidget<CountdownView>(panel, "Countdown");
    pinata_ = &kit::Showcase(panel, Sprite("pinata_party/pinata"), 330);
    // It hangs on its string, and swings a little.
    kit::Sway(pinata_->GetNode(), 4, 2.6f);

    goProgressSmall = &ui::AddRow(panel, 16).GetNode();
    kit::Picture(*goProgressSmall, Sprite("pinata_party/candy"), 90);
    fillProgressSmall = &kit::ProgressBar(*goProgressSmall, kit::Orange).Size(470, 64);
    imageNextChest = &ChestView::AddTo(*goProgressSmall, 120, skinChest[0]);

    // The chests stand on the overall bar where it reaches them.
    ui::Node& row = ui::AddNode(panel, "Chests").Size(kRowWidth + 40, 200);
    fillProgressAll = &kit::ProgressBar(row, kit::Green).Size(kRowWidth, 36).At(0, -50);
    for (std::size_t i = 0; i < kMostPinatas; ++i) {
        // Bar fraction to position: a milestone of 0.5 gives -360 + 360 = 0, the middle of the
        // bar. The last chest is pulled 40 inward from the bar's end.
        const float x = -kRowWidth / 2 + mileStoneChestFillAmount[i + 1] * kRowWidth - (i + 1 == kMostPinatas ? 40 : 0);
        ui::Node& slot = ui::AddNode(row, fmt::format("Chest{}", i + 1)).Size(140).At(x, 20);
        // A broken pinata's chest shows as the highlight's own shaking chest, in place of the still picture.
        ui::Node& ready = kit::Halo(slot, 190);
        ChestView::AddTo(ready, i < 3 ? 112 : 140, skinChest[i]).Clips().Play("idle2", {.loop = true});
        // goActives, imageChests and goTicks each get one entry per round, so the same index means
        // the same chest in all three.
        goActives.push_back(&ready);
        imageChests.push_back(&ChestView::AddTo(slot, i < 3 ? 112 : 140, skinChest[i]));
        // UpdateUIListChest sets the alpha through this group without a null check, so each
        // picture needs one.
        imageChests.back()->GetNode().Add<ui::Group>();
        goTicks.push_back(&kit::Picture(slot, Icon::Check, 64).At(38, -38).GetNode());
        // Added last and stretched, so it lies over the pictures and the whole slot takes the tap.
        ui::AddButton(slot, fmt::format("PinataChest{}", i + 1),
                      Bind([this, i] { OnClickChestInfo(static_cast<int>(i)); }))
            .Stretch();
    }

    textDes = &kit::Body(panel, "", 60);
    // Wider than the other rows: the longest line, at its size, needs nearly the whole panel.
    textDes->Size(kit::kInnerWidth + 60, 170);
    ui::Node& buttons = ui::AddNode(panel, "Buttons").Size(kit::kInnerWidth, 170);
    // The three buttons share one place. SetUpImmediately hides them all and then shows exactly
    // one.
    goButtonClaim =
        &kit::Button(buttons, "Claim", kit::Green, Bind(&PopupPinataParty::OnButtonClaim)).Pulsing().GetNode();
    goButtonPlay = &kit::Button(buttons, "Play", kit::Green, Bind(&PopupPinataParty::OnButtonPlay)).GetNode();
    goButtonOk = &kit::Button(buttons, "OK", kit::Green, Bind(&PopupPinataParty::OnClickBack)).GetNode();

    // Children of the root and not of the panel, so the panel's layout does not place them and an
    // opening chest can move over it.
    chestSmall = &ui::AddWidget<UIChestPinataSmallOpen>(root, "PinataChestSmall");
    chestSmall->GetNode().SetActive(false);
    chestBig = &ui::AddWidget<UIChestPinataBigOpen>(root, "PinataChestBig");
    chestBig->GetNode().SetActive(false);
}

void PopupPinataParty::UpdateUIListChest() {
    const WrapperPinataParty* party = Party();
    if (!party || !party->data) return;
    // Three ranges follow from these two. With 1 claimed and level 3, chest 0 is grey with a tick,
    // chests 1 and 2 are highlighted and waiting, and the later ones are plain.
    const int claimed = party->data->indexClaimed, level = party->data->level;
    for (std::size_t k = 0; k < imageChests.size(); ++k) {
        const int i = static_cast<int>(k);
        // The parent is the slot, so a chest beyond the party's count disappears together with its
        // highlight, tick and button.
        imageChests[k]->GetNode().Parent()->SetActive(i < party->Count());
        goActives[k]->SetActive(i >= claimed && i < level);
        goTicks[k]->SetActive(i < claimed);
        // A claimed chest is greyed; a broken one waiting is left to its highlight.
        imageChests[k]->Clips().Play("idle_close");
        const Color tint = i < claimed ? Rgb(0x7E7E7E) : kWhite;
        for (ui::Image* picture : imageChests[k]->GetNode().GetAllInChildren<ui::Image>()) picture->SetColor(tint);
        // Only the alpha hides a waiting chest's picture. Its node stays in place, and
        // OnButtonClaim and the tooltip still take their position from it.
        imageChests[k]->GetNode().Get<ui::Group>()->SetAlpha(i >= claimed && i < level ? 0.f : 1.f);
    }
}

void PopupPinataParty::SetSkinCar(int shownLevel) {
    if (const WrapperPinataParty* party = Party()) pinata_->SetSprite(PinataSprite(shownLevel, party->Count()));
}

void PopupPinataParty::ShowCount(int shown, int of) { fillProgressSmall->SetText(fmt::format("{}/{}", shown, of)); }

void PopupPinataParty::SetUpImmediately() {
    // Draws the whole popup at once, with no animation: bars, count and skin from the last shown
    // state, chests, text and button from the record. OnShowPopup calls it before animating, and
    // OnButtonClaim after each claim.
    const WrapperPinataParty* party = Party();
    goButtonClaim->SetActive(false);
    goButtonPlay->SetActive(false);
    goButtonOk->SetActive(false);
    // An empty list of pinatas is treated like a missing record, since the code below indexes
    // ListPoints and calls back() on it.
    if (!party || !party->data || party->Count() == 0) {
        goProgressSmall->SetActive(false);
        goButtonOk->SetActive(true);
        textDes->SetText("Event has finished");
        return;
    }
    UpdateUIListChest();
    const int count = party->Count();
    SetSkinCar(PreviousLevel);
    if (PreviousLevel < count) {
        const int of = party->ListPoints[PreviousLevel];
        const auto [s, e] = startEndChestFill[PreviousLevel];
        // Each pinata owns a stretch of the overall bar, from s to e. With a stretch of 0.2 to 0.4
        // and 15 of 30 candies, the bar stands at 0.2 + 0.5 * 0.2 = 0.3.
        fillProgressAll->SetValue(s + Ratio(PreviousPoint, of) * (e - s));
        fillProgressSmall->SetValue(Ratio(PreviousPoint, of));
        ShowCount(PreviousPoint, of);
        imageNextChest->Clips().SetSkin(skinChest[PreviousLevel]);
    } else {
        // All pinatas are shown broken, so there is no stretch left to look up. The bar stands at
        // the last milestone, the count reads full, and the chest shown is the last one.
        fillProgressAll->SetValue(mileStoneChestFillAmount[count]);
        fillProgressSmall->SetValue(1);
        ShowCount(party->ListPoints.back(), party->ListPoints.back());
        imageNextChest->Clips().SetSkin(skinChest[std::clamp(PreviousLevel - 1, 0, 4)]);
    }
    textDes->FontSize(60);
    const bool waits = party->IsHavingReward();
    // A finished event comes first: it hides the candy row but still offers Claim while a chest
    // waits.
    if (party->IsFinish()) {
        goProgressSmall->SetActive(false);
        textDes->SetText(waits ? "Event is finished! \nYou still could take the gift!" : "Event is finished!");
        goButtonClaim->SetActive(waits);
        goButtonOk->SetActive(!waits);
        return;
    }
    goProgressSmall->SetActive(true);
    if (waits || party->IsMax()) {
        textDes->SetText("Congrats!!! \nYou can take the gift now!");
        goButtonClaim->SetActive(true);
        return;
    }
    textDes->FontSize(54);
    // With 30 candies needed and 12 in, the text asks for 18. The level must be a valid index of
    // ListPoints here; the returns above come first for that reason.
    textDes->SetText(fmt::format("Beat levels to collect <color=#FFEA00>{} candies</color> \nto break the next Pinata",
                                 party->ListPoints[party->data->level] - party->data->point));
    goButtonPlay->SetActive(true);
}

Routine PopupPinataParty::OnShowPopup() {
    if (!follow_.Join(WrapperPinataParty::Key(), Bind(&PopupPinataParty::DoCountTimer)))
        countdown_->textTime->SetText("Finishing");
    SetUpImmediately();
    co_await WaitSeconds(0.2f);
    // Looked up again after the wait, as the record may have gone in the meantime.
    const WrapperPinataParty* party = Party();
    if (!party || !party->data) co_return;
    // The level is compared as well as the points, because a broken pinata starts the candies
    // over: from 12 candies at level 2 to 0 at level 3 is still progress.
    if (PreviousLevel < party->data->level || PreviousPoint < party->data->point) {
        co_await CoAnimationUp(party->data->level, party->data->point, 0.5f);
        // Stored only after the animation, which starts from these two values.
        PreviousPoint = party->data->point;
        PreviousLevel = party->data->level;
    }
}

void PopupPinataParty::OnHidePopup() {
    follow_.Leave();
    UIToolTip::Instance().ClearCacheTarget();
}

void PopupPinataParty::DoCountTimer(std::int64_t seconds) {
    // The clock ticks only while there is time to count.
    if (seconds <= 0) return countdown_->textTime->SetText("Finishing");
    countdown_->Show(TimeExtension::ToTime(seconds));
}

Routine PopupPinataParty::CoAnimationUp(int targetLevel, int targetPoint, float d) {
    const WrapperPinataParty* party = Party();
    int k = PreviousLevel, shown = PreviousPoint;
    // A record that fell behind the shown level is not animated. OnShowPopup then simply takes
    // over its values.
    if (!party || targetLevel < k) co_return;
    const int count = party->Count();
    const auto countUp = [this](int from, int to, int of, float seconds) {
        return Tween::Value(fillProgressSmall, static_cast<float>(from), static_cast<float>(to), seconds,
                            [this, of](float v) { ShowCount(static_cast<int>(v), of); })
            .Ease(Ease::Linear);
    };
    const auto fill = [](kit::ProgressView* bar, float to, float seconds) {
        return Tween::Value(bar, bar->Value(), to, seconds, [bar](float v) { bar->SetValue(v); }).Ease(Ease::Linear);
    };
    // Each round finishes one pinata. From 12 of 30 to 5 of 40 in the next, the count runs 12 to
    // 30 here, restarts at 0, and runs 0 to 5 after the loop. The bound by count keeps the index
    // inside ListPoints.
    while (k < targetLevel && k < count) {
        // The three tweens are not awaited, so they run side by side; the single wait of the same
        // length below holds the routine until they are due to end.
        fill(fillProgressAll, mileStoneChestFillAmount[k + 1], d);
        fill(fillProgressSmall, 1, d);
        countUp(shown, party->ListPoints[k], party->ListPoints[k], d);
        co_await WaitSeconds(d);
        goActives[k]->SetActive(true);
        // On the chest's place: its picture itself gives way to the highlight.
        if (auto* effects = UICollectEffect::TryInstance())
            effects->DoEffectCollect(*imageChests[k]->GetNode().Parent(), Vec3(0), 25);
        SoundManager::Play(SoundKey::Coin);
        ++k;
        if (k < count) {
            shown = 0;
            fillProgressSmall->SetValue(0);
            // Not awaited either: the swap takes 0.2 + 0.2 seconds beside the next fill of 0.5, so
            // it is over before another pinata can finish.
            StartRoutine(CoAnimChangeChest(k));
            SetSkinCar(k);
        }
    }
    if (k >= count) co_return;
    const int of = party->ListPoints[k];
    const auto [s, e] = startEndChestFill[k];
    fill(fillProgressAll, s + Ratio(targetPoint, of) * (e - s), d);
    fill(fillProgressSmall, Ratio(targetPoint, of), d);
    countUp(shown, targetPoint, of, d);
    co_await WaitSeconds(d);
    // The count is cut to a whole number while it runs, so 17.9 reads as 17. This sets the exact
    // end value.
    ShowCount(targetPoint, of);
}

Routine PopupPinataParty::CoAnimChangeChest(int indexChest) {
    // The skin changes while the chest is at its smallest, between shrinking and growing back, so
    // the switch hardly shows.
    co_await Tween::Scale(imageNextChest->GetNode(), 0.6f, 0.2f).Ease(Ease::InBack);
    imageNextChest->Clips().SetSkin(skinChest[std::clamp(indexChest, 0, 4)]);
    co_await Tween::Scale(imageNextChest->GetNode(), 1.f, 0.2f).Ease(Ease::OutBack);
}

void PopupPinataParty::OnButtonClaim() {
    WrapperPinataParty* party = Party();
    // Nothing is claimed unless a chest waits and this popup is the current one, so a tap while
    // another popup is current does nothing.
    if (!party || !party->IsHavingReward() || PopupUIManager::Instance().CurrentPopup() != this) return;
    SoundManager::Play(SoundKey::TapButton);
    // Read before the claim: the number of chests claimed so far is also the index of the one
    // being claimed. Indexes 0 to 2 use the small chest; 3 and 4 use the big one with effects 0
    // and 1.
    const int i = party->data->indexClaimed;
    UIChestOpen& chest = i < 3 ? static_cast<UIChestOpen&>(*chestSmall) : static_cast<UIChestOpen&>(*chestBig);
    if (i >= 3) chestBig->indexFx = i - 3;
    // The widget starts from the chest's place in the row, so the chest seems to leave its slot.
    chest.GetNode().SetPosition(imageChests[i]->GetNode().Position());
    // The chest and its rewards are written now, in this frame; the chest only shows them.
    const RewardList rewards = party->ClaimReward();
    chest.SetReward(rewards).SetSkin(skinChest[i]).OpenChest();
    // Redraws the row and the button, so the claimed chest turns grey and the next waiting one can
    // be claimed.
    SetUpImmediately();
}

void PopupPinataParty::OnButtonPlay() {
    const WrapperPinataParty* party = Party();
    // A waiting chest has to be claimed before play goes on from here.
    if (party && party->IsHavingReward()) return;
    SoundManager::Play(SoundKey::TapButton);
    // Opened by the home queue, this popup hands its duty to go on with the queue to the one that takes its place.
    PopupPlay::Get().SetAsPlay().SetOnBack(std::exchange(onBack, {}));
    // This has to follow the hand-over above: by now this popup's onBack is empty, so the duty
    // exists only once.
    PopupPlay::ShowReplace(false);
}

void PopupPinataParty::OnClickChestInfo(int index) {
    const WrapperPinataParty* party = Party();
    // The index comes from the slots, which are built for the most pinatas there can be, and the
    // party may have fewer rewards.
    if (!party || index >= static_cast<int>(party->ListRewards.size())) return;
    UIToolTip::Instance().Clear().SetRewards(party->ListRewards[index]).Open(imageChests[index]->GetNode());
}

}  // namespace lanehop
