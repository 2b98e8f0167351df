/*
 * Builds the rush hour popups and moves the player from invitation to race, final place and chest.
 * PopupRushHour is the centre: its Refresh sorts the race, fills the rows and shows either the
 * running race or the final place, and it is called on showing and on each bot update. When the
 * countdown reaches zero the race moves to claim. From there a winner claims through the chest,
 * which leads back to the invitation, while for the others closing the popup ends the race shortly
 * after.
 */
#include "events/rush_hour/popups_rush_hour.h"

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "events/event_art.h"
#include "events/racer_card.h"
#include "toolkit/extensions/tween_extension.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"

namespace lanehop {
namespace {

constexpr float kEndAfterBackSeconds = 0.5f;
constexpr Vec2 kRowSize{800, 132};
constexpr Color kPlayerRow = Rgb(0xFFE9A8);

constexpr const char* kInvite = "Battle is in 1 HOUR!\nCompete with others to win the rewards! ";
constexpr const char* kEventOver = "Event is over!\n Wait for next season!";
constexpr const char* kRaceOver = "The race is over!\n Wait for next season!";

WrapperRushHour* Race() { return GameDataCenter::Get<WrapperRushHour>(); }

/// The emblem beside a line or two of words.
ui::Node& Intro(Node& parent, const char* words) {
    ui::Layout& row = ui::AddRow(parent, 24);
    kit::Picture(row, Sprite("rush_hour/emblem"), 200);
    // The height of 0 is only a start; FitHeight sets it from the wrapped words.
    kit::Body(row, words, 44).Size(520, 0).FitHeight();
    return row;
}

}  // namespace

Sprite RushHourMedal::Of(int place) { return RaceMedal("rush_hour", place); }

// ---- A racer's row ----

PlayerRushHour& PlayerRushHour::AddTo(Node& parent, bool withChest, Vec2 size) {
    // The size is set before the widget is added, because OnCreated derives its measures from it.
    return ui::AddNode(parent, "Racer").Size(size).Add<PlayerRushHour>(withChest);
}

void PlayerRushHour::OnCreated() {
    ui::Node& node = static_cast<ui::Node&>(GetNode());
    const Vec2 size = node.GetSize();
    const float unit = size.y;  // every part is scaled to the row's height
    plate_ = &ui::AddImage(node, "kit/row").Stretch();
    imageRank = &kit::Picture(node, RushHourMedal::Of(1), unit * 0.8f).Anchor(ui::Left).At(unit * 0.55f, 0);
    tRank = &kit::Label(imageRank->GetNode(), "", unit * 0.34f).Size(unit * 0.5f).At(0, -unit * 0.08f);
    ui::Image& frame = kit::Picture(node, Sprite("avatars/frame"), unit * 0.8f).Anchor(ui::Left).At(unit * 1.5f, 0);
    avatarImage = &kit::Picture(frame.GetNode(), AvatarOf(0), unit * 0.66f);
    tName = &kit::Caption(node, "", unit * 0.34f).Literal().Anchor(ui::Left).Pivot(ui::Left).At(unit * 2.05f, 0);
    // The name gets what the parts on both sides leave. In a row of 800 by 132 it starts at about
    // 271 and is about 259 wide.
    tName->Size(size.x - unit * 4.1f, unit * 0.5f).Align(ui::Left);
    tPoint = &kit::Label(node, "0", unit * 0.36f).Anchor(ui::Right).Pivot(ui::Right).At(-unit * 0.25f, 0);
    tPoint->Size(unit * 1.4f, unit * 0.5f).Align(ui::Right);
    // Rows made without a chest keep a null pointer, which Refresh tests before using it.
    if (withChest_) {
        chest = &kit::Picture(node, Icon::Chest, unit * 0.62f).Anchor(ui::Right).At(-unit * 1.95f, 0).GetNode();
        chest->SetActive(false);
    }
}

void PlayerRushHour::Init(int code, int avatar) {
    Code = code;
    avatarImage->SetSprite(AvatarOf(avatar));
    plate_->Tint(code == CurrentUserCode() ? kPlayerRow : kWhite);
}

void PlayerRushHour::Refresh(const WrapperRushHour& race) {
    const int place = race.GetRank(Code) + 1;
    // The order of the rows is the race's; racers on equal points wear the same place.
    std::vector<int> points;
    // Without a record the list stays empty, and the medal falls back to the racer's own rank.
    if (race.data)
        for (const int code : race.data->topRank) points.push_back(race.GetPoint(code));
    ShowPlace(*imageRank, *tRank, "rush_hour", points.empty() ? place : SharedPlace(race.GetPoint(Code), points));
    tPoint->SetText(std::to_string(race.GetPoint(Code)));
    tName->SetText(race.GetName(Code));
    // The chest follows the racer's own rank, not the shared place, so of two racers level at the
    // top only the one ranked first shows it.
    if (chest) chest->SetActive(place == 1);
}

// ---- Prepare ----

void PopupPrepareRushHour::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Rush Hour", {.onClose = Bind(&PopupPrepareRushHour::OnClickBack)});
    kit::Showcase(panel, Sprite("rush_hour/emblem"), 380);
    textDes = &kit::Body(panel, kInvite, 46);
    ui::Layout& rewards = ui::AddRow(panel, 20);
    for (Icon icon : {Icon::Sort, Icon::Shuffle, Icon::Vip, Icon::Merge})
        kit::RewardTile(rewards, icon, "x1").Scaled(0.8f);
    AddJoin(panel);
}

