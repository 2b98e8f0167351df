// The simulated players play by the game's own rules: on built-in levels with every obstacle, whatever the game would
// send off at a tap, they call free, and nothing else.
#include "core/board_test.h"
#include "core/level/load_level_extensions.h"
#include "levelgen/generator.h"
#include "levelgen/level_file.h"
#include "levelgen/players.h"
#include "mechanics/barricade/manager_under_construction.h"
#include "mechanics/barrier/manager_barrier.h"
#include "mechanics/chaos/manager_chaos_bus.h"
#include "mechanics/cone/manager_traffic_cone.h"
#include "mechanics/conveyor/manager_conveyor_belt.h"
#include "mechanics/convoy/manager_bus_convoy.h"
#include "mechanics/hidden/manager_bus_hidden_turn_based.h"
#include "mechanics/hidden/manager_bus_hide_color.h"
#include "mechanics/locks/manager_bus_key.h"
#include "mechanics/locks/manager_bus_number_lock.h"
#include "mechanics/missions/manager_bus_time_mission.h"
#include "mechanics/missions/manager_bus_vip.h"
#include "mechanics/pin/manager_safety_pin.h"

namespace lanehop::levelgen {
namespace {

using L = Data_Level;
using Kind = Piece::Kind;

constexpr int kTaps = 300;

/// The first level from 100 on that has each obstacle, and the gates and the barricade.
std::vector<int> SampleLevels() {
    constexpr Feature kObstacles[] = {Feature::Garage,     Feature::Pins,      Feature::Belt,      Feature::HiddenTurns,
                                      Feature::NumberLock, Feature::Key,       Feature::HiddenKey, Feature::Convoy,
                                      Feature::Chaos,      Feature::FireTruck, Feature::Ambulance, Feature::Barrier,
                                      Feature::Barricade};
    std::set<int> levels;
    for (const Feature feature : kObstacles) {
        int level = 100;
        while (!RecipeFor(level).Has(feature)) ++level;
        levels.insert(level);
    }
    return {levels.begin(), levels.end()};
}

class GameRules : public BoardTest {
protected:
    GameRules() {
        GameManager::InitDictMetaOnStart<Manager_Barrier, Manager_BusConvoy, Manager_BusHiddenLockKey,
                                         Manager_BusHiddenTurnBased, Manager_BusHideColor, Manager_BusKey,
                                         Manager_BusNumberLock, Manager_BusTimeMission, Manager_BusVIP,
                                         Manager_ChaosBus, Manager_ConveyorBelt, Manager_SafetyPin, Manager_TrafficCone,
                                         Manager_UnderConstruction>();
    }

    /// Made before any board of the fixture opens: the generator opens boards of its own.
    static void SetUpTestSuite() {
        for (const int level : SampleLevels()) Drafts()[level] = Generate(RecipeFor(level));
    }
    static std::map<int, Draft>& Drafts() {
        static std::map<int, Draft> drafts;
        return drafts;
    }

    static L LevelFile(int level) {
        using namespace LoadLevelExtensions;
        const std::string name = std::to_string(level);
        return L::Parse(Decompress(name, LoadLocalLevelData(kBuiltInVersion, name).value()), "built in").value();
    }
};

Manager_Level& Board() { return *GameManager::Get<Manager_Level>(); }

/// The game's side of a piece: whether a tap now would send it off, and where to tap.
struct Tappable {
    bool wouldLeave;
    Vec3 at;
};

/// The draft's pieces on the board that the game has open.
class LiveDraft {
public:
    explicit LiveDraft(const Draft& draft) : draft_(draft), numbers_(NumbersOf(draft)) {}

