/*
 * Lines the bus race's racers up in the play popup and keeps the line in step with the race's
 * record. The cards are built once and reused: Refresh, run on enabling and on a racer's message,
 * hides the banner, offers the join button or has FillRows deal the cards out again. The order on
 * screen is nothing but the order of the strip's child nodes, which FillRows sets and StripOrder
 * reads back.
 */
#include "events/bus_race/banner_bus_race.h"

#include <fmt/format.h>

#include "engine/ui/layout.h"
#include "events/bus_race/popups_bus_race.h"
#include "events/event_art.h"
#include "level_ui/play/popup_play.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"

namespace lanehop {
namespace {

constexpr Vec2 kRacerSize{150, 176};
constexpr Color kCard = Rgb(0x2F8FE5);

WrapperBusRace* Race() { return GameDataCenter::Get<WrapperBusRace>(); }

}  // namespace

// ---- The strip ----

Prefab UI_PopupPlay_Banner_Bus_Race::Template() {
    return {"BusRaceBanner", [](Node& area) -> Node& {
                return ui::AddWidget<UI_PopupPlay_Banner_Bus_Race>(area, "BusRaceBanner").Stretch().GetNode();
            }};
}

void UI_PopupPlay_Banner_Bus_Race::OnCreated() {
    Element::OnCreated();
    BuildFrame({.card = kCard, .emblem = Sprite("bus_race/emblem"), .title = "Bus Race", .words = "First to 10 wins!"});
    // Under the invitation's words before the race, over the strip during it.
    countdown_ = &ui::AddWidget<CountdownView>(GetNode(), "Countdown");
    countdown_->Anchor(ui::Top).At(0, -40);

    // Left to right: the racers still on the road, the finish line, and those past it; the leader is furthest right.
    strip_ = &ui::AddRow(*goRace, 6).Anchor(ui::Bottom).At(0, 100).GetNode();
    // One card more than there are bots, for the player.
    for (int i = 0; i <= WrapperBusRace::kBots; ++i)
        rows_.push_back(&ui::AddNode(*strip_, "Racer").Size(kRacerSize).Add<RacerCard>());
    goLineTarget = &ui::AddNode(*strip_, "FinishLine").Size(28, kRacerSize.y);
    kit::Picture(*goLineTarget, Sprite("bus_race/finish"), kRacerSize.y);
}

void UI_PopupPlay_Banner_Bus_Race::OnEnabled() {
    Messenger::Subscribe<UserBusRace>(Bind(&UI_PopupPlay_Banner_Bus_Race::OnRacer));
    Refresh();
}

// Undoes OnEnabled and the countdown that Refresh attached, so a disabled banner is not redrawn by
// messages.
void UI_PopupPlay_Banner_Bus_Race::OnDisabled() {
    Messenger::UnSubscribe<UserBusRace>(Bind(&UI_PopupPlay_Banner_Bus_Race::OnRacer));
    DetachCountdown();
}

void UI_PopupPlay_Banner_Bus_Race::Refresh() {
    const WrapperBusRace* race = Race();
    if (!race || race->GetState() == WrapperBusRace::State::InNotUnlockYet) {
        GetNode().SetActive(false);
        return;
    }
    AttachCountdown();
    const bool prepare = race->GetState() == WrapperBusRace::State::InPrepare;
    goPrepare->SetActive(prepare);
    goRace->SetActive(!prepare);
    // Under the invitation's words, or over the strip of racers.
    if (prepare)
        countdown_->Anchor(ui::Center).At(-70, -62);
    else
        countdown_->Anchor(ui::Top).At(0, -40);
    if (prepare) {
        goButtonJoin->GetNode().SetActive(true);
        goLoading->SetActive(false);
        return;
    }
    FillRows();
}

void UI_PopupPlay_Banner_Bus_Race::FillRows() {
    const WrapperBusRace* race = Race();
    if (!race || !race->data) return;
    // The cards are dealt out anew below. A code left from an earlier race would still point at a
    // card that now shows somebody else.
    dictPlayer.clear();
    std::vector<int> codes{CurrentUserCode()};
    for (const BotBusRaceData& bot : race->data->botData) codes.push_back(bot.code);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->GetNode().SetActive(i < codes.size());
        if (i >= codes.size()) continue;
        rows_[i]->Init(codes[i], race->GetAvatar(codes[i]), race->GetName(codes[i]));
        dictPlayer[codes[i]] = rows_[i];
    }
    int place = 0;
    // Each call moves its card to the left end, so whoever is put first ends up furthest right.
    // With 7 and 3 finished and 5 and 9 still racing, in that order, the strip reads 9, 5, line,
    // 3, 7. The place is counted before the lookup, so a code without a card still takes its place
    // and those after it keep their numbers.
    const auto put = [&](int code) {
        const auto row = dictPlayer.find(code);
        ++place;
        if (row == dictPlayer.end()) return;
        row->second->Show("bus_race", place, fmt::format("{}/{}", race->GetRound(code), WrapperBusRace::QuantityRound));
        row->second->GetNode().SetAsFirstSibling();
    };
    for (int code : race->data->topRank) put(code);
    // Has to stand between the two loops: it goes left of the finishers already put, and the
    // racers put next go left of it.
    goLineTarget->SetAsFirstSibling();
    for (const UserBusRace& racer : race->RacingPlayers()) put(racer.code);
}

std::vector<int> UI_PopupPlay_Banner_Bus_Race::StripOrder() const {
    std::vector<int> codes;
    for (Node* child : strip_->Children()) {
        // Cards without a racer stay in the strip as inactive children and are left out.
        if (!child->IsActive()) continue;
        if (child == goLineTarget) codes.push_back(0);
        if (auto* row = child->Get<RacerCard>()) codes.push_back(row->Code);
    }
    return codes;
}

void UI_PopupPlay_Banner_Bus_Race::DoCountTimer(std::int64_t seconds) {
    countdown_->Show(seconds <= 0 ? std::string("Finishing") : TimeExtension::ToTime(seconds));
}

// In the level scene as at home: the race takes the play popup's place.
void UI_PopupPlay_Banner_Bus_Race::ShowRacePopup() { PopupBusRace::ShowReplace(false); }

}  // namespace lanehop
