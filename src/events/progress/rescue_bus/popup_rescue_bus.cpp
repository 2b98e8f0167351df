/*
 * Draws the rescue bus event in three places: the home bubble, the popup with a tower of reward
 * floors and a lift, and a short explanation popup. The bubble and the tower popup look up the
 * event's wrapper when they need it and cope with its being gone. The popup builds the tower from
 * the wrapper's floors, first sets everything to the points it showed last, then animates the
 * lift, the shaft and the counter up or down to the record's points. Floors passed on the way up
 * light their claim buttons; a claim goes to the wrapper first, and the icons that float from the
 * chest follow. Floor k stands at index k + 1 of the milestone heights, since index 0 is the
 * ground.
 */
#include "events/progress/rescue_bus/popup_rescue_bus.h"

#include <algorithm>

#include "common_ui/events/notify_event.h"
#include "common_ui/feature_hooks.h"
#include "common_ui/flow/queue_action_show.h"
#include "common_ui/rewards/chest_view.h"
#include "common_ui/rewards/ui_reward.h"
#include "common_ui/rewards/ui_tool_tip.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "engine/ui/particles.h"
#include "home/bubbles/bubble_frame.h"
#include "home/bubbles/e_bubble_anim_collect.h"
#include "player/rewards/reward_extensions.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/kit/sparks.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"