Routine PopupPrepareRushHour::OnShowPopup() {
    // The button and the words are set back first, since an earlier showing may have ended with
    // the button hidden and another text.
    ShowJoin(true);
    textDes->SetText(kInvite);
    if (!Race()) {
        goButton->GetNode().SetActive(false);
        textDes->SetText(kEventOver);
    }
    // The popup shows no time itself; it follows the countdown only to withdraw the invitation
    // when the time runs out.
    endTimer_.Join(WrapperRushHour::Key(), Bind(&PopupPrepareRushHour::DoCountTimer));
    co_return;
}

void PopupPrepareRushHour::DoCountTimer(std::int64_t seconds) {
    // Ticks with time left change nothing here.
    if (seconds > 0) return;
    goButton->GetNode().SetActive(false);
    textDes->SetText(kRaceOver);
}

// ---- The chest ----

Routine UIChestRushHourOpen::CoAnimAppear() {
    // The chest stays invisible through the base animation and the change of size below, so it is
    // not seen jumping to its starting pose.
    SetChestAlpha(0);
    co_await UIChestOpen::CoAnimAppear();
    Node& box = chestSkeleton->GetNode();
    box.SetLocalScale(0.3f);
    // A hop in a high arc to below the rewards.
    DoLocalMoveBezier(&box, Vec3(0, -300, 0), Vec3(0, 1000, 0), 0.5f, PathType::Linear);
    // The move and the scaling start together and last 0.5 s each. Neither is awaited here, so the
    // chest can be revealed while they run.
    Tween::Scale(box, 0.7f, 0.5f).Ease(Ease::InQuart);
    // One frame passes before the reveal, which gives the tweens time to take hold.
    co_await NextFrame();
    SetChestAlpha(1);
    // The first 0.5 s covers the tweens, and the other 0.6 s lets the chest rest before the caller
    // goes on.
    co_await WaitSeconds(0.5f + 0.6f);
}

Routine UIChestRushHourOpen::CoClaim() {
    co_await UIChestOpen::CoClaim();
    // The race is looked up only after the claim has played out, as it may have changed meanwhile.
    // The invitation returns only while the event still runs.
    const WrapperRushHour* race = Race();
    if (race && !race->IsEndEvent()) PopupPrepareRushHour::Show();
}

// ---- The race ----

