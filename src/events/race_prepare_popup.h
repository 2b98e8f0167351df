// What the races' invitations share: "Join now" at the bottom, "Loading..." in its place once pressed, the race
// joined, and from the bubble the race's popup after a moment; from the popup queue the base hands on. Current is
// the invitation's class, Target the race's popup, Race the event's wrapper.
#pragma once

#include "common_ui/events/prepare_popup.h"
#include "engine/routine/routine.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/kit/kit.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {

template <class Current, class Target, class Race>
class RacePreparePopup : public BasePreparePopup<Current, Target> {
protected:
    static constexpr float kLoadingSeconds = 0.5f;

    static Race* TheRace() { return GameDataCenter::Get<Race>(); }

    void AddJoin(ui::Node& panel) {
        ui::Node& bottom = ui::AddNode(panel, "Join").Size(kit::kInnerWidth, 170);
        goButton =
            &kit::Button(bottom, "Join now", kit::Green, this->Bind(&RacePreparePopup::OnClickContinue)).Pulsing();
        goLoading = &kit::Label(bottom, "Loading...", 56).Size(520, 120).GetNode();
        goLoading->SetActive(false);
    }
    /// The button again, as a showing begins; hidden when the race cannot be joined.
    void ShowJoin(bool canJoin) {
        goLoading->SetActive(false);
        goButton->GetNode().SetActive(canJoin);
    }

    void OnHidePopup() override { endTimer_.Leave(); }
    void JoinEvent() override {
        if (Race* race = TheRace()) race->JoinRace();
    }
    void ContinueFromBubble() override { this->StartRoutine(CoLoading()); }

    ui::Text* textDes = nullptr;
    ui::Node* goLoading = nullptr;
    kit::PushButton* goButton = nullptr;
    CountdownFollow endTimer_;

private:
    Routine CoLoading() {
        goLoading->SetActive(true);
        goButton->GetNode().SetActive(false);
        co_await WaitSeconds(kLoadingSeconds);
        Target::ShowReplace(false);
    }
};

}  // namespace lanehop
