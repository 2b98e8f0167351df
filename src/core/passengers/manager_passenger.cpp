/*
 * Turns a level's passenger records into one queue per door, drives boarding, and reorders the
 * line for the player or for the difficulty. PostProcessPassengerQueue fills passengerLines_,
 * LoadQueues builds Queues from it, and OnAwake picks the scenery by queue count and versionPath,
 * so each depends on the one before. Dequeue sweeps all queues and refreshes the progress that the
 * difficulty is computed from. Player sorts rewrite each queue's List and then have the queue
 * rebuild the passengers it shows.
 */
#include "core/passengers/manager_passenger.h"

#include <algorithm>

#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/game/manager_win_lose.h"
#include "core/game/resource_game.h"
#include "core/passengers/dynamic_sort.h"
#include "core/passengers/elo_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "player/config/game_context.h"
#include "player/config/remote_config.h"
#include "player/sheets/sheets.h"
#include "toolkit/extensions/math/random_extensions.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"

namespace lanehop {

namespace {

constexpr std::size_t kLotsServedByBooster = 4;
/// How far a sort pushes back the colour that stood at the front.
constexpr int kDelayPlaces = 15;
constexpr float kDynamicSortDelaySeconds = 0.5f;

Manager_Level& Level() { return *GameManager::Get<Manager_Level>(); }

// Empty lots are skipped, so the result may be shorter than the number of lots.
std::vector<Behavior_Bus*> BusesInLots() {
    std::vector<Behavior_Bus*> buses;
    for (const auto& [id, lot] : Level().DictionaryParking)
        if (lot->bus) buses.push_back(lot->bus);
    return buses;
}

/// The colour of every free seat, vehicle by vehicle.
std::vector<int> FreeSeats(const std::vector<Behavior_Bus*>& buses) {
    std::vector<int> seats;
    for (const Behavior_Bus* bus : buses) std::ranges::copy(bus->EmptySlots(), std::back_inserter(seats));
    return seats;
}

std::vector<int> ChunkSizes(const Data_Level& levelData) {
    return levelData.IntList(Data_Level::Indexed(Data_Level::PASSENGER_RULE));
}

// All three must hold: a bus solution in the file, at least one chunk size, and an entry for the
// current level on the sheet. The sheet is looked up by GameContext's level, not by anything in
// `levelData`.
bool HasTwoDoors(const Data_Level& levelData) {
    return levelData.Has(Data_Level::Indexed(Data_Level::BUS_SOLUTION)) && !ChunkSizes(levelData).empty() &&
           DualLineLevelSheet::Find(GameContext::LevelCurrent());
}

}  // namespace

// ---- The level build ----

void Manager_Passenger::Initialized() {
    // A static function, so the callback holds no pointer to this object; it looks the manager up
    // when the win comes.
    GameManager::Get<Manager_WinLose>()->CallbackWin.Add(&Manager_Passenger::LogAIPassengerData);
}

void Manager_Passenger::PostProcessPassengerQueue(Data_Level& levelData) {
    passengerLines_ = {levelData.Records<Data_Passenger>(Data_Level::Indexed(Data_Level::PASSENGER))};
    // A file may hold the second door's line already, as the split below leaves it.
    if (const std::string second = Data_Level::Indexed(Data_Level::PASSENGER, 1); levelData.Has(second)) {
        passengerLines_.push_back(levelData.Records<Data_Passenger>(second));
        return;
    }
    if (!HasTwoDoors(levelData)) return;

    const auto doors = SplitForTwoDoors(passengerLines_.front(), ChunkSizes(levelData));
    passengerLines_.assign(doors.begin(), doors.end());
    for (int door = 0; door < std::ssize(doors); ++door) {
        // Writing the halves back leaves an entry for the second door, so another pass over the
        // same data takes the early return above and does not split twice.
        auto& texts = levelData.lsEntity[Data_Level::Indexed(Data_Level::PASSENGER, door)];
        texts.clear();
        for (const Data_Passenger& passenger : doors[door]) texts.push_back(passenger.ToString());
    }
    Level().ResetAll();
}

void Manager_Passenger::LoadQueues(const Data_Level& levelData) {
    const auto& config = RemoteConfigManager::Config();
    const int doors = static_cast<int>(passengerLines_.size());
    // With two doors, even levels take layout 0 and odd levels layout 1. One door leaves the old
    // value standing, which does no harm because PathPassenger::Get ignores it for a single door.
    if (doors == 2) versionPath = GameContext::LevelCurrent() % 2;
    Queues.clear();
    NewIndexByOldIndexes.clear();
    // Stays 0 until the loop is done, so the UpdateProgress inside Difficulty() returns 0 and
    // every door is mixed as at the start of a level. That also wipes the progress left by the
    // level before.
    InitialPassengerCount = 0;

    // The file's sizes span both doors, and are halved for one door as well.
    std::vector<int> chunkSizes = ChunkSizes(levelData);
    for (int& size : chunkSizes) size /= 2;

    for (int door = 0; door < doors; ++door) {
        Log::Error("RemoteConfigManager.Config.onoffDynamicPassenger = {}", config.onoffDynamicPassenger);
        const PassengerDifficulty difficulty = Difficulty();
        const ShuffleKnobs knobs =
            config.onoffDynamicPassenger != 0 ? difficulty.DynamicDifficult_Old() : difficulty.DynamicDifficult();
        PassengerLine line = passengerLines_[door];
        // Any other setting leaves the line in the order it was read.
        if (config.onoffDynamicDifficult == 0) line = MixByColor(line, chunkSizes, knobs);

        Queue_Passenger& queue = Queues[door];
        queue.Init(std::move(line), door, PathPassenger::Get(door, doors, versionPath));
        queue.CallbackMove.Add(depthLog.Bind(&DepthLog::OnPassengerBoards));
        // Read from the queue and not from `line`, which has been moved from; `localId` is
        // assigned by Init.
        for (const Data_Passenger& passenger : queue.List) NewIndexByOldIndexes[passenger.id] = passenger.localId;
    }
    InitialPassengerCount = Count();
}

void Manager_Passenger::OnAwake() {
    if (Fence) Fence->SetActive(false);
    if (Queues.empty()) return;
    const ResourceGame& resources = ResourceGame::Instance();
    // Only layout 0 of two doors has its own scenery. Layout 1 walks the one-door station.
    const auto& themes = Queues.size() == 2 && versionPath == 0 ? resources.Theme2Door : resources.Theme;
    const bool changes = RemoteConfigManager::Config().testChangeTheme == 1;
    // With the theme test on, levels cycle through the list: level 7 of 3 themes takes index 1.
    // Otherwise the first is used, so the list must not be empty.
    themes.at(changes ? GameContext::LevelCurrent() % themes.size() : 0).Instantiate(GetNode());
}

// ---- Play ----

void Manager_Passenger::Spawn() {
    // One routine for each queue, so two doors fill side by side and not one after the other.
    for (auto& [door, queue] : Queues) StartRoutine(queue.Spawn());
}

void Manager_Passenger::Dequeue() {
    bool found = false;
    // Every queue gets its step, even after one has found a vehicle. A queue also counts as found
    // when its front passenger has a vehicle but is still walking or sorting, which keeps the lose
    // check from running too early. The call can re-enter this method, when a queue sends off its
    // last passenger.
    for (auto& [door, queue] : Queues)
        if (queue.Dequeue()) found = true;
    // The UpdateProgress argument does real work: it refreshes CurrentProgressing on each sweep,
    // so dropping this log line would leave that value stale.
    Log::Error("Dequeue: {} passengers left, Initial: {}, Progressing: {}", Count(), InitialPassengerCount,
               UpdateProgress());
    if (found) return;
    GameManager::Get<Manager_WinLose>()->DoCheckLoseOrOneSpaceLeft();
    RequestDynamicSort(SortMoment::NobodyBoarded);
}

int Manager_Passenger::Count() const {
    int count = 0;
    for (const auto& [door, queue] : Queues) count += queue.Count();
    return count;
}

float& Manager_Passenger::CurrentProgressing() {
    static float progress = 0;
    return progress;
}

float Manager_Passenger::UpdateProgress() const {
    const float initial = static_cast<float>(InitialPassengerCount);
    // With 80 passengers at the start and 60 left this is 0.25. A level without passengers gives 0
    // instead of dividing by zero.
    return CurrentProgressing() = initial > 0 ? 1 - static_cast<float>(Count()) / initial : 0;
}

void Manager_Passenger::LogAIPassengerData() {
    auto& logged = AILogManager::Instance().listPassengerData;
    // Replaces the list in the play log, so a repeated call does not add the passengers twice.
    logged = GameManager::Get<Manager_Passenger>()->depthLog.Entries();
    std::vector<int> depths;
    for (const PassengerData& passenger : logged) depths.push_back(passenger.depth);
    Log::Info("{}", fmt::join(depths, ","));
}

// ---- Sorting for the player ----

void Manager_Passenger::SortQueue(const std::vector<Behavior_Bus*>& listBusOut) {
    std::vector<PassengerLine*> lines;
    // The map iterates in key order and its keys are the doors from 0 up, so a position in `lines`
    // is also the door number. Indexing `moved` by door below relies on that.
    for (auto& [door, queue] : Queues) lines.push_back(&queue.List);
    // BringToFront leaves the passenger of the last seat foremost, so the vehicles go in reversed.
    // For vehicles A and B the seats read B then A, and A's passengers end up ahead of B's.
    const std::vector<int> moved = BringToFront(lines, FreeSeats({listBusOut.rbegin(), listBusOut.rend()}));

    for (auto& [door, queue] : Queues) {
        // Has to come before ReplaceNewQueue, since it takes the old front colour from the
        // passenger still shown. The count moved tells it where the untouched part of the line
        // begins.
        queue.DelayFirstColor(moved[door], kDelayPlaces);
        queue.ReplaceNewQueue();
        queue.AnimationSortQueue();
    }
}

void Manager_Passenger::SortQueueForAllBusOnParking() { SortQueue(BusesInLots()); }

void Manager_Passenger::SortQueueForSpecificalBus() {
    std::vector<Behavior_Bus*> buses = BusesInLots();
    // The minimum matters: a plain resize to 4 would pad a shorter list with null vehicles.
    buses.resize(std::min(buses.size(), kLotsServedByBooster));
    // Ignores null and duplicates. The remote number limits additions only: if it is 3 and 4
    // vehicles are already listed, all 4 stay and none is added.
    const auto topUp = [&](Behavior_Bus* bus) {
        const int wanted = RemoteConfigManager::Config().num_car_sort_booster_solved;
        if (bus && std::ssize(buses) < wanted && std::ranges::count(buses, bus) == 0) buses.push_back(bus);
    };

    // Vehicles that nothing blocks come first, then those held up by a vehicle already chosen.
    for (const auto& [id, bus] : Level().DictionaryBus)
        if (!bus->BlockedBy) topUp(bus);
    // Loops over a copy because topUp may grow `buses`, which would invalidate the iteration.
    // Vehicles added here do not bring in the ones they block in turn. The cast gives null for
    // anything that is not a vehicle, and topUp drops it.
    for (const Behavior_Bus* blocker : std::vector(buses))
        for (const auto& heldUp : blocker->ListBlocking) topUp(dynamic_cast<Behavior_Bus*>(heldUp.Get()));
    SortQueue(buses);
}

// ---- Sorting for the difficulty ----

void Manager_Passenger::RequestDynamicSort(SortMoment moment) {
    // A setting that is neither 0 nor 1 matches no moment and so turns these sorts off.
    if (RemoteConfigManager::Config().onoffDynamicPassenger2 != static_cast<int>(moment)) return;
    if (EloManager::EValue() == 0) return;
    DoAllTheSameThingOneTime::DoAction("Dynamic Sort", nullptr, Bind([this] {
                                           // The sort reads the board and the queue when the delay
                                           // ends, not as they were at the request.
                                           After(WaitSeconds(kDynamicSortDelaySeconds), [this] { DynamicSort(); });
                                       }));
}

void Manager_Passenger::DynamicSort() { RunDynamicSort(true); }

void Manager_Passenger::DynamicSortV2() { RunDynamicSort(false); }

void Manager_Passenger::RunDynamicSort(bool mindColors) {
    using namespace PakstowAlgorithm;
    if (Queues.size() != 1) return;
    Queue_Passenger& queue = Queues.at(0);

    const BusDepths depths = BlockedQuantityByBuses(Level().DictionaryBus.Values());
    const DepthDistribution wanted = PassengerDifficult();
    const int freeLots = Level().CountFreeLots();
    // Stays empty when colours are not minded, and is passed on empty to the sort below as well.
    std::vector<int> obligated;
    if (mindColors) {
        // Starts from the colours of the passengers on screen, which are then weighed against the
        // free seats in the lots.
        for (const auto& passenger : queue.QueueSpawned) obligated.push_back(passenger->Data.color);
        obligated = ObligatedColors(std::move(obligated), FreeSeats(BusesInLots()));
    }
    const std::vector<Behavior_Bus*> pool =
        mindColors ? PickBusPool(depths, wanted, freeLots, obligated) : PickBusPoolByDepth(depths, wanted, freeLots);

    const PassengerDifficulty difficulty = Difficulty();
    const bool untuned = RemoteConfigManager::Config().onoffDynamicPassenger == 1;
    DynamicSortPassengerQueue({&queue}, pool, obligated, difficulty.progress,
                              untuned ? difficulty.DynamicDifficult_Old() : difficulty.DynamicDifficult());
}

DepthDistribution Manager_Passenger::PassengerDifficult() {
    // Each call advances the counter, so this is not a plain getter: the first draw passes 1, the
    // next 2.
    const std::vector<WeightedDistribution> options = Difficulty().DepthDistributions(++dynamicSortCount_);
    std::vector<float> weights;
    for (const WeightedDistribution& option : options) weights.push_back(option.weight);
    // Weights and options share their indexes, so the index drawn from one selects from the other.
    return options[RandomExtensions::GetRandomByWeight(weights)].distribution;
}

// Although const, this rewrites CurrentProgressing through UpdateProgress.
PassengerDifficulty Manager_Passenger::Difficulty() const {
    return {.level = GameContext::LevelCurrent(),
            .countTryagain = GameContext::countTryagain(),
            .streak = GameContext::WrapperLevel().Data().streak,
            .eValue = EloManager::EValue(),
            .progress = UpdateProgress()};
}

}  // namespace lanehop