    /// Those that have not left yet.
    PieceSet Standing() const {
        PieceSet standing;
        int pin = 0;
        for (int i = 0; i < draft_.Count(); ++i) {
            const Piece& piece = draft_.pieces[i];
            if (piece.kind == Kind::Pin) {
                standing[i] = Pins().at(pin++)->IsLive();
            } else if (piece.kind == Kind::Garaged) {
                standing[i] = IsOut(i) || TurnInGarage(i) >= Released(piece.source);
            } else if (piece.kind == Kind::OnBelt) {
                standing[i] = RiderOf(i).has_value();
            } else {
                const Behavior_Bus* bus = Board().FindByLocalId(numbers_[i].front());
                standing[i] = bus && bus->BusState == BusState::OnStart;
            }
        }
        return standing;
    }

    int Moves(const PieceSet& standing) const {
        int moves = 0;
        for (int i = 0; i < draft_.Count(); ++i) moves += standing[i] ? 0 : draft_.pieces[i].vehicles;
        return moves;
    }

    /// Nothing for a piece in a garage, or on a belt out of sight.
    std::optional<Tappable> TappableOf(int i) const {
        const Piece& piece = draft_.pieces[i];
        Behavior_Bus* bus = nullptr;
        if (piece.kind == Kind::Pin) {
            const Behavior_SafetyPin* pin = Pins().at(PinNumber(i));
            if (!pin->IsLive()) return std::nullopt;
            return Tappable{pin->WouldComeOut(), pin->boxToClick->WorldCenter()};
        }
        if (piece.kind == Kind::Garaged) {
            if (!IsOut(i)) return std::nullopt;
            bus = OutOf(*GarageOf(piece.source));
        } else if (piece.kind == Kind::OnBelt) {
            bus = RiderOf(i).value_or(nullptr);
        } else {
            bus = Board().FindByLocalId(numbers_[i].front());
        }
        if (!bus) return std::nullopt;
        if (bus->BusState != BusState::OnStart) return std::nullopt;
        // The tap's own checks, a convoy's included.
        const bool leaves = bus->ClickBus->WouldSendOff();
        return Tappable{leaves, bus->boxToClick->WorldCenter()};
    }

private:
    static const std::vector<Behavior_SafetyPin*>& Pins() {
        return GameManager::Get<Manager_SafetyPin>()->SafetyPins();
    }
    int PinNumber(int piece) const {
        return static_cast<int>(std::count_if(draft_.pieces.begin(), draft_.pieces.begin() + piece,
                                              [](const Piece& each) { return each.kind == Kind::Pin; }));
    }
    const Behavior_Gara* GarageOf(int fixture) const {
        int garages = 0;
        for (int i = 0; i < fixture; ++i) garages += draft_.fixtures[i].kind == Fixture::Kind::Garage;
        return Board().DictionaryGara.Values().at(garages);
    }
    /// How many of the garage's vehicles have come out: the garage lists those still inside.
    int Released(int fixture) const {
        const int count = static_cast<int>(std::ranges::count(draft_.pieces, fixture, &Piece::source));
        return count - static_cast<int>(GarageOf(fixture)->Data.buses.size());
    }
    int TurnInGarage(int piece) const {
        return static_cast<int>(
            std::count_if(draft_.pieces.begin(), draft_.pieces.begin() + piece,
                          [&](const Piece& each) { return each.source == draft_.pieces[piece].source; }));
    }
    /// The last to come out stands in front of the garage until it is tapped away.
    bool IsOut(int piece) const {
        const int source = draft_.pieces[piece].source;
        return TurnInGarage(piece) == Released(source) - 1 && OutOf(*GarageOf(source));
    }
    static Behavior_Bus* OutOf(const Behavior_Gara& garage) {
        for (Behavior_Bus* bus : Board().DictionaryBus.Values())
            if (bus->Data.x == garage.Data.x && bus->Data.y == garage.Data.y && bus->BusState == BusState::OnStart)
                return bus;
        return nullptr;
    }
    /// Its entry on the belt, null while out of sight; nothing once it has been taken.
    std::optional<Behavior_Bus*> RiderOf(int piece) const {
        const int source = draft_.pieces[piece].source;
        int place = 0, belts = 0;
        for (int i = 0; i < piece; ++i) place += draft_.pieces[i].source == source;
        for (int i = 0; i < source; ++i) belts += draft_.fixtures[i].kind == Fixture::Kind::Belt;
        const Behavior_ConveyorBelt& belt = *GameManager::Get<Manager_ConveyorBelt>()->ConveyorBelts().at(belts);
        const std::vector<Data_Bus> loop = belt.Loop();
        const auto at = std::ranges::find(loop, place, &Data_Bus::localId);
        if (at == loop.end()) return std::nullopt;
        Behavior_Bus* rider = belt.Buses().at(at - loop.begin());
        return rider && rider->IsLive() && rider->boxToClick->IsLive() ? rider : nullptr;
    }

