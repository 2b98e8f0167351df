#include "drive/subjects/board.h"

#include "common_ui/flow/queue_action_show.h"
#include "core/board/behavior_gara.h"
#include "core/board/behavior_parking_lot.h"
#include "core/board/dimensions.h"
#include "core/board/manager_level.h"
#include "core/board/manager_size_field.h"
#include "core/feedback/manager_compliment.h"
#include "core/game/game_manager.h"
#include "core/game/manager_win_lose.h"
#include "core/passengers/manager_passenger.h"
#include "core/tutorial/tutorial.h"
#include "core/vehicle/behavior_bus.h"
#include "core/vehicle/manager_bus_move.h"
#include "drive/live_board.h"
#include "drive/solution.h"
#include "drive/subjects/subjects.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"
#include "mechanics/convoy/manager_bus_convoy.h"
#include "mechanics/locks/lock_manager.h"
#include "mechanics/missions/manager_surprise_mission.h"
#include "mechanics/pin/manager_safety_pin.h"
#include "player/config/game_context.h"
#include "toolkit/popup/popup_ui_manager.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop::drive {
namespace {

constexpr double kLongestOpening = 60, kLongestLevel = 1200, kLongestSettling = 30;
constexpr int kFramesBetweenLooks = 12;
/// Home is settled once no popup has come for this long: the flows of a login open theirs one after another.
constexpr int kSettledFrames = 90;

Manager_Level* Level() { return GameManager::Get<Manager_Level>(); }

bool IsTutorialRunning() {
    const auto* tutorial = PopupUIManager::Instance().StackPopupTrans().GetInChildren<Tutorial>();
    return tutorial && tutorial->IsLive();
}

/// The level's pins, those pulled out among them, in the level's order: a pin's place is its number.
std::span<Behavior_SafetyPin* const> Pins() {
    const auto* pins = GameManager::Get<Manager_SafetyPin>();
    return pins ? std::span(pins->SafetyPins()) : std::span<Behavior_SafetyPin* const>();
}

bool IsStill() {
    if (GameManager::Get<Manager_BusMove>()->IsBusy()) return false;
    for (const auto& [door, queue] : GameManager::Get<Manager_Passenger>()->Queues)
        if (queue.Front() && (queue.StateFirst() != PassengerState::OnStanding || queue.IsCanDequeue())) return false;
    return std::ranges::none_of(Level()->DictionaryGara.Values(), &Behavior_Gara::IsReleasing);
}

/// Every vehicle that stands on the board, then those of the belts that are in sight, in a steady order.
std::vector<Behavior_Bus*> StandingVehicles() {
    std::vector<Behavior_Bus*> vehicles;
    if (!Level()) return vehicles;
    vehicles = Level()->DictionaryBus.Values();
    for (const auto& held : Level()->DictionaryBusFromMeta)
        for (Behavior_Bus* bus : held->Values())
            if (bus && bus->IsLive()) vehicles.push_back(bus);
    return vehicles;
}

Behavior_Bus* FindVehicle(int localId) {
    for (Behavior_Bus* bus : StandingVehicles())
        if (bus->Data.localId == localId) return bus;
    return nullptr;
}

/// The solver's reading: a tutorial's step or a booster may take a tap that the board's own checks refuse.
bool WouldLeave(const Behavior_Bus& bus) {
    for (const IManagerMeta* mechanic : GameManager::GetAllMeta())
        if (const auto* locks = dynamic_cast<const LockManager*>(mechanic); locks && locks->IsLocked(bus)) return false;
    const auto* convoys = GameManager::Get<Manager_BusConvoy>();
    const Behavior_BusConvoy* convoy = convoys ? convoys->ConvoyOf(bus) : nullptr;
    return convoy ? convoy->CanDrive() : !bus.BlockedBy;
}

/// By the game's own checks of a tap, and a finger reaches it where the driver taps.
bool IsFree(const Behavior_Bus& bus) {
    return bus.ClickBus->WouldSendOff() && PickNode(PixelOf(bus)) == &bus.boxToClick->GetNode();
}

Vec2 PinPixel(const Behavior_SafetyPin& pin) {
    return GameManager::Camera().WorldToScreen(pin.boxToClick->WorldCenter());
}

const Behavior_SafetyPin* FreePin() {
    for (const Behavior_SafetyPin* pin : Pins())
        if (pin->IsLive() && !pin->BlockedBy) return pin;
    return nullptr;
}

const Behavior_Bus* FollowSolution() {
    const Behavior_Bus* next = NextInSolution(*Level());
    if (!next || !next->boxToClick->IsLive() || !WouldLeave(*next)) return nullptr;
    // Passengers go to the right seats only if vehicles of a colour arrive in order, and neither door runs ahead.
    if (GameManager::Get<Manager_Passenger>()->Queues.size() > 1 && !IsStill()) return nullptr;
    for (const auto& [id, lot] : Level()->DictionaryParking)
        if (lot->bus && lot->bus->Data.color == next->Data.color && lot->bus->BusState == BusState::OnMovingToParking)
            return nullptr;
    return next;
}

/// Gives up when the search keeps choosing a vehicle that the game holds back.
constexpr int kLongestMisreading = 20;
/// Positions of the board that the search may look at for one tap.
constexpr int kSearchBudget = 200'000;

/// The level that the search has taken over, so that the stored solution is not picked up again.
const Manager_Level* searched = nullptr;
/// The search's last choice, and how often in a row it has been chosen.
int lastChoice = -1, timesChosen = 0;

/// The first tap of a win found from the board as it stands. Null while the board is on the move, or while that
/// vehicle is still out of sight.
const Behavior_Bus* Search() {
    const auto board = ReadLiveBoard();
    if (!board) return nullptr;
    const auto taps = SolvePuzzle(board->puzzle, kSearchBudget);
    if (!taps) Fail("no win by taps alone can be found from this board");
    Behavior_Bus* next = taps->empty() ? nullptr : board->vehicles[taps->front()];
    if (!next) return nullptr;
    // A vehicle that has left never comes back with its number.
    timesChosen = std::exchange(lastChoice, next->Data.id) == next->Data.id ? timesChosen + 1 : 0;
    if (timesChosen > kLongestMisreading)
        Fail("vehicle {} is free by the search's reading of the board, but a tap does not send it off",
             next->Data.localId);
    return next->boxToClick->IsLive() && WouldLeave(*next) ? next : nullptr;
}

void Ready(Driver& driver, const Words&) {
    const auto closePopups = [] {
        if (BoardTakesTaps()) return true;
        if (Time::Frame() % kFramesBetweenLooks != 0 || LoadSceneManager::IsLoading()) return false;
        for (const char* name : {"Continue", "Claim", "OK", "Play", "Close"}) {
            if (const auto button = ui::FindTapTarget(name)) {
                Input::PostTap(button->pixel);
                break;
            }
        }
        return false;
    };
    if (!driver.RunUntil(closePopups, kLongestOpening)) Fail("no level came to take taps");
}

void SettleHome(Driver& driver, const Words&) {
    int quietFrames = 0;
    const auto closePopups = [&] {
        const auto* popups = PopupUIManager::TryInstance();
        if (LoadSceneManager::IsLoading() || !Scenes::IsLoaded(SceneNames::kHome) || !popups) {
            quietFrames = 0;
            return false;
        }
        // The opening's bubbles play with the input off before its popups come.
        const auto* queue = QueueActionShow::TryInstance();
        const bool opening = queue && !queue->IsFinished();
        if (popups->StackPopupShowing().empty()) {
            quietFrames = opening ? 0 : quietFrames + 1;
            return quietFrames >= kSettledFrames;
        }
        quietFrames = 0;
        if (Time::Frame() % kFramesBetweenLooks != 0) return false;
        for (const char* name : {"Claim", "Great", "Close", "OK", "Continue"}) {
            if (const auto button = ui::FindTapTarget(name)) {
                Input::PostTap(button->pixel);
                break;
            }
        }
        return false;
    };
    if (!driver.RunUntil(closePopups, kLongestOpening)) Fail("home did not settle without popups");
}

void TapVehicle(Driver& driver, const Words& arguments) {
    const int localId = std::stoi(arguments[0]);
    const Behavior_Bus* bus = FindVehicle(localId);
    if (!bus) Fail("vehicle {} is not on the board", localId);
    driver.Tap(PixelOf(*bus));
}

void TapPin(Driver& driver, const Words& arguments) {
    const int id = ToCount(arguments[0]);
    if (id >= std::ssize(Pins()) || !Pins()[id]->IsLive()) Fail("pin {} is not on the board", id);
    driver.Tap(PinPixel(*Pins()[id]));
}

/// The level's end has come, or is on its way.
bool IsOver() {
    const auto* endings = GameManager::Get<Manager_WinLose>();
    return !GameManager::IsPlaying() || (endings && !endings->Loss().empty());
}

void Settle(Driver& driver, const Words& arguments) {
    const double seconds = arguments.empty() ? kLongestSettling : ToNumber(arguments[0]);
    if (!Level()) Fail("no level is open");
    const auto lotsAtRest = [] {
        return std::ranges::none_of(Level()->DictionaryParking, [](const auto& entry) {
            const Behavior_Bus* parked = entry.second->bus;
            return parked && (parked->BusState != BusState::OnParking || parked->IsFull());
        });
    };
    const auto settled = [&] {
        return IsOver() || (BoardTakesTaps() && IsStill() && lotsAtRest() &&
                            std::ranges::none_of(Pins(), &Behavior_SafetyPin::IsMoving));
    };
    if (!driver.RunUntil(settled, seconds)) Fail("the board did not come to rest");
}

void TapLot(Driver& driver, const Words&) {
    if (!Level() || Level()->AdsParkingLots.empty()) Fail("no lot is locked");
    driver.Tap(GameManager::Camera().WorldToScreen(Level()->AdsParkingLots.back()->GetNode().Position()));
}

void Solve(Driver& driver, const Words&) {
    Ready(driver, {});
    const auto playOn = [] {
        PlayAStep();
        return !GameManager::IsPlaying();
    };
    if (GameManager::Instance() && GameManager::Instance()->GameState == GameState::Lose)
        Fail("the level is lost already");
    driver.RunUntil(playOn, kLongestLevel);
    const GameManager* game = GameManager::Instance();
    if (!game || game->GameState != GameState::Win)
        Fail("the level was {}", game && game->GameState == GameState::Lose ? "lost" : "not won");
}

void SetMission(Driver&, const Words& arguments) {
    if (!Level()) Fail("no level is open");
    const SupriseMissionSheet row{.cooldown = std::stoi(arguments[0]),
                                  .vehicleTypeAmount = std::stoi(arguments[1]),
                                  .colorAmount = std::stoi(arguments[2]),
                                  .requireAmount = std::stoi(arguments[3])};
    SupriseMissionSheet::SetDictionary({{GameContext::LevelCurrent(), row}});
    GameManager::Get<Manager_SurpriseMission>()->LoadData();
}

/// As if vehicles filled one after another fast enough for each compliment in turn.
void Combo(Driver&, const Words& arguments) {
    auto* compliments = GameManager::Get<Manager_Compliment>();
    Behavior_Bus* any = nullptr;
    if (Level())
        for (const auto& [id, bus] : Level()->DictionaryBus)
            if (bus && !any) any = bus;
    if (!compliments || !any) Fail("no level with vehicles is open");
    const int tier = ToCount(arguments[0]);
    for (int fills = 0; compliments->MaxLevel() < tier && fills < 1000; ++fills) compliments->CallbackGetCarFull(*any);
    if (compliments->MaxLevel() < tier) Fail("the compliments stop at tier {}", compliments->MaxLevel());
}

Json GameStateName() {
    constexpr const char* kNames[] = {"Playing", "Win", "Lose", "Editor"};
    return GameManager::Instance() ? Json(kNames[static_cast<int>(GameManager::Instance()->GameState)]) : Json();
}

/// Whether the popups of the scene's opening have all shown and handed on; null in a scene without them.
Json Loss() {
    const auto* endings = GameManager::Get<Manager_WinLose>();
    return endings && !endings->Loss().empty() ? Json(std::string(endings->Loss())) : Json();
}

Json PopupQueueDone() {
    const QueueActionShow* queue = QueueActionShow::TryInstance();
    return queue ? Json(queue->IsFinished()) : Json();
}

Json PassengersLeft() { return Level() ? Json(GameManager::Get<Manager_Passenger>()->Count()) : Json(); }

Json Moves() { return Level() ? Json(MovesMade(*Level())) : Json(); }

Json Lots() {
    Json lots = Json::Array();
    if (!Level()) return lots;
    for (const auto& [id, lot] : Level()->DictionaryParking) lots.Add(lot->bus ? Json(lot->bus->Data.localId) : Json());
    return lots;
}

/// The `localId` of the convoy's first vehicle; null for a vehicle in none.
Json ConvoyOf(const Behavior_Bus& bus) {
    const auto* convoys = GameManager::Get<Manager_BusConvoy>();
    const Behavior_BusConvoy* convoy = convoys ? convoys->ConvoyOf(bus) : nullptr;
    return convoy ? Json(convoy->AttachedBuses().front()->Data.localId) : Json();
}

Json Vehicles() {
    Json vehicles = Json::Array();
    for (const Behavior_Bus* bus : StandingVehicles()) {
        vehicles.Add(Json::Object({{"localId", bus->Data.localId},
                                   {"color", bus->Data.color},
                                   {"hidden", bus->isHideColor()},
                                   {"seats", bus->Data.weight},
                                   {"blocked", static_cast<bool>(bus->BlockedBy)},
                                   {"convoy", ConvoyOf(*bus)},
                                   {"free", IsFree(*bus)}}));
    }
    return vehicles;
}

Json PinsState() {
    Json pins = Json::Array();
    for (std::size_t id = 0; id < Pins().size(); ++id)
        if (const Behavior_SafetyPin& pin = *Pins()[id]; pin.IsLive())
            pins.Add(Json::Object({{"id", static_cast<int>(id)},
                                   {"blocked", static_cast<bool>(pin.BlockedBy)},
                                   {"free", pin.WouldComeOut()}}));
    return pins;
}

/// For each door, the colours of the passengers on show, front first; -1 for one whose colour is hidden.
Json Queue() {
    Json doors = Json::Array();
    if (!Level()) return doors;
    for (const auto& [door, queue] : GameManager::Get<Manager_Passenger>()->Queues) {
        Json colors = Json::Array();
        for (const Handle<Behavior_Passenger>& passenger : queue.QueueSpawned)
            if (passenger) colors.Add(passenger->IsShuffled() ? -1 : passenger->Data.color);
        doors.Add(std::move(colors));
    }
    return doors;
}

}  // namespace

