/*
 * Finds out which pieces lie in each other's lanes by opening a draft in the real game scene and
 * sweeping boxes through its physics. LanesInTheGame drives it all: it starts the game, has
 * BoardOf turn the draft into a level, and has Open load that level through the shared level
 * cache. It then maps board objects back to piece indices and turns what AlongLane meets into one
 * set per piece. The game's managers, clock and data paths are global to the process, so each call
 * starts them afresh and two calls must not overlap.
 */
#include "levelgen/game_board.h"

#include <cstdlib>

#include "core/board/blocking.h"
#include "core/board/board_scene.h"
#include "core/board/colors.h"
#include "core/board/dimensions.h"
#include "core/board/manager_level.h"
#include "core/vehicle/behavior_bus.h"
#include "engine/base/time.h"
#include "engine/io/paths.h"
#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "engine/loop/application.h"
#include "engine/scene/scenes.h"
#include "levelgen/level_file.h"
#include "mechanics/barricade/manager_under_construction.h"
#include "mechanics/barrier/manager_barrier.h"
#include "mechanics/conveyor/manager_conveyor_belt.h"
#include "mechanics/pin/manager_safety_pin.h"
#include "platform/simulated_phone.h"
#include "player/lives/wrapper_live.h"
#include "player/progress/tracking_level_manager.h"
#include "player/progress/wrapper_level.h"
#include "player/records/stored_record.h"
#include "player/sheets/sheets.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/scene/scene_ui.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop::levelgen {
namespace {

using L = Data_Level;

constexpr double kFrameSeconds = 1.0 / 60;
// At 60 frames a second this gives the board ten simulated seconds to open.
constexpr int kFramesToOpen = 600;
constexpr std::int64_t kStartMilliseconds = 1'767'614'400'000;
constexpr int kAnyColor = static_cast<int>(ColorEnum::Blue);

/// Asks nothing of a player.
class QuietPresenter : public LevelPresenter {};

int InFile(float units) { return RoundToInt(units * Board::kFileUnitsPerUnit); }

/// The board of the draft with no roles, its vehicles standing where each will be tapped: those of the garages out in
/// front of them all at once, each with its own number. The garages and belts stand empty.
Data_Level BoardOf(const Draft& draft, const std::vector<std::vector<int>>& numbers) {
    const Data_Level full = ToLevel(draft);
    Data_Level board;
    for (const char* key : {L::SAFETY_PIN, L::BARRIER, L::UNDER_CONSTRUCTION})
        for (const std::string& line : full.Lines(key)) board.lsEntity[key].push_back(line);
    // Colours do not matter here, and the queue may not be painted yet.
    for (Data_Bus bus : full.Records<Data_Bus>(L::BUS)) {
        bus.color = kAnyColor;
        board.lsEntity[L::BUS].push_back(bus.ToString());
    }
    // Belts are read as garage records too, since only the list of vehicles is emptied before the
    // line is written back. The bodies stay on the board.
    for (const char* key : {L::GARA, L::CONVEYOR}) {
        for (VehicleSource source : full.Records<Data_Gara>(key)) {
            source.buses.clear();
            board.lsEntity[key].push_back(source.ToString());
        }
    }
    // Vehicles of one garage can overlap here; LanesInTheGame allows for that by ignoring hits
    // between pieces of the same source. Riders on a belt are passed over and get no vehicle on
    // this board.
    for (int i = 0; i < draft.Count(); ++i) {
        const Piece& piece = draft.pieces[i];
        if (piece.kind != Piece::Kind::Garaged) continue;
        const Plot& stand = piece.plot;
        Data_Bus bus(kAnyColor, InFile(stand.Center().x), InFile(stand.Center().y), stand.Degrees(), piece.seats);
        // LanesInTheGame finds the vehicle again by this number.
        bus.localId = numbers[i].front();
        board.lsEntity[L::BUS].push_back(bus.ToString());
    }
    // A seat for each passenger, or the board would not open.
    auto& passengers = board.lsEntity[L::Indexed(L::PASSENGER)];
    // Has to come last, when the garaged vehicles are in the list as well. A vehicle of weight 4
    // adds four equal lines.
    for (const auto& bus : board.Records<Data_Bus>(L::BUS))
        passengers.insert(passengers.end(), bus.weight, Data_Passenger(bus.color).ToString());
    return board;
}

// Call it only after Open has returned true, as the manager is taken to exist.
Manager_Level& Level() { return *GameManager::Get<Manager_Level>(); }

bool Open(Data_Level level) {
    Data_Level::Cache() = std::move(level);
    Scenes::Load(SceneNames::kGame);
    Scenes::ApplyChanges();
    for (int frame = 0; frame < kFramesToOpen; ++frame) {
        if (const auto* manager = GameManager::Get<Manager_Level>(); manager && manager->IsOpen()) return true;
        Application::RunFrame(kFrameSeconds);
    }
    return false;
}

/// Every board object that its probe meets, swept along its heading as far as the field goes.
std::vector<const Behavior_Base*> AlongLane(const Box& probe) {
    std::vector<const Behavior_Base*> met;
    // The heading is the probe's own right axis, turned by its rotation. The result is unfiltered:
    // it may hold the sweeping vehicle itself or objects that belong to no piece.
    for (const RaycastHit& hit : Physics::BoxCastAll(probe, probe.rotation * kRight, Physics::kUnlimited, kCarLayer))
        if (const auto* object = hit.GetNode().Get<Behavior_Base>()) met.push_back(object);
    return met;
}

}  // namespace

