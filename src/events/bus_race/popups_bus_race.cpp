/*
 * Builds and drives the bus race's popups: the invitation, the race with one road per racer, the
 * chest opened on a claim, and the rules. The race popup reads the record through Race(), puts
 * each row at the round the player last saw, held in BusRaceRemembered, and then drives it to the
 * current round. While it shows, UserBusRace messages re-rank the rows and move the racer's bus. A
 * claimed chest or a lost race leads back to the invitation as long as the event runs. A row needs
 * SetUp once, then SetRank before Init, because Init reads the rank to decide on the chest.
 */
#include "events/bus_race/popups_bus_race.h"

#include <utility>

#include <fmt/format.h>

#include "common_ui/flow/queue_action_show.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "events/event_art.h"
#include "events/racer_card.h"
#include "level_ui/play/popup_play.h"
#include "player/config/game_context.h"
#include "player/records/client_data.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"

namespace lanehop {
namespace {

using State = WrapperBusRace::State;

// The height is the unit from which OnCreated scales a row's pictures and text, so changing 128
// resizes them along with the road.
constexpr Vec2 kRowSize{760, 128};
constexpr Color kPlayerRow = Rgb(0xFFE9A8);
// Also sets the shortest driven strip, 0.6 of it, and the half width by which BusX shifts the bus
// back.
constexpr float kBusWidth = 112;
// The track's lengths, in points of a canvas as wide as the screen: half of it before the first round, the canvas less
// 100 at the ninth, past the line by 50 as the bus finishes and by 300 where it rests after.
constexpr float kStartWidthProgress = 540;
constexpr float kNearEndMargin = 100;
constexpr int kRoundsToNearEnd = 9;
constexpr float kPastTheLine = 50, kFinishedPast = 300;
// The chests at the line: a bot's rests 150 beyond the player's, both sliding in from 500 further out.
constexpr float kBotChestBeyond = 150, kChestSlideFrom = 500;
// Covers a drive within the first nine rounds and the round counter; the finishing drive has its
// own two legs of 0.8 and 0.5 seconds.
constexpr float kMoveSeconds = 1.f;

constexpr const char* kInvite = "Bus Race has started!\nBeat 10 levels to win the best rewards! ";
constexpr const char* kEventOver = "Event is over!\n Wait for next season!";
constexpr const char* kRaceOver = "The race is over!\n Wait for next season!";
constexpr const char* kRacing = "Be the first to beat 10 level to win!";
constexpr const char* kStillFinish = "Event is over! You can still finish the race!";
// Each begins with "! " because SetStateTexts puts the player's name in front: "You" and second
// place give "You! You came 2nd in the race". Indexed by place - 1, so the place must be 1 to 3.
constexpr const char* kCame[] = {"! You came 1st in the race", "! You came 2nd in the race",
                                 "! You came 3rd in the race"};
constexpr const char* kBetterLuck = "The race is over! Better luck next time!";

// May be null, so callers test it, and those that wait fetch it again afterwards.
WrapperBusRace* Race() { return GameDataCenter::Get<WrapperBusRace>(); }

// A squash and stretch that ends back at scale 1. Its 0.3 seconds match the delay after which
// MoveTo switches to "Run"; change the two together.
std::shared_ptr<const Clip> StartClip() {
    return std::make_shared<const Clip>(
        Clip("Start", 0.3f)
            .Stretch("Body", {{0, Vec3(1)}, {0.1f, {0.9f, 1.1f, 1}}, {0.2f, {1.08f, 0.94f, 1}}, {0.3f, Vec3(1)}}));
}

// The wheels end at -360, the same pose as 0, so the loop has no visible jump, and the body ends
// its small bounce where it began. The part names must match those given in AddBus.
std::shared_ptr<const Clip> RunClip() {
    return std::make_shared<const Clip>(Clip("Run", 0.4f)
                                            .Looping()
                                            .Offset("Body", {{0, Vec3(0)}, {0.2f, {0, 3, 0}}, {0.4f, Vec3(0)}})
                                            .RotationZ("WheelA", {{0, 0}, {0.2f, -180}, {0.4f, -360}})
                                            .RotationZ("WheelB", {{0, 0}, {0.2f, -180}, {0.4f, -360}}));
}

}  // namespace

// ---- Art ----

Sprite BusRaceArt::Medal(int place) { return RaceMedal("bus_race", place); }

// Place 2 gives index 1, blue. The clamp keeps the index in range for places outside the podium: 0
// gives purple and 5 gives green.
std::string_view BusRaceArt::ChestSkin(int place) {
    // "chest_5", "chest_4" and "chest_3" wear the game's purple, blue and green chests.
    static constexpr std::string_view kSkins[] = {"purple", "blue", "green"};
    return kSkins[static_cast<std::size_t>(std::clamp(place, 1, 3) - 1)];
}

// Height keeps the 220 to 120 shape, so a width of 112 gives about 61. The wheels hang under
// "Body" and so follow its stretch and bounce while turning on their own.
ui::Node& BusRaceArt::AddBus(Node& parent, float width) {
    const float height = width * 120 / 220;
    ui::Node& bus = ui::AddNode(parent, "Bus").Size(width, height);
    ui::Node& body = ui::AddNode(bus, "Body").Size(width, height);
    ui::AddImage(body, Sprite("bus_race/bus")).Stretch();
    const float wheel = width * 0.19f;
    ui::AddImage(body, Sprite("bus_race/wheel")).Named("WheelA").Size(wheel).At(-width * 0.29f, -height * 0.3f);
    ui::AddImage(body, Sprite("bus_race/wheel")).Named("WheelB").Size(wheel).At(width * 0.3f, -height * 0.3f);
    Animator& clips = bus.Add<Animator>();
    clips.Add(StartClip());
    clips.Add(RunClip());
    return bus;
}

// ---- A racer's road ----

PlayerInPopupBusRace& PlayerInPopupBusRace::AddTo(Node& parent, Vec2 size, Action onClaim) {
    // The size is set before the component is added, since OnCreated measures the whole row from
    // it.
    return ui::AddNode(parent, "Racer").Size(size).Add<PlayerInPopupBusRace>(std::move(onClaim));
}

// Lays out the row once, with no racer in it yet: SetRank and Init fill in the medal, name,
// avatar, round and bus position. For a row of 760 by 128 the road runs from 198.4 to about 744.6,
// some 546 wide.
void PlayerInPopupBusRace::OnCreated() {
    ui::Node& node = static_cast<ui::Node&>(GetNode());
    const Vec2 size = node.GetSize();
    const float unit = size.y;
    plate_ = &ui::AddImage(node, "kit/row").Stretch();
    imageRank = &kit::Picture(node, BusRaceArt::Medal(1), unit * 0.56f).Anchor(ui::Left).At(unit * 0.36f, 0);
    textRank = &kit::Label(imageRank->GetNode(), "", unit * 0.26f).Size(unit * 0.4f).At(0, -unit * 0.06f);
    ui::Image& frame = kit::Picture(node, Sprite("avatars/frame"), unit * 0.7f).Anchor(ui::Left).At(unit * 1.1f, 0);
    imageAvatar = &kit::Picture(frame.GetNode(), AvatarOf(0), unit * 0.58f);

    trackLeft_ = unit * 1.55f;
    trackRight_ = size.x - unit * 0.12f;
    const float trackWidth = trackRight_ - trackLeft_;
    textName = &kit::Caption(node, "", unit * 0.25f).Literal().Anchor(ui::TopLeft).Pivot(ui::TopLeft);
    textName->At(trackLeft_ + 6, -unit * 0.06f).Size(trackWidth - unit * 1.3f, unit * 0.32f).Align(ui::Left);
    textLevel = &kit::Label(node, "0/10", unit * 0.25f).Anchor(ui::TopRight).Pivot(ui::TopRight);
    textLevel->At(-unit * 0.2f, -unit * 0.06f).Size(unit * 1.1f, unit * 0.32f).Align(ui::Right);

    // The road, its lane line running past under a mask, the part already driven, and the finish.
    ui::Node& road = ui::AddNode(node, "Road").Anchor(ui::BottomLeft).Pivot(ui::BottomLeft);
    road.At(trackLeft_, unit * 0.08f).Size(trackWidth, unit * 0.5f);
    ui::AddImage(road, Sprite("bus_race/road")).Stretch();
    // Pivoted on its left edge, so changing only the width makes the strip grow to the right from
    // the start of the road.
    imageProgress = &ui::AddImage(road, "kit/rounded").Tint(Rgb(0x7FD36B)).Anchor(ui::Left).Pivot(ui::Left);
    imageProgress->At(6, 0).Size(kBusWidth * 0.6f, unit * 0.14f).GetNode().SetLocalScale(1.f);
    ui::Node& lane = ui::AddWidget<ui::Mask>(road, "Lane").Anchor(ui::Center).Size(trackWidth - 24, unit * 0.08f);
    goLineMid = &ui::AddImage(lane, Sprite("bus_race/lane_line")).Size(trackWidth * 2, unit * 0.06f).GetNode();
    // The image is twice the road's width and slides by one road width, from half a width right of
    // centre to half a width left, so the masked lane stays covered throughout.
    Tween::AnchorMoveX(*goLineMid, -trackWidth * 0.5f, 3.f).From(trackWidth * 0.5f).Ease(Ease::Linear).Loops(-1);
    kit::Picture(road, Sprite("bus_race/finish"), unit * 0.5f).Anchor(ui::Right).At(-unit * 0.08f, 0);
    fxFinish = &ui::AddNode(road, "Finish").Anchor(ui::Right).At(-unit * 0.08f, unit * 0.1f);
    kit::Halo(*fxFinish, unit * 0.9f);
    fxFinish->SetActive(false);

    // The bus drives on out of sight past the line, as off the edge of the screen.
    ui::Node& drive = ui::AddWidget<ui::Mask>(road, "Drive").Stretch();
    goBus = &BusRaceArt::AddBus(drive, kBusWidth);
    // A provisional position, as SetUp has not yet given the row its scale; Refresh places the bus
    // properly when Init runs.
    goBus->Anchor(ui::Left).At(BusX(TrackWidth(0)), unit * 0.08f);
    bus_ = goBus->Get<Animator>();

    // Holds the three chests on the same spot, of which SetRank shows one, and the Claim button.
    // Hiding this node therefore hides the prize and its button together.
    goChest = &ui::AddNode(node, "Chest").Anchor(ui::Right).Size(unit * 1.1f, unit);
    for (int place = 1; place <= WrapperBusRace::kPodium; ++place) {
        ChestView& chest = ChestView::AddTo(*goChest, unit * 0.62f, BusRaceArt::ChestSkin(place));
        static_cast<ui::Node&>(chest.GetNode()).At(0, unit * 0.12f);
        chests_.push_back(&chest.GetNode());
    }
    goButton =
        &kit::Button(*goChest, "Claim", kit::Green, onClaim_).Size(unit * 1.1f, unit * 0.46f).FontSize(unit * 0.26f);
    goButton->At(0, -unit * 0.28f);
    goButton->GetNode().SetActive(false);
    goChest->SetActive(false);
}

// Must run before Init, which places the bus with these values. On a canvas 1080 wide the ninth
// round lies at 980 and each round adds (980 - 540) / 9, about 48.9. A row of 760 then scales
// canvas points by about 0.704; the lower bound of 1 prevents a division by zero.
void PlayerInPopupBusRace::SetUp(float canvasWidth) {
    startWidthProgress = kStartWidthProgress;
    nearEndWidthProgress = canvasWidth - kNearEndMargin;
    distanceOneRound = (nearEndWidthProgress - kStartWidthProgress) / kRoundsToNearEnd;
    // The row stands for the canvas's width.
    toRow_ = static_cast<ui::Node&>(GetNode()).GetSize().x / std::max(canvasWidth, 1.f);
}

// Canvas points reached after n rounds. With a canvas of 1080, round 0 gives 540, round 3 about
// 686.7, and round 10 jumps to 1280, where the bus rests past the line. Negative rounds count as
// 0.
float PlayerInPopupBusRace::TrackWidth(int n) const {
    return n > kRoundsToNearEnd ? nearEndWidthProgress + kFinishedPast
                                : startWidthProgress + distanceOneRound * static_cast<float>(std::max(n, 0));
}

float PlayerInPopupBusRace::DrivenWidth(float width) const {
    const float onRoad = width * toRow_ - trackLeft_;
    return std::clamp(onRoad, kBusWidth * 0.6f, trackRight_ - trackLeft_ - 12);
}

// Unlike DrivenWidth this is not clamped, because a finished bus has to leave the road: 1280 gives
// about 646 on a road 546 wide, where the mask hides it.
float PlayerInPopupBusRace::BusX(float width) const { return width * toRow_ - trackLeft_ - kBusWidth * 0.5f; }

// Shows a racer at shownRound without any movement; that may be behind the record, and MoveTo then
// catches up. SetRank must have run for this racer, or the chest test below would use the previous
// one's place.
void PlayerInPopupBusRace::Init(int racer, int shownRound, const WrapperBusRace& race) {
    code = racer;
    round = shownRound;
    plate_->Tint(code == CurrentUserCode() ? kPlayerRow : kWhite);
    imageAvatar->SetSprite(AvatarOf(race.GetAvatar(code)));
    textName->SetText(race.GetName(code));
    Refresh();
    // Comes after Refresh, which hides the chest. A racer already past the ninth round and on the
    // podium gets it back at once, without the slide.
    if (rank <= WrapperBusRace::kPodium && round > 9) ShowChest(false);
}

// Place 2 leaves only the second chest active, and a place beyond the podium leaves none. It does
// not show the chest's parent node; ShowChest does that.
void PlayerInPopupBusRace::SetRank(int place) {
    rank = place;
    ShowPlace(*imageRank, *textRank, "bus_race", place);
    for (std::size_t i = 0; i < chests_.size(); ++i) chests_[i]->SetActive(static_cast<int>(i) + 1 == place);
}

// Puts the row at rest at its current round and clears the finish glow, chest and button that an
// earlier finish may have left on.
void PlayerInPopupBusRace::Refresh() {
    fxFinish->SetActive(false);
    textLevel->SetText(std::to_string(round));
    goBus->At(BusX(TrackWidth(round)), goBus->AnchoredPosition().y);
    imageProgress->GetNode().SetWidth(DrivenWidth(TrackWidth(round)));
    goChest->SetActive(false);
    goButton->GetNode().SetActive(false);
}

// Every podium finisher's chest is shown, but only the player's row gets the Claim button.
void PlayerInPopupBusRace::ShowChest(bool animate) {
    const bool mine = code == CurrentUserCode();
    goChest->SetActive(true);
    goButton->GetNode().SetActive(mine);
    ui::Node& box = static_cast<ui::Node&>(*goChest);
    // On the road behind the bus at the line, clear of the rounds; a bot's a little further on.
    const float lineX = -box.GetSize().x * 0.5f - kBotChestBeyond;
    // With a chest node 140.8 wide the player's rests at -220.4 from the row's right edge and a
    // bot's at -70.4. Both slides start from 279.6, outside the row.
    const float restX = mine ? lineX : lineX + kBotChestBeyond;
    if (!animate) return void(box.At(restX, -8));
    box.At(lineX + kChestSlideFrom, -8);
    Tween::AnchorMoveX(box, restX, 0.3f).Ease(Ease::OutBack);
}

// Drives the bus, the strip and the counter from the shown round to n, and finishes when the bus
// stops. On the last round the bus crosses the line, the glow and any chest appear, and it drives
// on out of sight.
Routine PlayerInPopupBusRace::MoveTo(int n) {
    const int from = round;
    // Stored before the drive, so a caller comparing rounds sees the target while the bus is still
    // under way. The cap keeps a larger n at the last round.
    round = std::min(n, WrapperBusRace::QuantityRound);
    ui::Node& bus = *goBus;
    bus_->Play("Start", {.loop = false});
    // The bus already moves while "Start" plays; the looping run takes over as that clip ends.
    Tween::DelayedCall(0.3f, Bind([this] { bus_->Play("Run", {.loop = true}); }));
    // Adding 0.5 rounds to the nearest number, so going from 3 to 4 the text changes halfway
    // through.
    Tween::Value(GetNode(), static_cast<float>(from), static_cast<float>(round), kMoveSeconds,
                 [this](float shown) { textLevel->SetText(std::to_string(static_cast<int>(shown + 0.5f))); });
    ui::Node& driven = imageProgress->GetNode();
    const float height = driven.GetSize().y;
    if (round <= kRoundsToNearEnd) {
        const float width = TrackWidth(round);
        Tween::Resize(driven, {DrivenWidth(width), height}, kMoveSeconds).Ease(Ease::InOutQuad);
        co_await Tween::AnchorMoveX(bus, BusX(width), kMoveSeconds).Ease(Ease::InOutQuad);
    } else {
        // The first leg ends 50 past the ninth round's position, at 1030 on a canvas of 1080. Both
        // legs are linear so that the bus does not ease to a halt at the line.
        const float line = nearEndWidthProgress + kPastTheLine;
        Tween::Resize(driven, {DrivenWidth(line), height}, 0.8f).Ease(Ease::Linear);
        co_await Tween::AnchorMoveX(bus, BusX(line), 0.8f).Ease(Ease::Linear);
        fxFinish->SetActive(true);
        Tween::PunchPosition(*fxFinish, Vec3(1, 1, 1), 0.1f, 10, 1);
        // The rank is read only now, after the first leg, so a place set since the drive began
        // counts.
        if (rank <= WrapperBusRace::kPodium) ShowChest(true);
        // The same length TrackWidth gives for round 10, so a later Refresh leaves the finished
        // bus where this drive ended.
        const float past = nearEndWidthProgress + kFinishedPast;
        Tween::Resize(driven, {DrivenWidth(past), height}, 0.5f).Ease(Ease::Linear);
        co_await Tween::AnchorMoveX(bus, BusX(past), 0.5f).Ease(Ease::Linear);
    }
    // Replaces the looping run before stopping, so the wheels do not keep turning under a parked
    // bus.
    bus_->Play("Run", {.loop = false});
    bus_->Stop();
}

// ---- Prepare ----

void PopupPrepareBusRace::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Bus Race", {.onClose = Bind(&PopupPrepareBusRace::OnClickBack), .spacing = 26});
    ui::Node& show = ui::AddNode(panel, "Show").Size(kit::kInnerWidth, 360);
    goFx = &kit::Halo(show, 400);
    kit::Picture(show, Sprite("bus_race/emblem"), 330);
    countdown_ = &ui::AddWidget<CountdownView>(panel, "Countdown");
    textDes = &kit::Body(panel, kInvite, 44);
    textDes->Size(kit::kInnerWidth - 40, 0).FitHeight();
    ui::Layout& podium = ui::AddRow(panel, 30);
    for (int place = 1; place <= WrapperBusRace::kPodium; ++place) {
        ui::Layout& prize = ui::AddColumn(podium, 4);
        // The sizes step down with the place: 110, 100 and 90.
        ChestView::AddTo(prize, 120 - place * 10.f, BusRaceArt::ChestSkin(place));
        kit::Picture(prize, BusRaceArt::Medal(place), 64);
    }
    AddJoin(panel);
}