bool BoardTakesTaps() {
    if (!Level() || !Level()->IsOpen() || LoadSceneManager::IsLoading()) return false;
    if (PopupUIManager::Instance().AmountPopupShowing() > 0) return false;
    return QueueActionShow::Instance().IsFinished() || IsTutorialRunning();
}

Vec2 PixelOf(const Behavior_Bus& bus) {
    // The roof, or else one of its ends, which a taller neighbour does not cover.
    const Box box = bus.boxToClick->WorldBox();
    const bool spotlit = box.center.z < -PakstowConstants::TUTORIAL_DISTANCE / 2;
    const Camera& camera = spotlit ? GameManager::Get<Manager_SizeField>()->Camera_Tut : GameManager::Camera();
    const Vec3 roof = box.center + kUp * box.halfExtents.z, along = bus.GetNode().Right() * box.halfExtents.x;
    for (const float offset : {0.f, 0.6f, -0.6f}) {
        const Vec2 pixel = camera.WorldToScreen(roof + along * offset);
        if (PickNode(pixel) == &bus.boxToClick->GetNode()) return pixel;
    }
    return camera.WorldToScreen(roof);
}

void PlayAStep() {
    if (Time::Frame() % kFramesBetweenLooks != 0 || !GameManager::IsPlaying() || !BoardTakesTaps()) return;
    if (const Behavior_SafetyPin* pin = FreePin()) return Input::PostTap(PinPixel(*pin));
    if (!Level()->FirstFreeLot()) return;
    // The stored solution holds for as long as nothing else has been sent off.
    if (searched != Level() && !Level()->BusS.empty() && KeepsToSolution(*Level())) {
        if (const Behavior_Bus* bus = FollowSolution()) Input::PostTap(PixelOf(*bus));
        return;
    }
    searched = Level();
    if (const Behavior_Bus* bus = Search()) Input::PostTap(PixelOf(*bus));
}