namespace lanehop {
namespace {

/// The tower's window and the lift's rest at the ground; a floor's stop is a floor's height above the one below.
constexpr Vec2 kView{760, 940};
// Heights count up from the foot of the scrolled content and kShaftX from its middle. The
// milestones, the shaft, the lift and its marker are all placed with these numbers, so they move
// together when one changes.
constexpr float kGround = 40, kShaftX = -285, kTopRoom = 240;
constexpr int kShaftPieces = 50;
constexpr float kFloorHeight = UI_RescueBus_Tower::kHeight;
/// The sky layer's centre above the tower's foot while the view rests at the ground.
constexpr float kColorRest = 1000;

// Looked up afresh instead of being kept, because the event can end while the bubble or the popup
// is still there. Callers test the result for null.
WrapperRescueBus* Bus() { return GameDataCenter::Get<WrapperRescueBus>(); }

// Counts as false while the hook is not set; the first test keeps an empty hook from being called.
bool IsDoubleTime() {
    const auto& isDouble = FeatureHooks::Instance().isDoubleTime;
    return isDouble && isDouble();
}

/// The chest's look by its picture number.
std::string_view ChestSkin(int indexSprite) {
    // Numbers outside 0 to 5 take the skin at the nearer end, so 7 gives "purple"; 0 and 1 share
    // "wood".
    static constexpr std::string_view kSkins[] = {"wood", "wood", "blue", "green", "orange", "purple"};
    return kSkins[std::clamp(indexSprite, 0, 5)];
}

/// Stars bursting out of a chest as its lid flies open.
const Prefab kEffectOpenChest("RescueChestBurst",
                              [](Node& parent) -> Node& { return ui::AddParticles(parent, kit::StarBurst(18, 90)); });

/// The offsets of floating icons by how many there are.
std::vector<Vec2> FloatOffsets(std::size_t count) {
    // The size of the result also caps how many icons DoFloatRewards shows: an empty list still
    // gets one offset, and five rewards get three.
    if (count <= 1) return {{0, 80}};
    if (count == 2) return {{-100, 80}, {100, 80}};
    return {{-100, 100}, {100, 100}, {0, 80}};
}

/// A waving rescuer and the bus of the event's start.
std::shared_ptr<const Clip> WaveClip() {
    // Clips find their parts by node name, here the "Arm" that Build puts under the rescuer, and
    // are played by their own name, "vay_tay". Renaming either means changing it in both places.
    return std::make_shared<const Clip>(
        Clip("vay_tay", 1.2f).RotationZ("Arm", {{0, 0}, {0.2f, 40}, {0.4f, -10}, {0.6f, 40}, {0.8f, -10}, {1.2f, 0}}));
}
std::shared_ptr<const Clip> StopClip() {
    return std::make_shared<const Clip>(Clip("Stop", 0.6f)
                                            .Stretch("Body", {{0, Vec3(1)}, {0.2f, {1.1f, 0.9f, 1}}, {0.6f, Vec3(1)}})
                                            .RotationZ("Arm", {{0, 0}, {0.2f, 70}, {0.6f, 0}}));
}
std::shared_ptr<const Clip> HeroIdleClip() {
    return std::make_shared<const Clip>(
        Clip("idle", 1.6f).Looping().Offset("Body", {{0, Vec3(0)}, {0.8f, {0, 6, 0}}, {1.6f, Vec3(0)}}));
}
// Squashes and then stretches the "Bus" node alone, so the button beneath it keeps its shape.
std::shared_ptr<const Clip> BusAppearClip() {
    return std::make_shared<const Clip>(
        Clip("Appear", 0.8f)
            .Stretch("Bus", {{0, Vec3(1)}, {0.2f, {1.12f, 0.88f, 1}}, {0.45f, {0.94f, 1.08f, 1}}, {0.8f, Vec3(1)}}));
}
// Used by the bubble and by the bus on the popup's ground alike; it works for both because each
// has a child named "Bus".
std::shared_ptr<const Clip> BusIdleClip() {
    return std::make_shared<const Clip>(
        Clip("idle", 0.8f).Looping().Offset("Bus", {{0, Vec3(0)}, {0.4f, {0, 4, 0}}, {0.8f, Vec3(0)}}));
}

}  // namespace

// ---- Bubble ----

Prefab EBubbleRescueBus::Template() {
    return {"RescueBusBubble", [](Node& area) -> Node& {
                ui::Node& bubble = BubbleFrame::Add(area, "RescueBusBubble", {BusAppearClip(), BusIdleClip()});
                ui::Node& active = ui::AddNode(bubble, "Active").Stretch();
                BubbleFrame::AddButton(active, "RescueBus", Sprite(), kit::Blue);
                // The bus rides on the button, so that it can bounce on its own.
                ui::Node& bus =
                    ui::AddNode(active, "Bus").Size(150, 120).Anchor(ui::Top).At(0, -BubbleFrame::kButtonSize / 2);
                kit::Picture(bus, Sprite("rescue_bus/bus"), 150);
                BubbleFrame::AddLock(bubble, "RescueBusLocked", Sprite("rescue_bus/bus"));
                BubbleFrame::AddCaption(bubble, "");
                kit::RedDot(bubble).Named("Dot").At(-4, -4);
                bubble.Add<EBubbleAnimCollect>(Sprite("rescue_bus/bus"), Vec2(110));
                // Goes on last: its OnCreated looks up the animator, the collect effect and the
                // Active, Lock, Caption and Dot nodes, which have to exist by then.
                bubble.Add<EBubbleRescueBus>();
                return bubble;
            }};
}

void EBubbleRescueBus::OnCreated() {
    Element::OnCreated();
    goBus = static_cast<ui::Node*>(GetNode().Find("Active"));
    imageLock = static_cast<ui::Node*>(GetNode().Find("Lock"));
    textTitle = GetNode().Find("Caption")->Get<ui::Text>();
    notify = static_cast<ui::Node*>(GetNode().Find("Dot"));
    skeleton_ = GetNode().Get<Animator>();
    _animCollect = GetNode().Get<EBubbleAnimCollect>();
    // The dot is a yes or no, so any number of waiting chests counts as 1.
    GetNode().Add<NotifyEvent<WrapperRescueBus>>(
        *notify, NotifyEvent<WrapperRescueBus>::Counts{
                     [](WrapperRescueBus& bus) { return bus.GetNumRewardCanClaim() ? 1 : 0; }});
    // Covers the buttons of the open and of the locked look with one handler; OnClick tells the
    // two apart by IsUnlock.
    for (auto* button : GetNode().GetAllInChildren<ui::Button>()) button->OnClick.Add(Bind(&EBubbleRescueBus::OnClick));
}

// Queues the collect animation when the record holds more points than the bubble showed last. With
// equal or fewer points, as after a loss, nothing is played. The dot is hidden until CoCollect
// turns it back on, so it doesn't light before the points have arrived.
void EBubbleRescueBus::OnStarted() {
    const WrapperRescueBus* bus = Bus();
    auto* queue = QueueActionShow::TryInstance();
    if (!bus || !bus->data || !queue || PreviousPoint >= bus->data->point) return;
    collecting_ = true;
    notify->SetActive(false);
    queue->InitBubbleActions(Bind([this] { return CoCollect(); }));
}

// Picks one of three looks: no event hides the whole bubble, a locked one shows the level that
// opens it, and an open one shows the countdown and the idle cycle. The locked look returns before
// joining the clock, so no tick overwrites its level text.
void EBubbleRescueBus::OnEnabled() {
    const WrapperRescueBus* bus = Bus();
    if (!bus || !bus->data) {
        GetNode().SetActive(false);
        return;
    }
    goBus->SetActive(bus->IsUnlock());
    imageLock->SetActive(!bus->IsUnlock());
    if (!bus->IsUnlock()) {
        textTitle->SetText("Level " + std::to_string(bus->LevelUnlock()));
        return;
    }
    // Set before joining, so that it stays as the caption if no tick comes from the clock.
    textTitle->SetText("Finishing");
    follow_.Join(WrapperRescueBus::Key(), Bind(&EBubbleRescueBus::DoCountTimer));
    // Stopped before the new start so that two cycles never drive the same animator.
    idle_.Stop();
    idle_ = StartRoutine(IdleCycle(*skeleton_, "Appear", "idle", 6));
}

void EBubbleRescueBus::OnDisabled() {
    follow_.Leave();
    idle_.Stop();
}

void EBubbleRescueBus::DoCountTimer(std::int64_t seconds) {
    textTitle->SetText(seconds <= 0 ? std::string("Finishing") : TimeExtension::ToTime(seconds));
}

// The bubble can outlive its event, so a tap is also the moment it may find the wrapper gone; it
// then says so and hides itself. A locked event answers with its level and doesn't open the popup.
void EBubbleRescueBus::OnClick() {
    const WrapperRescueBus* bus = Bus();
    if (!bus) {
        NotifierCommon::Show("Event has finished");
        GetNode().SetActive(false);
        return;
    }
    if (!bus->IsUnlock()) return NotifierCommon::Show(fmt::format("Unlock Level {}", bus->LevelUnlock()));
    SoundManager::Play(SoundKey::TapButton);
    PopupRescueBus::Show();
}

Routine EBubbleRescueBus::CoCollect() {
    if (const WrapperRescueBus* bus = Bus()) co_await _animCollect->CoCollect(1, IsDoubleTime(), *bus);
    collecting_ = false;
    // The dot counts again as it comes back on.
    notify->SetActive(true);
    // Fetched again after the animation, since the event may have ended while it ran. The message
    // goes out after the dot is active, so that the dot is counted from the current record.
    if (WrapperRescueBus* bus = Bus()) Messenger::Send(bus);
}

// ---- A floor ----

void UI_RescueBus_Tower::OnCreated() {
    Element::OnCreated();
    ui::Node& node = GetNode();
    imageTower = &ui::AddImage(node, "rescue_bus/floor").Stretch();
    imageBoxScore = &ui::AddImage(node, "rescue_bus/box_blue").Size(150, 96).Anchor(ui::Bottom).At(-105, 78);
    textPoint = &kit::Label(*imageBoxScore, "0", 50).Size(130, 80);
    chest_ = &ui::AddNode(node, "Reward").Size(150).Anchor(ui::Bottom).At(130, 88);
    ChestView::AddTo(*chest_, 136, "wood");
    // Fully transparent: it draws nothing and gives the reward tooltip a target as large as the
    // chest's node.
    imageBoxReward = &ui::AddImage(*chest_, Sprite()).Stretch().Tint(Color{1, 1, 1, 0});
    ui::AddButton(*chest_, "RescueChest", Bind(&UI_RescueBus_Tower::OnClickInfoReward)).Stretch();
    goTick = &kit::Picture(*chest_, Icon::Check, 70).At(50, -40).GetNode();
    goClaim = &ui::AddNode(node, "Claim").Size(230, 120).Anchor(ui::Bottom).At(130, 60);
    kit::Button(*goClaim, "Claim", kit::Green, Bind(&UI_RescueBus_Tower::OnClaim)).Size(210, 110).Pulsing();
    goClaim->SetActive(false);
    goTick->SetActive(false);
}

// Indices count from 0 and node names from 1, so index 0 gives "Floor1" and "ClaimFloor1". The
// index is also what OnClaim hands to the wrapper, so it must match the floor's place in the
// wrapper's lists.
UI_RescueBus_Tower& UI_RescueBus_Tower::SetIndex(int index, int score) {
    _index = index;
    _score = score;
    textPoint->SetText(std::to_string(score));
    GetNode().Named(fmt::format("Floor{}", index + 1));
    goClaim->GetInChildren<ui::Button>()->GetNode().Named(fmt::format("ClaimFloor{}", index + 1));
    return *this;
}

UI_RescueBus_Tower& UI_RescueBus_Tower::SetRewards(RewardList rewards) {
    lsRewards = std::move(rewards);
    return *this;
}

// The position set here is relative to the chest's parent, so Build calls this before
// SetIndexParent takes the chest out of the floor's node.
UI_RescueBus_Tower& UI_RescueBus_Tower::SetImageChest(int indexSprite) {
    _indexSprite = indexSprite;
    ChestView* chest = chest_->GetInChildren<ChestView>();
    chest->Clips().SetSkin(ChestSkin(indexSprite));
    chest->Scaled(indexSprite <= 3 ? 0.9f : 1.05f);
    // The bigger chests stand further right and higher, clear of the point box.
    chest_->At(indexSprite <= 3 ? Vec2(110, 88) : indexSprite == 4 ? Vec2(140, 100) : Vec2(160, 112));
    return *this;
}

void UI_RescueBus_Tower::SetImageTower(Sprite sprite) {
    imageTower->SetSprite(std::move(sprite));
    // Puts the floor behind its siblings, so a floor dressed later, which is a higher one, is
    // drawn behind those below it.
    GetNode().SetAsFirstSibling();
}

UI_RescueBus_Tower& UI_RescueBus_Tower::SetAsMid() {
    SetImageTower(Sprite("rescue_bus/floor"));
    return *this;
}

UI_RescueBus_Tower& UI_RescueBus_Tower::SetAsTop() {
    SetImageTower(Sprite("rescue_bus/floor_top"));
    // Lets the picture reach kTopRoom beyond the floor's own node, into the room that Build adds
    // to the content's height for the roof.
    imageTower->GetNode().StretchY(-kTopRoom, 0);
    return *this;
}

// After this the chest, the point box and the claim button are no longer children of the floor, so
// a search from the floor's node won't find them. The other methods reach them through the
// pointers kept in OnCreated.
void UI_RescueBus_Tower::SetIndexParent(ui::Node& parent) {
    chest_->SetParent(parent);
    imageBoxScore->GetNode().SetParent(parent);
    // The claim button stands over the chest, so it goes along, above it.
    goClaim->SetParent(parent);
}

// The base state: blue box, no button, no tick, closed lid. SetUpImmediately puts every floor here
// first, because the other states change only part of the look; SetStateCanClaim, for one, leaves
// the lid as it is.
void UI_RescueBus_Tower::SetStateDeActive() {
    imageBoxScore->SetSprite(Sprite("rescue_bus/box_blue"));
    goClaim->SetActive(false);
    goTick->SetActive(false);
    chest_->GetInChildren<ChestView>()->Clips().Play("idle_close");
}

// Changes the point box alone; whether the chest waits or is already open is set by the claim
// states.
void UI_RescueBus_Tower::SetStateActive() { imageBoxScore->SetSprite(Sprite("rescue_bus/box_green")); }

void UI_RescueBus_Tower::SetStateCanClaim() {
    goClaim->SetActive(true);
    goTick->SetActive(false);
}

void UI_RescueBus_Tower::SetStateClaimed() {
    goClaim->SetActive(false);
    goTick->SetActive(true);
    chest_->GetInChildren<ChestView>()->Clips().Play("idle_open");
}

// The animated way into the claimable state, for a floor the lift has just reached;
// SetStateCanClaim is the still one.
void UI_RescueBus_Tower::DoEffectActiveAndShowButtonClaim() {
    if (auto* effect = UICollectEffect::TryInstance()) effect->DoEffectCollect(imageBoxScore->GetNode(), Vec3(0), 20);
    SoundManager::Play(SoundKey::Coin);
    goClaim->SetActive(true);
    // The child slides and not goClaim itself, so goClaim keeps the place over the chest that it
    // was given in OnCreated.
    Node& label = *goClaim->Children().front();
    label.SetLocalPosition(Vec3(-63, 0, 0));
    Tween::LocalMoveX(label, 0, 0.5f).Ease(Ease::OutBack);
}

void UI_RescueBus_Tower::OnClaim() {
    WrapperRescueBus* bus = Bus();
    if (!bus) return;
    SoundManager::Play(SoundKey::OpenChest);
    // The floor and its rewards are written now, in this frame; the icons only show them.
    const RewardList rewards = bus->DoClaim(_index);
    // An empty list alone doesn't mean failure. If the floor counts as claimed, the chest still
    // opens, with no icons; if it doesn't, the floor stays as it was.
    if (rewards.empty() && !bus->IsClaimed(_index)) return;
    if (auto* effect = UICollectEffect::TryInstance()) effect->GetEffectAndPlay(kEffectOpenChest, chest_, Vec3(0), 1);
    SetStateClaimed();
    // Has to follow SetStateClaimed, which plays "idle_open": the other way round, the still open
    // lid would replace the opening.
    chest_->GetInChildren<ChestView>()->Clips().Play("open", {.loop = false});
    StartRoutine(DoFloatRewards(rewards));
}

// Sends the reward icons up from the chest, 0.2 seconds apart. Null entries go first, so that the
// number of offsets fits the icons that really appear. The loop also ends with the offsets: of
// five rewards, the first three float.
Routine UI_RescueBus_Tower::DoFloatRewards(RewardList rewards) {
    std::erase(rewards, nullptr);
    const std::vector<Vec2> offsets = FloatOffsets(rewards.size());
    Node& start = *chest_;
    Node& parent = parentRewardFloat ? *parentRewardFloat : GetNode();
    for (std::size_t i = 0; i < rewards.size() && i < offsets.size(); ++i) {
        RewardExtensions::ApplyBenefit(*rewards[i]);
        auto& icon = Pool::Named(Pool::kIcon).Spawn<UIReward>(UIReward::Template(), parent);
        icon.Set(rewards[i]);
        Node& iconNode = icon.GetNode();
        lsItemFloat.push_back(iconNode);
        RewardExtensions::SetPositionFloat(iconNode, start, Vec3(offsets[i], 0));
        // Icons come from a pool and may still carry the group from an earlier flight, so one is
        // added only when it is missing.
        ui::Group* group = iconNode.Get<ui::Group>();
        if (!group) group = &iconNode.Add<ui::Group>();
        // The lambda captures nothing and takes its values as parameters, because a coroutine
        // keeps copies of its parameters while captures would die with the temporary lambda. The
        // handle is tested after the flight, as the icon may be gone by then. Taking it off the
        // list keeps OnDisabled from returning it to the pool a second time.
        StartRoutine([](Handle<Node> node, ui::Group* fade, std::vector<Handle<Node>>* list) -> Routine {
            co_await RewardExtensions::DoFloat(*node, *fade);
            if (node) Pool::Despawn(*node);
            std::erase(*list, node);
        }(iconNode, group, &lsItemFloat));
        co_await WaitSeconds(0.2f);
    }
}

void UI_RescueBus_Tower::OnClickInfoReward() {
    UIToolTip::Instance().Clear().SetRewards(lsRewards).Open(*imageBoxReward);
}

void UI_RescueBus_Tower::OnDisabled() {
    // The list is emptied before the icons go back, so nothing that happens during the loop can
    // change what it walks over. Icons still in flight are returned here.
    for (const Handle<Node>& icon : std::exchange(lsItemFloat, {}))
        if (icon) Pool::Despawn(*icon);
}

// ---- The tower ----

void PopupRescueBus::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Rescue Bus", {.onClose = Bind(&PopupRescueBus::OnClickBack), .spacing = 16});
    kit::RoundButton(panel, "RescueBusInfo", Icon::Info, kit::Blue, Bind(&PopupRescueBus::OnClickInfo))
        .OutsideLayout()
        .Dock(ui::TopLeft)
        .At(30, -30);
    countdown_ = &ui::AddWidget<CountdownView>(panel, "Countdown");