Routine PopupPrepareBusRace::OnShowPopup() {
    // The button and text are restored first, since an ended countdown hides the one and rewrites
    // the other.
    ShowJoin(true);
    textDes->SetText(kInvite);
    // Join returning false means there is no countdown to follow, so the ended state is set here
    // rather than by DoCountTimer.
    if (!endTimer_.Join(WrapperBusRace::Key(), Bind(&PopupPrepareBusRace::DoCountTimer))) {
        countdown_->Show("Finishing");
        goButton->GetNode().SetActive(false);
        textDes->SetText(kEventOver);
    }
    goFx->SetActive(false);
    co_await WaitSeconds(0.3f);
    goFx->SetActive(true);
}

void PopupPrepareBusRace::DoCountTimer(std::int64_t seconds) {
    if (seconds > 0) return countdown_->Show(TimeExtension::ToTime(seconds));
    countdown_->Show("Finishing");
    goButton->GetNode().SetActive(false);
    textDes->SetText(kRaceOver);
}

// ---- The chest ----

Routine UIChestBusRaceOpen::CoAnimAppear() {
    // Keeps the chest invisible while the base animation runs and the box is shrunk to 0.3 and
    // sent on its jump. It is revealed one frame later, so it is never seen at full size before it
    // pops up.
    SetChestAlpha(0);
    co_await NextFrame();
    co_await UIChestOpen::CoAnimAppear();
    Node& box = chestSkeleton->GetNode();
    box.SetLocalScale(0.3f);
    Tween::LocalJump(box, Vec3(0, -100, 0), 120, 1, 0.37f);
    Tween::Scale(box, 1.f, 0.37f).Ease(Ease::InQuart);
    co_await NextFrame();
    SetChestAlpha(1);
    // The jump and growth take 0.37 seconds; the further half second holds the landed chest before
    // the routine ends.
    co_await WaitSeconds(0.37f + 0.5f);
}