void PopupRushHour::Build(ui::Node& root) {
    panel_ = &kit::Panel(root, "Rush Hour", {.onClose = Bind(&PopupRushHour::OnClickBack), .spacing = 20});
    // The info button is docked to the panel's corner outside the column, so it takes no room
    // among the rows.
    kit::RoundButton(*panel_, "RushHourInfo", Icon::Info, kit::Blue, Bind(&PopupRushHour::OnClickInfo))
        .OutsideLayout()
        .Dock(ui::TopLeft)
        .At(30, -30);
    countdown_ = &ui::AddWidget<CountdownView>(*panel_, "Countdown");
    tArtOnRace = &Intro(*panel_, "Win levels to score!\nMore vehicles and combos, more points.");
    rowsNode_ = &ui::AddColumn(*panel_, 12).GetNode();
    for (int i = 0; i < WrapperRushHour::kRacers; ++i)
        listPlayerRushHour.push_back(&PlayerRushHour::AddTo(*rowsNode_, true, kRowSize));

    // The final view is built along with the rows and kept hidden; ShowFinalPlace only fills it
    // and switches it on.
    final_ = &ui::AddColumn(*panel_, 16).GetNode();
    ui::Layout& place = ui::AddRow(*final_, 20);
    imageRank = &kit::Picture(place, RushHourMedal::Of(1), 150);
    textRank = &kit::Label(imageRank->GetNode(), "", 60).Size(80).At(0, -10);
    textPlace_ = &kit::Caption(place, "", 52).Size(520, 90);
    chest = &ui::AddNode(*final_, "Prize").Size(kit::kInnerWidth, 180);
    kit::Halo(*chest, 260);
    kit::Picture(*chest, Icon::Chest, 170);
    // Claim and Continue are both made here, and ShowFinalPlace leaves just one of them visible.
    claim = &kit::Button(*final_, "Claim", kit::Green, Bind(&PopupRushHour::OnClickClaim)).Pulsing();
    continue_ = &kit::Button(*final_, "Continue", kit::Green, Bind(&PopupRushHour::OnClickBack));
    uiChest = &ui::AddWidget<UIChestRushHourOpen>(root, "RushHourChest");
    uiChest->GetNode().SetActive(false);
    final_->SetActive(false);
    // This has to follow the loop that fills listPlayerRushHour, because it assigns codes to those
    // rows.
    AssignRows();
}

void PopupRushHour::AssignRows() {
    const WrapperRushHour* race = Race();
    // Without a race the player's own code stands in, so there is still one code to assign.
    const std::vector<int> codes = race ? race->RowCodes() : std::vector<int>{CurrentUserCode()};
    // The player takes the last row, the bots those before it; rows without a racer stay hidden.
    for (std::size_t i = 0; i < listPlayerRushHour.size(); ++i) {
        // Rows and codes are matched from their ends. With five rows and three codes, row 4 takes
        // code 2, row 3 code 1 and row 2 code 0; for rows 1 and 0 fromEnd is 3 and 4, so they are
        // unused.
        const std::size_t fromEnd = listPlayerRushHour.size() - 1 - i;
        const bool used = fromEnd < codes.size();
        PlayerRushHour& row = *listPlayerRushHour[i];
        row.GetNode().SetActive(used && (codes.size() > 1 || i + 1 == listPlayerRushHour.size()));
        if (!used) continue;
        const int code = codes[codes.size() - 1 - fromEnd];
        row.Init(code, race ? race->GetAvatar(code) : 0);
    }
}

Routine PopupRushHour::OnShowPopup() {
    AssignRows();
    // The flag keeps a second showing without a hide between from subscribing twice, and lets
    // OnHidePopup remove only what was added.
    if (!subscribed_) Messenger::Subscribe<BotRushHourData>(Bind(&PopupRushHour::OnBot));
    subscribed_ = true;
    Refresh();
    co_return;
}

void PopupRushHour::OnHidePopup() {
    endTimer_.Leave();
    if (subscribed_) Messenger::UnSubscribe<BotRushHourData>(Bind(&PopupRushHour::OnBot));
    subscribed_ = false;
}

void PopupRushHour::Refresh() {
    WrapperRushHour* race = Race();
    // When the countdown cannot be joined no tick will set the text, so it is set here.
    if (!endTimer_.Join(WrapperRushHour::Key(), Bind(&PopupRushHour::DoCountTimer))) countdown_->Show("Finishing");
    // Before any race exists there is only the countdown.
    const bool racing = race && race->data && !race->data->botData.empty();
    rowsNode_->SetActive(racing);
    if (!racing) {
        tArtOnRace->SetActive(true);
        final_->SetActive(false);
        return;
    }
    // Once the race is in claim the ranking is no longer sorted, so the final places stay as they
    // were settled. Before that, the sort must precede the rows' Refresh, which reads ranks from
    // it.
    if (race->GetState() != WrapperRushHour::State::Claim) race->SortTopRank();
    for (PlayerRushHour* row : listPlayerRushHour) row->Refresh(*race);
    const std::vector<int>& ranking = race->data->topRank;
    for (PlayerRushHour* row : listPlayerRushHour) {
        // The index in the ranking becomes the row's sibling index; a row whose code is not ranked
        // is not moved.
        const auto at = std::ranges::find(ranking, row->Code);
        if (at != ranking.end()) row->GetNode().SetSiblingIndex(static_cast<int>(at - ranking.begin()));
    }
    if (race->GetState() == WrapperRushHour::State::Claim) {
        ShowFinalPlace();
    } else {
        tArtOnRace->SetActive(true);
        final_->SetActive(false);
    }
}