    ui::Image& well = kit::Well(panel, kView.y);
    scrollRect = &ui::AddScrollView(well).Stretch({10, 10, 10, 10});
    scrollRect->OnScrolled.Add(Bind(&PopupRescueBus::OnScroll));
    ui::Node& content = static_cast<ui::Node&>(scrollRect->Content());
    // Without an event the popup is still built, with no floors; OnShowPopup then finds lsTowers
    // empty and shows that the event has finished.
    const WrapperRescueBus* bus = Bus();
    const int floors = bus ? bus->Count() : 0;
    const float height = kGround + (floors + 1) * kFloorHeight + kTopRoom;
    content.Size(kView.x - 20, height);

    // Behind the tower: the sky, which climbs a little against the scroll, and the town far off, which climbs more
    // and so sinks out of sight slower than the floors. The sky reaches far enough to fill the view at either end.
    const float sky = 2 * std::max(kColorRest, height - kColorRest) + 400;
    // For a content height of 3000 the sky is 2 * 2000 + 400 = 4400 high. Centred at 1000, it runs
    // from -1200 to 3200 and so covers the content with some to spare.
    goColorBG = &ui::AddImage(content, "rescue_bus/sky").Size(kView.x - 20, sky).Anchor(ui::Bottom).GetNode();
    goColorBG->At(0, kColorRest);
    goParallax = &ui::AddImage(content, "rescue_bus/skyline")
                      .Size(kView.x - 20, 420)
                      .Anchor(ui::Bottom)
                      .Pivot(ui::Bottom)
                      .GetNode();
    goParallax->At(0, 0);

