/*
 * Has the waiting queue reordered to suit the vehicles in the lots. A tap is turned down with a
 * notice while all lots are free; otherwise a step of its own lights the queue and waits for Sort
 * Now. The effect is a routine that announces the sort, waits for the announcement to end and then
 * lets the passenger manager reorder the queue.
 */
#include "mechanics/boosters/behavior_sort_booster.h"

#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/passengers/manager_passenger.h"
#include "toolkit/notify/notifier_common.h"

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
    auto& confirm = AdditionalSteps().AddStep<TutorialStep>("Confirm");
    confirm.OnTutorialStepStart.Add(Bind(&Behavior_SortBooster::Step1_Start));
    kit::Button(confirm.GetNode(), "Sort Now", kit::Green, Bind([this, &confirm] {
                    // A press that arrives outside the steps must not complete one.
                    if (IsInAdditionalSteps()) confirm.CompleteTutorialStep();
                }))
        .At(0, -120)
        .Pulsing();
}

void Behavior_SortBooster::UseBooster() {
    // Once the steps run, a tap goes to the base class even if the last lot has emptied meanwhile.
    if (IsAnyLotTaken() || IsInAdditionalSteps()) return Behavior_Booster::UseBooster();
    NotifierCommon::Show("No car on parking to sort now");
}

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
