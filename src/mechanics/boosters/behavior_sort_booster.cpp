#include "mechanics/boosters/behavior_sort_booster.h"

#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/passengers/manager_passenger.h"

namespace lanehop {
namespace {

constexpr BoosterInfo kSort{
    BoosterReward::Enum::SortBooster,     "Sort", "Sort passengers by vehicle color", Icon::Sort, ABDataType::sort,
    KeyDataConfig::levelUnlockSortBooster};

bool IsAnyLotTaken() {
    const Manager_Level& level = *GameManager::Get<Manager_Level>();
    return level.CountFreeLots() < std::ssize(level.DictionaryParking);
}

}  // namespace

Behavior_SortBooster::Behavior_SortBooster(Handle<IBoosterScreen> screen) : Behavior_Booster(kSort, screen) {}

void Behavior_SortBooster::OnStarted() {
    Behavior_Booster::OnStarted();
    Mask().Banner().Anchor(ui::Center).At(0, -60);
    auto& confirm = AdditionalSteps().AddStep<TutorialStep>("Confirm");
    confirm.OnTutorialStepStart.Add(Bind(&Behavior_SortBooster::Step1_Start));
    kit::Button(confirm.GetNode(), "Sort Now", kit::Green, Bind([this, &confirm] {
                    if (IsInAdditionalSteps()) confirm.CompleteTutorialStep();
                }))
        .At(0, -310)
        .Pulsing();
}

std::string Behavior_SortBooster::Refusal() { return IsAnyLotTaken() ? "" : "No car on parking to sort now"; }

bool Behavior_SortBooster::CanShowHint() const { return Behavior_Booster::CanShowHint() && IsAnyLotTaken(); }

void Behavior_SortBooster::Step1_Start() {
    Mask().Prompt("Matching passengers go first");
    spotlight_.emplace().Lift(*GameManager::Get<Manager_Level>()->PassengerStart);
}

void Behavior_SortBooster::EndAdditionalSteps() {
    spotlight_.reset();
    Behavior_Booster::EndAdditionalSteps();
}

Routine Behavior_SortBooster::Sort() {
    OnStartUseBooster();
    co_await Screen().AnnounceSort();
    GameManager::Get<Manager_Passenger>()->SortQueueForSpecificalBus();
    OnEndUseBooster();
}

}  // namespace lanehop