std::vector<int> PopupRushHour::RowOrder() const {
    std::vector<int> codes;
    // The children are walked because their order is the one on screen, while listPlayerRushHour
    // keeps the order of creation. Hidden rows are left out.
    for (Node* child : rowsNode_->Children())
        if (auto* row = child->Get<PlayerRushHour>(); row && child->IsActive()) codes.push_back(row->Code);
    return codes;
}

void PopupRushHour::DoCountTimer(std::int64_t seconds) {
    if (seconds > 0) return countdown_->Show(TimeExtension::ToTime(seconds));
    WrapperRushHour* race = Race();
    if (race) race->MoveToClaim();
    countdown_->Show("Finishing");
    // The state is read again after MoveToClaim, and the final view appears only if the race
    // really is in claim.
    if (race && race->GetState() == WrapperRushHour::State::Claim) ShowFinalPlace();
}

void PopupRushHour::ShowFinalPlace() {
    const WrapperRushHour* race = Race();
    if (!race) return;
    tArtOnRace->SetActive(false);
    final_->SetActive(true);
    // This is the player's own rank, counted from 1, even when another racer has equal points.
    const int place = race->GetRank(CurrentUserCode()) + 1;
    ShowPlace(*imageRank, *textRank, "rush_hour", place);
    static constexpr const char* kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th"};
    // The clamp keeps the index inside the five ordinals: place 3 reads index 2, "3rd", and a
    // place beyond 5 reads "5th".
    textPlace_->SetText(place == 1 ? std::string("You won the race!")
                                   : fmt::format("You finished {}", kOrdinals[std::clamp(place, 1, 5) - 1]));
    chest->SetActive(place == 1);
    claim->GetNode().SetActive(place == 1);
    continue_->GetNode().SetActive(place != 1);
}

void PopupRushHour::OnClickClaim() {
    SoundManager::Play(SoundKey::TapButton);
    WrapperRushHour* race = Race();
    if (!race) return;
    // The rewards are copied before ClaimWin, so the chest has them whatever the claim does to the
    // record.
    const RewardList rewards = race->GetRewardWin();
    // A refused claim ends here, with the button still visible and the chest closed.
    if (!race->ClaimWin()) return;
    // Hiding the button prevents a second claim while the chest is opening.
    claim->GetNode().SetActive(false);
    uiChest->SetReward(rewards).OpenChest();
}

void PopupRushHour::OnClickBack() {
    // A further tap after the popup has begun to close is ignored, so the delayed end below is not
    // scheduled twice.
    if (!IsShowing()) return;
    BasePopup::OnClickBack();
    const WrapperRushHour* race = Race();
    // Rank 0 is the winner, whose race is not ended here, so that closing the popup does not cost
    // the unclaimed prize.
    if (!race || race->GetState() != WrapperRushHour::State::Claim || race->GetRank(CurrentUserCode()) == 0) return;
    // The delay runs on the popup manager, and the callback captures nothing from this popup,
    // which is closing. It looks the race up again and checks the state once more, since either
    // may have changed in that half second.
    PopupUIManager::Instance().After(WaitSeconds(kEndAfterBackSeconds), [] {
        WrapperRushHour* race = Race();
        if (race && race->GetState() == WrapperRushHour::State::Claim) race->EndRace();
    });
}

void PopupRushHour::OnClickInfo() {
    SoundManager::Play(SoundKey::TapButton);
    PopupRushHourTutorial::Show();
}

// ---- The explanation ----

void PopupRushHourTutorial::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Rush Hour", {.onClose = Bind(&PopupRushHourTutorial::OnClickBack), .spacing = 22});
    // The helper adds a row and also records it in listShow, so the list follows the rows from top
    // to bottom with the button last.
    const auto rule = [&](Sprite icon, std::string text) {
        ui::Node& row = kit::ListRow(panel, icon, std::move(text));
        // The text is stretched with margins of 150 and 30, the wider one leaving room for the
        // icon.
        row.GetInChildren<ui::Text>()->StretchX(150, 30);
        listShow.push_back(&row);
    };
    rule(Icon::Clock, "Race four rivals for one hour");
    rule(Icon::Car, "Win levels: every vehicle scores");
    rule(Icon::Flame, "Combos and hard levels score more");
    rule(Icon::Chest, "First place wins four boosters");
    auto& ok = kit::Button(panel, "Got It", kit::Green, Bind(&PopupRushHourTutorial::OnClickBack));
    listShow.push_back(&ok.GetNode());
    closeBtn = &ok.Control();
}

}  // namespace lanehop