void UIChestBusRaceOpen::OnDisabled() { chestSkeleton->Shown(false); }

// The base claim has to finish before the race popup moves on. If that popup was closed in the
// meantime, nothing follows.
Routine UIChestBusRaceOpen::CoClaim() {
    co_await UIChestOpen::CoClaim();
    if (PopupBusRace::Get().IsShowing()) PopupBusRace::Get().AfterClaim();
}

// ---- The race ----

void PopupBusRace::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Bus Race", {.onClose = Bind(&PopupBusRace::OnClickBack), .spacing = 16});
    kit::RoundButton(panel, "BusRaceInfo", Icon::Info, kit::Blue, Bind(&PopupBusRace::OnClickInfo))
        .OutsideLayout()
        .Dock(ui::TopLeft)
        .At(30, -30);
    countdown_ = &ui::AddWidget<CountdownView>(panel, "Countdown");
    textDes = &kit::Body(panel, kRacing, 40);
    textDes->Size(kit::kInnerWidth - 40, 0).FitHeight();
    rowsNode_ = &ui::AddColumn(panel, 10).GetNode();
    // One row more than there are bots, for the player. The rows are built once and refilled by
    // FillRows on each showing.
    for (int i = 0; i <= WrapperBusRace::kBots; ++i)
        rows_.push_back(&PlayerInPopupBusRace::AddTo(*rowsNode_, kRowSize, Bind(&PopupBusRace::OnClickClaim)));
    for (PlayerInPopupBusRace* row : rows_) row->SetUp(ui::CanvasSize().x);
    goButtonPlay = &kit::Button(panel, "Level 1", kit::Green, Bind(&PopupBusRace::OnClickPlay)).Pulsing();
    continue_ = &kit::Button(panel, "Continue", kit::Green, Bind(&PopupBusRace::OnClickBack));
    continue_->GetNode().SetActive(false);

    // The three places' prizes, pinned on the leaders as the race begins.
    for (int place = 1; place <= WrapperBusRace::kPodium; ++place) {
        ui::Node& tag = ui::AddNode(root, "Tag").Size(90);
        ChestView::AddTo(tag, 80, BusRaceArt::ChestSkin(place));
        tag.SetActive(false);
        goTagTop.push_back(&tag);
    }
    goToolTipReward = &kit::Tooltip(root, {420, 130});
    kit::Caption(*goToolTipReward, "Finish in the top 3 to win a chest!", 36).Size(380, 100);
    goToolTipReward->GetNode().SetLocalScale(0.f);
    uiChest = &ui::AddWidget<UIChestBusRaceOpen>(root, "BusRaceChest");
    uiChest->GetNode().SetActive(false);
}