Subject BoardSubject() {
    return {
        .commands = {{"ready", "runs until the level takes taps, closing its introductions, from home too", Ready},
                     {"settle-home",
                      "runs until home shows, closing its popups as a player would, and none has come for 1.5 s",
                      SettleHome},
                     {"tap-vehicle LOCALID",
                      "taps that vehicle where it is drawn: on the board, out of a garage or on a belt", TapVehicle},
                     {"tap-pin ID", "taps that pin (its id in the state's pins)", TapPin},
                     {"settle [SECONDS]",
                      "runs until the board is at rest and takes taps, or the level is over; for 30 seconds unless "
                      "told",
                      Settle},
                     {"tap-locked-lot", "taps the last lot that is still locked", TapLot},
                     {"mission SECONDS SIZES COLORS AMOUNT", "gives a surprise mission to a level that has none",
                      SetMission},
                     {"combo TIER",
                      "has the level reach that compliment tier (0..6), as a quick run of full vehicles would", Combo},
                     {"solve", "plays the level to its win with taps alone", Solve}},
        .state = {{"gameState", GameStateName},
                  {"passengersLeft", PassengersLeft},
                  {"lots", Lots},
                  {"moves", Moves},
                  {"vehicles", Vehicles},
                  {"pins", PinsState},
                  {"queue", Queue},
                  {"loss", Loss},
                  {"popupQueueDone", PopupQueueDone}}};
}

}  // namespace lanehop::drive