    // The ground: the road the bus comes in on, and the rescuer beside the lift.
    ui::Node& ground = ui::AddNode(content, "Ground").Size(kView.x - 20, kGround + kFloorHeight).Dock(ui::Bottom);
    ui::AddImage(ground, "rescue_bus/ground").Stretch();
    goCar = &ui::AddNode(ground, "StartBus").Size(260, 170).Anchor(ui::Bottom).At(250, 110);
    ui::Node& busBody = ui::AddNode(*goCar, "Bus").Stretch();
    kit::Picture(busBody, Sprite("rescue_bus/bus"), 240);
    bus_ = &goCar->Add<Animator>();
    bus_->Add(BusIdleClip());
    ui::Node& hero = ui::AddNode(ground, "Rescuer").Size(120, 170).Anchor(ui::Bottom).At(-20, 110);
    ui::Node& heroBody = ui::AddNode(hero, "Body").Stretch();
    ui::AddImage(heroBody, "rescue_bus/rescuer").Stretch();
    ui::AddImage(heroBody, "rescue_bus/rescuer_arm").Named("Arm").Size(60, 80).Pivot({0.5f, 0.1f}).At(44, 30);
    character_ = &hero.Add<Animator>();
    character_->Add(WaveClip());
    character_->Add(StopClip());
    character_->Add(HeroIdleClip());