// Shows the rows as the player last saw them, plays the opening presentation if the race has just
// begun, and after a second drives every row that is behind. The subscription flag pairs with
// OnHidePopup, so the handler is registered only once.
Routine PopupBusRace::OnShowPopup() {
    if (!subscribed_) Messenger::Subscribe<UserBusRace>(Bind(&PopupBusRace::OnRacer));
    subscribed_ = true;
    FillRows();
    SetStateTexts();
    // Runs after SetStateTexts, so that the notice for an ended event is the text that stays.
    if (!endTimer_.Join(WrapperBusRace::Key(), Bind(&PopupBusRace::DoCountTimer))) DoCountTimer(0);
    WrapperBusRace* race = Race();
    if (race && race->GetState() == State::InShowRewardStartRace) co_await CoStartPresentation();
    co_await WaitSeconds(1.f);
    // Fetched again because the race may have gone during the waits above.
    race = Race();
    if (!race) co_return;
    std::map<int, int>& remembered = BusRaceRemembered::PreviousPoint();
    std::vector<Routine> moves;
    for (auto& [code, row] : dictPlayer) {
        const int now = race->GetRound(code);
        if (row->round == now) continue;
        // Remembered before the drive. If a racer was last seen at 3 and now has 5, the row drives
        // from 3 to 5, and closing the popup midway does not replay it next time.
        remembered[code] = now;
        moves.push_back(row->MoveTo(now));
    }
    for (Routine& move : moves) co_await std::move(move);
}

