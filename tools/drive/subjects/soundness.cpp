#include "drive/subjects/soundness.h"

#include <map>
#include <set>

#include "core/board/behavior_gara.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/passengers/manager_passenger.h"
#include "core/vehicle/behavior_bus.h"
#include "drive/subjects/board.h"
#include "drive/subjects/live.h"
#include "drive/watched_store.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "mechanics/conveyor/behavior_conveyor_belt.h"
#include "player/lives/wrapper_live.h"
#include "player/progress/wrapper_level.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop::drive {
namespace {

/// What an animation that holds the input may still take after the quiet.
constexpr double kSettlingSeconds = 5;
/// Enough for the back key's popup to open or a scene to start loading.
constexpr int kBackKeyFrames = 30;

void CheckStock() {
    if (const auto* player = GameDataCenter::Get<WrapperLevel>()) {
        if (player->Data().gold < 0) Fail("gold is {}", player->Data().gold);
        for (const auto& [booster, count] : player->Data().boosterFreeUsageTimeByName)
            if (count < 0) Fail("the player owns {} of {}", count, booster);
    }
    if (const auto* lives = GameDataCenter::Get<WrapperLive>(); lives && lives->Lives() < 0)
        Fail("lives are {}", lives->Lives());
}

struct Tally {
    int seats = 0, passengers = 0;
};

/// Free seats everywhere a vehicle may still come from (on the board, in the lots, in garages and on belts, out of
/// sight or not), against the passengers yet to board, by colour.
std::map<int, Tally> TallyByColor(const Manager_Level& level) {
    std::map<int, Tally> tally;
    for (const auto& [door, queue] : GameManager::Get<Manager_Passenger>()->Queues)
        for (const Data_Passenger& passenger : queue.List) ++tally[passenger.color].passengers;
    for (const Behavior_Gara* garage : level.DictionaryGara.Values())
        for (const Data_Short_Bus& queued : garage->Data.buses) tally[queued.color].seats += queued.w;

    // A belt's vehicle is its record until it is taken; in sight it is also drawn.
    std::set<int> onBelts;
    for (const Behavior_ConveyorBelt* belt : AllLive<Behavior_ConveyorBelt>()) {
        for (const Data_Bus& record : belt->Loop()) {
            onBelts.insert(record.id);
            tally[record.color].seats += record.weight;
        }
    }
    for (const Behavior_Bus* bus : AllLive<Behavior_Bus>())
        if (!onBelts.contains(bus->Data.id))
            for (const int color : bus->EmptySlots()) ++tally[color].seats;
    return tally;
}

void CheckSeats() {
    const Manager_Level* level = GameManager::Get<Manager_Level>();
    if (!level || !level->IsOpen() || LoadSceneManager::IsLoading()) return;
    for (const auto& [color, counted] : TallyByColor(*level))
        if (counted.seats != counted.passengers)
            Fail("colour {} has {} free seats for {} passengers", color, counted.seats, counted.passengers);
}

bool AVehicleTakesTaps() {
    const Manager_Level* level = GameManager::Get<Manager_Level>();
    if (!BoardTakesTaps() || !GameManager::IsPlaying()) return false;
    return std::ranges::any_of(level->DictionaryBus.Values(),
                               [](const Behavior_Bus* bus) { return bus->IsLive() && bus->boxToClick->IsLive(); });
}

/// What the back key might change.
Json Surface() { return Json::Array({Driver::State("scene"), Driver::State("popups"), Driver::State("buttons")}); }

}  // namespace

void CheckSoundness() {
    CheckStock();
    CheckSeats();
    WatchedStore::Current().CheckGrants();
}

void CheckAnswersAfterQuiet(Driver& driver) {
    driver.RunSeconds(kQuietSeconds);
    // The last tap may have set off something long, such as a level's last boardings and its win, which holds the
    // input while it plays.
    const auto answers = [] { return !ui::TapTargets().empty() || AVehicleTakesTaps(); };
    if (driver.RunUntil(answers, kSettlingSeconds)) return;
    const std::string before = Surface().Dump();
    Input::Post(Input::KeyEvent{Key::Back});
    driver.RunFrames(kBackKeyFrames);
    if (Surface().Dump() == before)
        Fail("after {} quiet seconds neither a control, a vehicle nor the back key answers", kQuietSeconds);
}

}  // namespace lanehop::drive