    // The shaft: braced pieces stacked up to its winch, and a segment up to each floor, filled as the lift passes.
    const float shaftHeight = height - kTopRoom + 40;
    ui::Node& shaft = ui::AddNode(content, "Shaft").Size(110, shaftHeight).Anchor(ui::Bottom).Pivot(ui::Bottom);
    shaft.At(kShaftX, 0);
    // The number of pieces is fixed and their height follows the tower's. Each is drawn one unit
    // taller than its step, so that neighbours overlap and no seam shows.
    const float piece = shaftHeight / kShaftPieces;
    for (int i = 0; i < kShaftPieces; ++i)
        ui::AddImage(shaft, "rescue_bus/shaft_piece")
            .Size(110, piece + 1)
            .Anchor(ui::Bottom)
            .Pivot(ui::Bottom)
            .At(0, i * piece);
    // Holds one entry more than there are floors: index 0 is the lift's rest on the ground and
    // index k + 1 the stop at floor k.
    lsPositionMilestones = {kGround};
    for (int k = 0; k < floors; ++k) lsPositionMilestones.push_back(kGround + (k + 1) * kFloorHeight);
    // Segment k leads up to floor k, and the first starts at the shaft's foot, not at the lift's
    // rest. One more runs from the top floor to the shaft's end, so index t + 1 stays valid when t
    // is the top floor.
    for (int k = 0; k <= floors; ++k) {
        const float from = k == 0 ? 0.f : lsPositionMilestones[k];
        const float to = k < floors ? lsPositionMilestones[k + 1] : height - kTopRoom + 40;
        ui::Image& fill =
            ui::AddImage(shaft, "rescue_bus/shaft_fill").Size(56, to - from).Anchor(ui::Bottom).Pivot(ui::Bottom);
        fill.At(0, from).Filled(ui::Fill::FromBottom, 0);
        lsFills.push_back(&fill);
    }
    ui::AddImage(shaft, "rescue_bus/shaft_top").Size(150, 90).Anchor(ui::Top).Pivot(ui::Bottom).At(0, -30);