void PopupBusRace::OnHidePopup() {
    endTimer_.Leave();
    if (subscribed_) Messenger::UnSubscribe<UserBusRace>(Bind(&PopupBusRace::OnRacer));
    subscribed_ = false;
    for (ui::Node* tag : goTagTop) tag->SetActive(false);
    goToolTipReward->GetNode().SetLocalScale(0.f);
}

// Gives the first row to the player and the others to the bots in their stored order; rows are not
// sorted by place. dictPlayer is rebuilt here and stays empty without a race, so the loops over it
// then do nothing.
void PopupBusRace::FillRows() {
    dictPlayer.clear();
    goButtonPlay->SetText("Level " + std::to_string(GameContext::LevelCurrent()));
    const WrapperBusRace* race = Race();
    // A race popup opened before any race exists shows the countdown and no racers.
    const bool racing = race && race->data && !race->data->botData.empty();
    rowsNode_->SetActive(racing);
    if (!racing) return;
    const std::map<int, int>& remembered = BusRaceRemembered::PreviousPoint();
    // A racer with no remembered round is shown at the current one and so has nothing to catch up
    // on.
    const auto shown = [&](int code) {
        const auto at = remembered.find(code);
        return at != remembered.end() ? at->second : race->GetRound(code);
    };
    std::vector<int> codes{CurrentUserCode()};
    for (const BotBusRaceData& bot : race->data->botData) codes.push_back(bot.code);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        PlayerInPopupBusRace& row = *rows_[i];
        row.GetNode().SetActive(i < codes.size());
        if (i >= codes.size()) continue;
        const int code = codes[i];
        // Has to come before Init, which uses the rank to decide whether to show the chest.
        row.SetRank(ShownPlace(*race, code));
        row.Init(code, shown(code), *race);
        dictPlayer[code] = &row;
    }
}

