// What the races' strips under the play popup share: a card in the event's colour with the invitation (emblem, title,
// words and "Join now") before the race and a strip of racer cards during it, the race's countdown, and the join,
// which shows "Loading..." and then the race's popup. Derived is the strip's class, Race the event's wrapper; Derived
// gives `ShowRacePopup()` and `DoCountTimer(seconds)`.
#pragma once

#include <cstdint>
#include <string>

#include "common_ui/widgets/countdown.h"
#include "engine/routine/routine.h"
#include "events/racer_card.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/kit/kit.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {

template <class Derived, class Race>
class RaceBanner : public ui::Widget<Derived> {
protected:
    struct Look {
        Color card;
        Sprite emblem;
        std::string title, words;
    };

    static constexpr float kLoadingSeconds = 0.5f;

    static Race* TheRace() { return GameDataCenter::Get<Race>(); }

    /// The card, the invitation ("Prepare") and an empty "Race" for the strip.
    void BuildFrame(const Look& look) {
        ui::Node& node = this->GetNode();
        ui::AddImage(node, Sprite("banners/card")).Tint(look.card).Stretch();
        ui::AddImage(node, Sprite("banners/card_shine")).Dock(ui::Top).Size(0, 120).At(0, -14).StretchX(24, 24);

        goPrepare = &ui::AddNode(node, "Prepare").Stretch();
        kit::Picture(*goPrepare, look.emblem, 200).Anchor(ui::Left).At(125, 0);
        kit::Label(*goPrepare, look.title, 58).Size(320, 76).At(-70, 60);
        kit::Label(*goPrepare, look.words, 38).Size(320, 50).At(-70, 4);
        ui::Node& join = ui::AddNode(*goPrepare, "JoinArea").Size(270, 140).Anchor(ui::Right).At(-150, 0);
        goButtonJoin = &kit::Button(join, "Join now", kit::Green, this->Bind(&RaceBanner::OnClickJoin))
                            .Size(260, 124)
                            .FontSize(50)
                            .Pulsing();
        goLoading = &kit::Label(join, "Loading...", 44).Size(290, 80).GetNode();
        goLoading->SetActive(false);

        goRace = &ui::AddNode(node, "Race").Stretch();
        goRace->SetActive(false);
    }

    /// The countdown follows the race's end timer, once; "Finishing" when there is none.
    void AttachCountdown() {
        if (!endTimer_.Join(Race::Key(), this->Bind(&Derived::DoCountTimer))) countdown_->Show("Finishing");
    }
    void DetachCountdown() { endTimer_.Leave(); }

    ui::Node *goPrepare = nullptr, *goRace = nullptr, *goLoading = nullptr;
    kit::PushButton* goButtonJoin = nullptr;
    CountdownView* countdown_ = nullptr;

private:
    void OnClickJoin() {
        SoundManager::Play(SoundKey::TapButton);
        if (Race* race = TheRace()) race->JoinRace();
        this->StartRoutine(CoJoin());
    }
    Routine CoJoin() {
        goLoading->SetActive(true);
        goButtonJoin->GetNode().SetActive(false);
        co_await WaitSeconds(kLoadingSeconds);
        static_cast<Derived*>(this)->ShowRacePopup();
    }

    CountdownFollow endTimer_;
};

}  // namespace lanehop