void StartTheGameHeadless() {
    // Made on the first call and shared by all later ones in this process.
    static const std::filesystem::path data = [] {
        std::string folder = std::filesystem::temp_directory_path() / "lanehop-levelgen-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("could not make a data folder");
        std::atexit([] { std::filesystem::remove_all(data); });
        return std::filesystem::path(folder);
    }();
    static std::optional<SimulatedPhone> phone;
    Paths::SetData(data);
    Prefs::Close();
    ReloadSettings();
    Log::SetEnabled(false);
    // The virtual clock must be in place before the server time is overridden below, because that
    // time is read from it.
    WallClock::UseVirtual(kStartMilliseconds);
    Time::SetScale(1);
    phone.emplace();
    GameDataCenter::GetOrCreate<WrapperTime>().OverrideTimeServer(WallClock::NowMilliseconds());
    Deserializer::Deserialize();
    StoreRecord(WrapperLevel::Key, PlayerData{.currentLevel = 1});
    GameDataCenter::GetOrCreate<WrapperLevel>();
    GameDataCenter::GetOrCreate<WrapperLive>();
    TrackingLevelManager::Initialize();
    GameManager::InitDictMetaOnStart<Manager_Barrier, Manager_ConveyorBelt, Manager_SafetyPin,
                                     Manager_UnderConstruction>();
    // This only registers the builder. The scene is built when Open loads it, from whatever level
    // is in the cache by then.
    Scenes::Register(SceneNames::kGame, [](Node& root) {
        SceneUi::AddTo(root);
        GameManager& game = BuildBoardScene(root);
        game.StartUp(root.Add<QuietPresenter>());
    });
}

std::vector<PieceSet> LanesInTheGame(const Draft& draft) {
    StartTheGameHeadless();
    const std::vector<std::vector<int>> numbers = NumbersOf(draft);
    if (!Open(BoardOf(draft, numbers))) throw std::runtime_error("the game did not open the board");

    // What each piece sweeps, and which board objects are its own.
    std::map<const Behavior_Base*, int> pieceOf;
    std::vector<std::vector<Box>> probes(draft.Count());
    const auto* pins = GameManager::Get<Manager_SafetyPin>();
    int nextPin = 0;
    for (int i = 0; i < draft.Count(); ++i) {
        if (draft.pieces[i].kind == Piece::Kind::Pin) {
            // Pins carry no number, so they are matched by position: the game must list them in
            // the order the draft holds them. If it has fewer, at() throws.
            const Behavior_SafetyPin& pin = *pins->SafetyPins().at(nextPin++);
            pieceOf[&pin] = i;
            probes[i].push_back(pin.boxToRaycast->WorldBox());
        } else if (draft.pieces[i].kind != Piece::Kind::OnBelt) {
            // A piece with several vehicles, such as a convoy, gets a probe for each, all under
            // the same index.
            for (const int number : numbers[i]) {
                const Behavior_Bus* bus = Level().FindByLocalId(number);
                // Going on without it would leave the lane empty, and the piece would look free.
                if (!bus) throw std::runtime_error(fmt::format("the game has no vehicle {}", number));
                pieceOf[bus] = i;
                probes[i].push_back(bus->LaneProbe());
            }
        }
    }
    // A second pass, because a lane can meet pieces that come later in the draft, and pieceOf must
    // know them all first. Bit j of lanes[i] means that j stands in the lane of i, not the other
    // way round. Riders on a belt have no probes, so their sets stay empty.
    std::vector<PieceSet> lanes(draft.Count());
    for (int i = 0; i < draft.Count(); ++i) {
        const int source = draft.pieces[i].source;
        for (const Box& probe : probes[i]) {
            for (const Behavior_Base* object : AlongLane(probe)) {
                const auto found = pieceOf.find(object);
                // Drops fixtures and other objects that are no piece, and also the piece itself,
                // so the vehicles of one convoy never block each other.
                if (found == pieceOf.end() || found->second == i) continue;
                // Those of one garage come out one at a time, and never stand together.
                if (source >= 0 && draft.pieces[found->second].source == source) continue;
                // Meeting the same piece twice, say two vehicles of one convoy, still sets a
                // single bit.
                lanes[i].set(found->second);
            }
        }
    }
    return lanes;
}

}  // namespace lanehop::levelgen