// Needs race.data, which callers check first. With two finishers, two racers at 7 rounds and one
// at 4, the finishers take 1 and 2 by order of arrival, and both at 7 share place 3.
int PopupBusRace::ShownPlace(const WrapperBusRace& race, int code) {
    // The finishers in the order they came, then the others by rounds, equal rounds at the same place.
    const std::vector<int>& finished = race.data->topRank;
    if (const auto at = std::ranges::find(finished, code); at != finished.end())
        return static_cast<int>(at - finished.begin()) + 1;
    std::vector<int> rounds;
    const auto count = [&](int racer) {
        if (std::ranges::find(finished, racer) == finished.end()) rounds.push_back(race.GetRound(racer));
    };
    count(CurrentUserCode());
    for (const BotBusRaceData& bot : race.data->botData) count(bot.code);
    return SharedPlace(race.GetRound(code), rounds, static_cast<int>(finished.size()) + 1);
}

std::vector<int> PopupBusRace::RowCodes() const {
    std::vector<int> codes;
    for (const PlayerInPopupBusRace* row : rows_)
        if (row->GetNode().IsActive()) codes.push_back(row->code);
    return codes;
}

// The race is decided once three racers have finished, whatever the countdown says. Until then the
// player can go on playing; afterwards the text gives the result, and Continue appears only for a
// player outside the podium, as the others have a chest to claim.
void PopupBusRace::SetStateTexts() {
    const WrapperBusRace* race = Race();
    continue_->GetNode().SetActive(false);
    if (!race || !race->data) return;
    if (race->data->topRank.size() < WrapperBusRace::kPodium) {
        goButtonPlay->GetNode().SetActive(true);
        // Left alone once the event has ended, so this does not overwrite the notice from
        // DoCountTimer.
        if (!race->IsEndEvent()) textDes->SetText(kRacing);
        return;
    }
    goButtonPlay->GetNode().SetActive(false);
    const int place = race->RankMe();
    continue_->GetNode().SetActive(place > WrapperBusRace::kPodium);
    const std::string name = ClientData::UserInfo().displayName.value_or("You");
    textDes->SetText(place <= WrapperBusRace::kPodium ? name + kCame[place - 1] : std::string(kBetterLuck));
}