    gridTower = &ui::AddNode(content, "Tower").Stretch();
    for (int k = 0; k < floors; ++k) {
        auto& floor = ui::AddWidget<UI_RescueBus_Tower>(*gridTower, "Floor")
                          .Size(520, kFloorHeight)
                          .Anchor(ui::Bottom)
                          .Pivot(ui::Bottom)
                          .At(90, lsPositionMilestones[k + 1] - 14);
        // The bus can't be null here, since the loop runs only when it gave a floor count above 0.
        floor.SetIndex(k, bus->ListPoints[k]).SetRewards(bus->ListRewards[k]);
        if (k + 1 < floors) {
            // The last entry is kept for the top floor. Floors beyond the list repeat the one
            // before it: with six entries, floor index 7 takes entry 4.
            floor.SetAsMid().SetImageChest(
                lsIndexChestSprites[std::min<std::size_t>(k, lsIndexChestSprites.size() - 2)]);
        } else {
            floor.SetAsTop().SetImageChest(lsIndexChestSprites.back());
        }
        floor.SetStateDeActive();
        lsTowers.push_back(&floor);
    }

    // The lift, and the marker with the bus's points beside it.
    gridLift = &ui::AddNode(content, "Lift").Size(110, 130).Anchor(ui::Bottom).Pivot(ui::Bottom).At(kShaftX, kGround);
    ui::AddImage(*gridLift, "rescue_bus/lift").Stretch();
    goArrow = &ui::AddNode(content, "Marker").Size(120, 84).Anchor(ui::Bottom).Pivot(ui::Bottom);
    goArrow->At(kShaftX + 116, kGround + 20);
    ui::AddImage(*goArrow, "rescue_bus/marker").Stretch();
    textCurrent = &kit::Label(*goArrow, "0", 46).Size(90, 70).At(8, 0);

    // Every floor's chest and point box draw above all the floors' pictures, and the lift above them.
    for (UI_RescueBus_Tower* floor : lsTowers) {
        // Done in a second pass, once all floors exist. Every chest then comes after the whole
        // tower among the content's children, and the lift and its marker are moved to the end
        // after that.
        floor->SetIndexParent(content);
        floor->SetFloatParent(GetNode());
    }
    gridLift->SetAsLastSibling();
    goArrow->SetAsLastSibling();

    textDes = &kit::Body(panel, "", 48);
    textDes->Size(kit::kInnerWidth, 80);
}

// How far the points lie between floor t, the last one reached, and the next; t is -1 below the
// first floor, and the top floor gives 1. With floors at 3 and 7 points, 5 points and t = 0 give
// (5 - 3) / (7 - 3) = 0.5, while 2 points and t = -1 give 2 / 3. The floors' points must rise
// strictly, or the division is by zero.
float PopupRescueBus::GetPercentBetweenTwoIndex(int point, int t) const {
    const WrapperRescueBus* bus = Bus();
    if (!bus || bus->Count() == 0) return 0;
    if (t < 0) return static_cast<float>(point) / static_cast<float>(bus->ListPoints[0]);
    if (t + 1 >= bus->Count()) return 1;
    return static_cast<float>(point - bus->ListPoints[t]) /
           static_cast<float>(bus->ListPoints[t + 1] - bus->ListPoints[t]);
}

void PopupRescueBus::PlaceLift(float height) {
    gridLift->At(kShaftX, height);
    goArrow->At(kShaftX + 116, height + 20);
}

// The marker moves evenly while the lift follows the given curve, so they may part on the way but
// arrive together, 20 units apart as in PlaceLift. The tween returned is the lift's.
Tween PopupRescueBus::MoveLift(float height, float seconds, Curve curve) {
    Tween::AnchorMoveY(goArrow, height + 20, seconds).Ease(Ease::Linear);
    return Tween::AnchorMoveY(gridLift, height, seconds).Ease(std::move(curve));
}

// Ignores an index outside the shaft, whereas FillSegmentTo clamps it to a valid segment.
void PopupRescueBus::FillSegment(int k, float amount) {
    if (k >= 0 && k < static_cast<int>(lsFills.size())) lsFills[k]->SetFillAmount(amount);
}

Tween PopupRescueBus::FillSegmentTo(int k, float amount, float seconds) {
    // Build makes at least one segment even without floors, so the upper bound can't wrap around.
    // A negative k turns into a huge unsigned number and ends at the last segment, not the first.
    ui::Image* fill = lsFills.at(std::clamp<std::size_t>(k, 0, lsFills.size() - 1));
    return Tween::Value(fill, fill->FillAmount(), amount, seconds, [fill](float v) { fill->SetFillAmount(v); })
        .Ease(Ease::Linear);
}

// Scrolls until the floor's stop lies 40 percent up the view; -1 means the ground. The normalized
// position is 0 at the foot and 1 at the top. With content 3000 high, a view of 920 and a stop at
// 1200, it goes to (1200 - 368) / 2080 = 0.4. The clamp holds it at the ends for the lowest and
// highest stops.
void PopupRescueBus::SnapTo(int floor, float seconds) {
    const ui::Node& content = static_cast<ui::Node&>(scrollRect->Content());
    const float range = content.GetSize().y - scrollRect->GetNode().GetSize().y;
    if (range <= 0 || lsPositionMilestones.empty()) return;
    const float height = lsPositionMilestones[std::clamp<std::size_t>(floor + 1, 0, lsPositionMilestones.size() - 1)];
    const float to = std::clamp((height - scrollRect->GetNode().GetSize().y * 0.4f) / range, 0.f, 1.f);
    Tween::Value(scrollRect, scrollRect->NormalizedPosition().y, to, seconds, [view = scrollRect](float y) {
        view->SetNormalizedPosition({0, y});
    });
}