    const Draft& draft_;
    const std::vector<std::vector<int>> numbers_;
};

/// A key that has left flies to its lock, which opens a moment later; a pin takes a moment to come out.
bool IsSettling() {
    if (const auto* pins = GameManager::Get<Manager_SafetyPin>())
        if (std::ranges::any_of(pins->SafetyPins(), &Behavior_SafetyPin::IsMoving)) return true;
    for (const IManagerMeta* mechanic : GameManager::GetAllMeta()) {
        const auto* keys = dynamic_cast<const Manager_BusKey*>(mechanic);
        if (!keys) continue;
        for (const auto& [key, locked] : Board().levelData.IntMap(keys->Key())) {
            const Behavior_Bus* lockedBus = Board().FindByLocalId(locked);
            const Behavior_Bus* keyBus = Board().FindByLocalId(key);
            if (lockedBus && keys->IsLocked(*lockedBus) && (!keyBus || keyBus->BusState != BusState::OnStart))
                return true;
        }
    }
    return false;
}

TEST_F(GameRules, TheSimulatedPlayersCallFreeWhatTheGameWouldSendOff) {
    for (const auto& [level, draft] : Drafts()) {
        SCOPED_TRACE(fmt::format("level {}", level));
        SetLevel(level);
        const LiveDraft live(draft);
        SeedRandom(level);
        int mismatches = 0, games = 0;
        for (int tap = 0; tap < kTaps && mismatches == 0 && games < kTaps;) {
            // With every lot taken the level is lost, and takes no more taps.
            if (tap == 0 || State() != GameState::Playing || !Level().FirstFreeLot()) {
                Open(LevelFile(level));
                ++games;
            }
            const PieceSet standing = live.Standing();
            const PieceSet simulated = FreeToLeave(draft, standing, live.Moves(standing));
            // A greedy player's choices, which go deeper into a level than any tap would.
            std::set<int> fronts;
            for (const auto& [door, queue] : Passengers().Queues)
                if (!queue.List.empty()) fronts.insert(queue.List.front().color);
            std::vector<int> free, wanted;
            for (int i = 0; i < draft.Count(); ++i) {
                const std::optional<Tappable> tappable = live.TappableOf(i);
                // A belt's vehicle out of sight is in the draft's sight.
                if (!tappable) continue;
                const bool inTheGame = standing[i] && tappable->wouldLeave;
                if (inTheGame) free.push_back(i);
                const Piece& piece = draft.pieces[i];
                const bool special = piece.role == Piece::Role::Mission || piece.role == Piece::Role::Vip;
                if (inTheGame && (special ? !fronts.empty() && *fronts.begin() < 0 : fronts.contains(piece.color)))
                    wanted.push_back(i);
                if (inTheGame != simulated[i]) ++mismatches;
                EXPECT_EQ(inTheGame, simulated[i])
                    << "piece " << i << " of kind " << int(draft.pieces[i].kind) << " and role "
                    << int(draft.pieces[i].role) << " after " << tap << " taps";
            }
            if (free.empty()) {
                Open(LevelFile(level));
                ++games;
                continue;
            }
            TapAt(live.TappableOf(Random().Pick(wanted.empty() ? free : wanted))->at);
            RunUntilStill();
            ASSERT_TRUE(RunUntil([] { return !IsSettling(); }));
            ++tap;
        }
    }
}

}  // namespace
}  // namespace lanehop::levelgen