// Time running out does not end a race in progress: the player is told to finish while podium
// places remain, and a result already shown is kept.
void PopupBusRace::DoCountTimer(std::int64_t seconds) {
    if (seconds > 0) return countdown_->Show(TimeExtension::ToTime(seconds));
    countdown_->Show("Finishing");
    const WrapperBusRace* race = Race();
    if (race && race->data && race->data->topRank.size() < WrapperBusRace::kPodium) textDes->SetText(kStillFinish);
}

// Ignores a racer with no row here. All places are updated before the drive starts, so a finishing
// row knows its place when its bus reaches the line.
void PopupBusRace::OnRacer(const UserBusRace& racer) {
    const auto row = dictPlayer.find(racer.code);
    const WrapperBusRace* race = Race();
    if (row == dictPlayer.end() || !race) return;
    SetStateTexts();
    // One racer's round moves the places of those it passed or drew level with.
    if (race->data)
        for (auto& [code, shownRow] : dictPlayer) shownRow->SetRank(ShownPlace(*race, code));
    // Recorded as seen, so the next opening does not drive this round again.
    BusRaceRemembered::PreviousPoint()[racer.code] = racer.round;
    StartRoutine(row->second->MoveTo(racer.round));
}

Routine PopupBusRace::CoStartPresentation() {
    WrapperBusRace* race = Race();
    if (!race) co_return;
    // Holds its own copy of the tag pointers and a handle to the tooltip, which is tested before
    // use.
    const auto hide = [tags = goTagTop, tip = Handle<Node>(goToolTipReward->GetNode())] {
        for (ui::Node* tag : tags) tag->SetActive(false);
        if (tip) Tween::Scale(tip, 0.f, 0.3f);
    };
    // The state changes before the first wait, so the presentation is not repeated if the popup is
    // closed while it plays.
    race->SetStateEvent(State::InRace);
    const std::vector<UserBusRace>& leaders = race->RacingPlayers();
    for (std::size_t i = 0; i < goTagTop.size() && i < leaders.size(); ++i) {
        const auto row = dictPlayer.find(leaders[i].code);
        if (row == dictPlayer.end()) continue;
        // Pinned on that racer's row, over the end of its road.
        ui::Node& tag = *goTagTop[i];
        tag.SetParent(row->second->GetNode(), Keep::LocalPose);
        tag.Anchor(ui::Right).At(-150, 20);
        tag.SetActive(true);
    }
    co_await WaitSeconds(0.5f);
    ui::Node& tip = static_cast<ui::Node&>(goToolTipReward->GetNode());
    // The tooltip joins whatever node the first tag hangs on, so it appears beside the leader's
    // row, and as last sibling it is drawn over the row's other parts.
    tip.SetParent(*goTagTop[0]->Parent(), Keep::LocalPose);
    tip.Anchor(ui::Right).At(-260, 110);
    tip.SetAsLastSibling();
    co_await Tween::Scale(tip, 1.f, 0.3f).Ease(Ease::OutBack);
    co_await WaitSeconds(2.f);
    co_await Tween::Scale(tip, 0.f, 0.3f).Ease(Ease::InBack);
    hide();
}