// Draws the tower as PreviousPoint left it, without the climb, so that the animation has a start
// to leave from. Everything is reset first, then floors up to t are filled and lit, and the lift
// is set part of the way to floor t + 1 or at the top stop.
void PopupRescueBus::SetUpImmediately() {
    const WrapperRescueBus* bus = Bus();
    if (!bus || !bus->data) return;
    // The towers are built once while the wrapper's count is read now, so the smaller of the two
    // keeps the indices below inside both lists.
    const int floors = std::min<int>(bus->Count(), static_cast<int>(lsTowers.size()));
    textCurrent->SetText(std::to_string(PreviousPoint));
    for (ui::Image* fill : lsFills) fill->SetFillAmount(0);
    for (UI_RescueBus_Tower* floor : lsTowers) floor->SetStateDeActive();
    PlaceLift(lsPositionMilestones[0]);
    const int t = std::min(bus->GetMilestoneByPoint(PreviousPoint), floors - 1);
    for (int k = 0; k <= t; ++k) {
        FillSegment(k, 1);
        lsTowers[k]->SetStateActive();
        if (bus->IsClaimed(k))
            lsTowers[k]->SetStateClaimed();
        else
            lsTowers[k]->SetStateCanClaim();
    }
    if (t < floors - 1) {
        const int k = t + 1;
        const float a = GetPercentBetweenTwoIndex(PreviousPoint, t);
        SnapTo(std::max(k - 1, 0), 0.1f);
        PlaceLift(lsPositionMilestones[k] + a * (lsPositionMilestones[k + 1] - lsPositionMilestones[k]));
        // Kept slightly below the lift's share of the way, as in CoAnimationUp, so that the still
        // picture and the end of the climb agree.
        FillSegment(k, a - 0.05f);
    } else {
        SnapTo(floors - 2, 0.1f);
        PlaceLift(lsPositionMilestones[floors]);
    }
}

Routine PopupRescueBus::OnShowPopup() {
    WrapperRescueBus* bus = Bus();
    if (!follow_.Join(WrapperRescueBus::Key(), Bind(&PopupRescueBus::DoCountTimer)))
        countdown_->textTime->SetText("Finishing");
    if (!bus || !bus->data || lsTowers.empty()) {
        textDes->SetText("Event has finished");
        co_return;
    }
    textDes->SetText(bus->data->point < bus->MaxPoint() ? "Win streak levels to rise up!" : "You reach the top!");
    // Read before the wait and before SetTutValue, because it decides both where the bus is parked
    // now, off to the right at 1000, and whether it drives in later.
    const bool starting = bus->data->tutorial == 0 && bus->data->point == 0;
    goCar->At(starting ? 1000.f : 250.f, 110);
    currentPoint = bus->data->point;
    SetUpImmediately();
    // Longer than the 0.1 second scroll that SetUpImmediately starts, so the view has settled
    // before the lift moves.
    co_await WaitSeconds(0.2f);
    if (PreviousPoint < currentPoint) StartRoutine(CoAnimationUp(PreviousPoint, currentPoint, 0.8f));
    if (currentPoint < PreviousPoint) StartRoutine(CoAnimationDown(PreviousPoint, 0.5f));
    // Stored as soon as the animation starts, not when it ends, so closing the popup halfway
    // doesn't replay the climb. The routines took the old value as a parameter and aren't
    // affected.
    PreviousPoint = currentPoint;
    AnimAction();
    if (starting) {
        AnimStartEvent();
        bus->SetTutValue(1);
    }
}

void PopupRescueBus::OnHidePopup() {
    follow_.Leave();
    idle_.Stop();
    UIToolTip::Instance().ClearCacheTarget();
}

void PopupRescueBus::DoCountTimer(std::int64_t seconds) {
    // The clock ticks only while there is time to count.
    if (seconds <= 0) return countdown_->textTime->SetText("Finishing");
    countdown_->Show(TimeExtension::ToTime(seconds));
}

