/*
 * Shows the rush hour race as a strip that follows the race's state. OnCreated builds the cards
 * once, AssignRows ties them to racer codes, and Refresh fills them and switches between the
 * prepare and race views. Bot updates and a join lead back to Refresh while the strip is enabled,
 * and the end of the race hides it. The countdown is the one place here that moves the race on, to
 * its claim state.
 */
#include "events/rush_hour/banner_rush_hour.h"

#include "engine/ui/layout.h"
#include "events/event_art.h"
#include "events/rush_hour/popups_rush_hour.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"

namespace lanehop {
namespace {

constexpr Vec2 kRacerSize{164, 176};
constexpr Color kCard = Rgb(0xFF8A3D);

WrapperRushHour* Race() { return GameDataCenter::Get<WrapperRushHour>(); }

}  // namespace

// ---- The strip ----

Prefab UI_PopupPlay_Banner_Rush_Hour::Template() {
    return {"RushHourBanner", [](Node& area) -> Node& {
                return ui::AddWidget<UI_PopupPlay_Banner_Rush_Hour>(area, "RushHourBanner").Stretch().GetNode();
            }};
}

void UI_PopupPlay_Banner_Rush_Hour::OnCreated() {
    Element::OnCreated();
    BuildFrame({.card = kCard, .emblem = Sprite("rush_hour/emblem"), .title = "Rush Hour", .words = "Race 4 rivals!"});
    timeNextDay = &ui::AddWidget<UITimeNextDay>(*goPrepare, "NextDay");
    timeNextDay->At(-70, -62);

    countdown_ = &ui::AddWidget<CountdownView>(*goRace, "Countdown");
    countdown_->Anchor(ui::Top).At(0, -40);
    strip_ = &ui::AddRow(*goRace, 10).Anchor(ui::Bottom).At(0, 100).GetNode();
    for (int i = 0; i < WrapperRushHour::kRacers; ++i)
        listPlayerBanner.push_back(&ui::AddNode(*strip_, "Racer").Size(kRacerSize).Add<RacerCard>());

    const WrapperRushHour* race = Race();
    // Without bots there are no racers to assign yet; OnJoinRace does it once the race is joined.
    if (race && race->data && !race->data->botData.empty()) AssignRows();
}

void UI_PopupPlay_Banner_Rush_Hour::OnEnabled() {
    Messenger::Subscribe<BotRushHourData>(Bind(&UI_PopupPlay_Banner_Rush_Hour::OnBot));
    Messenger::Subscribe<WrapperRushHour::JoinRaceEvent>(Bind(&UI_PopupPlay_Banner_Rush_Hour::OnJoinRace));
    Messenger::Subscribe<WrapperRushHour::EndRaceEvent>(Bind(&UI_PopupPlay_Banner_Rush_Hour::OnEndRace));
    // Refreshing on enable catches up with changes that were announced while the strip was not
    // subscribed.
    Refresh();
}

void UI_PopupPlay_Banner_Rush_Hour::OnDisabled() {
    Messenger::UnSubscribe<BotRushHourData>(Bind(&UI_PopupPlay_Banner_Rush_Hour::OnBot));
    Messenger::UnSubscribe<WrapperRushHour::JoinRaceEvent>(Bind(&UI_PopupPlay_Banner_Rush_Hour::OnJoinRace));
    Messenger::UnSubscribe<WrapperRushHour::EndRaceEvent>(Bind(&UI_PopupPlay_Banner_Rush_Hour::OnEndRace));
    // The countdown is let go with the subscriptions, so a disabled strip gets neither ticks nor
    // events.
    DetachCountdown();
}

void UI_PopupPlay_Banner_Rush_Hour::AssignRows() {
    const WrapperRushHour* race = Race();
    if (!race) return;
    const std::vector<int> codes = race->RowCodes();
    for (std::size_t i = 0; i < listPlayerBanner.size(); ++i) {
        // The cards are a fixed set and spare ones are hidden: with five cards and three codes,
        // the last two go.
        const bool used = i < codes.size();
        listPlayerBanner[i]->GetNode().SetActive(used);
        if (used) listPlayerBanner[i]->Init(codes[i], race->GetAvatar(codes[i]), race->GetName(codes[i]));
    }
}

void UI_PopupPlay_Banner_Rush_Hour::Refresh() {
    WrapperRushHour* race = Race();
    // A missing or locked race hides the whole strip and returns before the countdown is attached.
    if (!race || race->GetState() == WrapperRushHour::State::InNotUnlockYet) {
        GetNode().SetActive(false);
        return;
    }
    AttachCountdown();
    using enum WrapperRushHour::State;
    // States other than these two match neither branch, so the views stay as they were.
    if (race->GetState() == InRace) {
        // The sort must come before the cards are filled, because their places are read from the
        // ranking. GetRank counts from 0, hence the + 1.
        race->SortTopRank();
        for (RacerCard* row : listPlayerBanner)
            row->Show("rush_hour", race->GetRank(row->Code) + 1, std::to_string(race->GetPoint(row->Code)));
        const std::vector<int>& ranking = race->data->topRank;
        for (RacerCard* row : listPlayerBanner) {
            // A card takes its code's index in the ranking as its sibling index, so index 0 is
            // first place. A code that is not ranked gives no index, and its card is not moved.
            const auto at = std::ranges::find(ranking, row->Code);
            if (at != ranking.end()) row->GetNode().SetSiblingIndex(static_cast<int>(at - ranking.begin()));
        }
        goRace->SetActive(true);
        goPrepare->SetActive(false);
    } else if (race->GetState() == InPrepare) {
        goPrepare->SetActive(true);
        timeNextDay->GetNode().SetActive(true);
        goButtonJoin->GetNode().SetActive(true);
        goRace->SetActive(false);
        goLoading->SetActive(false);
    }
}

std::vector<int> UI_PopupPlay_Banner_Rush_Hour::RowOrder() const {
    std::vector<int> codes;
    // The scene's children are read rather than listPlayerBanner, which keeps the order of
    // creation and not the order shown.
    for (Node* child : strip_->Children())
        if (auto* row = child->Get<RacerCard>(); row && child->IsActive()) codes.push_back(row->Code);
    return codes;
}

void UI_PopupPlay_Banner_Rush_Hour::DoCountTimer(std::int64_t seconds) {
    if (seconds > 0) return countdown_->Show(TimeExtension::ToTime(seconds));
    // At zero the race moves to claim before the text changes; with no race only the text does.
    if (WrapperRushHour* race = Race()) race->MoveToClaim();
    countdown_->Show("Finishing");
}

void UI_PopupPlay_Banner_Rush_Hour::OnJoinRace(const WrapperRushHour::JoinRaceEvent&) {
    // The codes are assigned first because Refresh looks up ranks and points by them. Detaching
    // the countdown lets Refresh attach it afresh for the joined race.
    AssignRows();
    DetachCountdown();
    Refresh();
}

void UI_PopupPlay_Banner_Rush_Hour::ShowRacePopup() { PopupRushHour::Show(); }

}  // namespace lanehop