void PopupBusRace::OnClickPlay() {
    SoundManager::Play(SoundKey::TapButton);
    PopupPlay::ShowReplace(false);
}

void PopupBusRace::OnClickClaim() {
    SoundManager::Play(SoundKey::TapButton);
    WrapperBusRace* race = Race();
    if (!race) return;
    // Place and rewards are read before the claim, so the chest that opens matches the place being
    // claimed. When ClaimChest returns 0, no chest opens.
    const int place = race->RankMe();
    const RewardList rewards = race->RewardsOf(place);
    if (race->ClaimChest() == 0) return;
    uiChest->SetReward(rewards).SetSkin(BusRaceArt::ChestSkin(place)).OpenChest();
}

// A tap after the popup has gone does nothing. Closing a race that is not lost leaves it running;
// closing a lost one ends it and offers a new race, unless the event is over.
void PopupBusRace::OnClickBack() {
    if (!IsShowing()) return;
    WrapperBusRace* race = Race();
    if (!race || !race->IsLoseRace()) return BasePopup::OnClickBack();
    race->EndRace();
    if (race->IsEndEvent()) return BasePopup::OnClickBack();
    ReplaceWithInvitation();
}

// Called by the chest once its claim is done; the same choice as after a lost race.
void PopupBusRace::AfterClaim() {
    const WrapperBusRace* race = Race();
    if (race && !race->IsEndEvent()) return ReplaceWithInvitation();
    BasePopup::OnClickBack();
}

void PopupBusRace::ReplaceWithInvitation() {
    // Moves the close callback to the invitation. When the home queue opened this popup, its
    // HandOver then belongs to the invitation instead of this one. A callback being present is
    // also what marks the invitation as AutoPopup rather than Bubble.
    Action back = std::exchange(onBack, {});
    PopupPrepareBusRace& prepare = PopupPrepareBusRace::Get();
    prepare.SetFrom(back ? OpenFrom::AutoPopup : OpenFrom::Bubble);
    // This one, wherever it stands: after a claim the chest's popup may still be over it.
    HidePopup();
    prepare.SetOnBack(std::move(back)).ShowPopup();
}

void PopupBusRace::OnClickInfo() {
    SoundManager::Play(SoundKey::TapButton);
    PopupBusRaceTutorial::Show();
}

// ---- The explanation ----

void PopupBusRaceTutorial::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Bus Race", {.onClose = Bind(&PopupBusRaceTutorial::OnClickBack), .spacing = 22});
    const auto rule = [&](Sprite icon, std::string text) {
        ui::Node& row = kit::ListRow(panel, icon, std::move(text));
        // Leaves 150 on the left for the icon and 30 on the right.
        row.GetInChildren<ui::Text>()->StretchX(150, 30);
        listShow.push_back(&row);
    };
    rule(Sprite("bus_race/point"), "Race four rivals to 10 levels");
    rule(Icon::Car, "Each win moves your bus on");
    rule(Icon::Chest, "The first three win a chest");
    rule(Icon::Retry, "Overtaken? Start a new race");
    auto& ok = kit::Button(panel, "Got It", kit::Green, Bind(&PopupBusRaceTutorial::OnClickBack));
    // Added after the rules, so the button stands last in listShow.
    listShow.push_back(&ok.GetNode());
    closeBtn = &ok.Control();
}

// ---- The popup flow ----

void WrapperBusRace::ActionShowPopup() {
    if (GetState() == State::InPrepare) {
        PopupPrepareBusRace& prepare = PopupPrepareBusRace::Get();
        prepare.SetFrom(OpenFrom::AutoPopup);
        prepare.SetOnBack(&QueueActionShow::HandOver).ShowPopup();
        return;
    }
    PopupBusRace::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup();
}

}  // namespace lanehop