// Climbs floor by floor, d seconds for each, then goes the rest of the way towards the next floor.
// With floors at 3, 7 and 12 points, going from 2 to 9 counts 2 to 3, 3 to 7 and 7 to 9. The lift
// ends (9 - 7) / (12 - 7) = 0.4 of the way from the second floor to the third, after three steps
// of d.
Routine PopupRescueBus::CoAnimationUp(int pointStart, int pointTarget, float d) {
    const WrapperRescueBus* bus = Bus();
    if (!bus) co_return;
    const int floors = static_cast<int>(lsTowers.size());
    int k = bus->GetMilestoneByPoint(pointStart) + 1;
    const int t = bus->GetMilestoneByPoint(pointTarget);
    int shown = pointStart;
    const auto count = [this](int from, int to, float seconds) {
        Tween::Value(textCurrent, static_cast<float>(from), static_cast<float>(to), seconds,
                     [text = textCurrent](float v) { text->SetText(std::to_string(static_cast<int>(v))); })
            .Ease(Ease::Linear);
    };
    while (k <= t && k < floors) {
        count(shown, bus->ListPoints[k], d);
        MoveLift(lsPositionMilestones[k + 1], d);
        FillSegmentTo(k, 1, d);
        SnapTo(k, d);
        co_await WaitSeconds(d);
        // The tween cuts fractions off, so the exact number is written once the step is over.
        textCurrent->SetText(std::to_string(bus->ListPoints[k]));
        lsTowers[k]->SetStateActive();
        lsTowers[k]->DoEffectActiveAndShowButtonClaim();
        shown = bus->ListPoints[k];
        ++k;
    }
    // At the top there is no next stop, and index k + 1 of the milestones would lie past the end.
    if (k >= floors) co_return;
    const float a = GetPercentBetweenTwoIndex(pointTarget, t);
    count(shown, pointTarget, d);
    MoveLift(lsPositionMilestones[k] + a * (lsPositionMilestones[k + 1] - lsPositionMilestones[k]), d, curseLift);
    FillSegmentTo(k, a - 0.05f, d);
    co_await WaitSeconds(d);
    textCurrent->SetText(std::to_string(pointTarget));
    DoAnimStop();
}

// Lowers the lift to the last floor reached with pointStart, or to the ground if there was none,
// and empties the segment above it. With floors at 3 and 7, a start at 5 ends at 3. The target
// comes from the floor's points, not from the record.
Routine PopupRescueBus::CoAnimationDown(int pointStart, float d) {
    const WrapperRescueBus* bus = Bus();
    if (!bus) co_return;
    const int t = bus->GetMilestoneByPoint(pointStart);
    const int to = t < 0 ? 0 : bus->ListPoints[t];
    // Rounds up where the climb cuts off: counting down from 5, cutting off would show 4 as soon
    // as the tween began.
    Tween::Value(textCurrent, static_cast<float>(pointStart), static_cast<float>(to), d,
                 [text = textCurrent](float v) { text->SetText(std::to_string(static_cast<int>(std::ceil(v)))); });
    MoveLift(lsPositionMilestones[t + 1], 0.5f);
    FillSegmentTo(t + 1, 0, d);
    co_await WaitSeconds(d);
    textCurrent->SetText(std::to_string(to));
}

void PopupRescueBus::AnimAction() {
    idle_.Stop();
    idle_ = StartRoutine(IdleCycle(*character_, "vay_tay", "idle", 6));
}

// Replaces the waving cycle once the lift has come to rest. CoIdle plays "Stop" to its end, idles
// for 6 seconds and then returns to the cycle AnimAction had started. Both use idle_, so one
// routine at a time drives the rescuer.
void PopupRescueBus::DoAnimStop() {
    idle_.Stop();
    idle_ = StartRoutine(CoIdle());
}

Routine PopupRescueBus::CoIdle() {
    co_await character_->Play("Stop", {.loop = false});
    character_->Play("idle", {.loop = true});
    co_await WaitSeconds(6);
    co_await IdleCycle(*character_, "vay_tay", "idle", 6);
}

void PopupRescueBus::AnimStartEvent() {
    Tween::AnchorMoveX(goCar, 250, 1.5f).Ease(Ease::OutQuad);
    bus_->Play("idle", {.loop = true});
}

void PopupRescueBus::OnScroll(Vec2 value) {
    // Both layers ride on the scrolled content, so moving them up against it makes them sink slower than the floors.
    goParallax->At(0, value.y < 0 ? 0.f : value.y * 800);
    goColorBG->At(0, value.y < 0 ? kColorRest : kColorRest + value.y * 300);
}

void PopupRescueBus::OnClickInfo() {
    SoundManager::Play(SoundKey::TapButton);
    // From here it only explains: the tower stays open beneath it.
    PopupRescueBusTutorial::Get().OnShow({}).ShowPopup();
}

// ---- The explanation ----

void PopupRescueBusTutorial::Build(ui::Node& root) {
    auto& panel =
        kit::Panel(root, "Rescue Bus", {.onClose = Bind(&PopupRescueBusTutorial::OnClickBack), .spacing = 22});
    // Adds a row and records it in listShow, so the list keeps the order from top to bottom, with
    // the button last. The text starts 150 in to leave room for the icon.
    const auto rule = [&](Sprite icon, std::string text) {
        ui::Node& row = kit::ListRow(panel, icon, std::move(text));
        row.GetInChildren<ui::Text>()->StretchX(150, 30);
        listShow.push_back(&row);
    };
    rule(Sprite("rescue_bus/bus"), "Win levels to lift the bus up");
    rule(Icon::Chest, "Every floor holds a chest");
    rule(Icon::LifeBroken, "A loss drops it to its last floor");
    rule(Icon::Trophy, "At the top the bus is safe");
    auto& ok = kit::Button(panel, "Got It", kit::Green, Bind(&PopupRescueBusTutorial::OnClickBack));
    listShow.push_back(&ok.GetNode());
    closeBtn = &ok.Control();
}

}  // namespace lanehop
