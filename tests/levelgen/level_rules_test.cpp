// The rules of the obstacles and the queue that every built-in level keeps, read from the files themselves. Each rule
// names every level that breaks it.
#include <gmock/gmock.h>

#include "core/board/dimensions.h"
#include "core/level/data_level.h"
#include "core/level/load_level_extensions.h"
#include "levelgen/plot.h"
#include "levelgen/recipe.h"
#include "mechanics/obstacle/dimensions.h"
#include "player/sheets/sheets.h"

namespace lanehop::levelgen {
namespace {

using L = Data_Level;

constexpr int kMostCones = 3;
constexpr int kDeepestMission = 3;
// Both ends belong to the range.
constexpr int kFirstLoopLevel = 400, kLastLoopLevel = 699;

/// A level file's board as its rules see it. Vehicles are numbered as the stored solution numbers them: those on the
/// board by their `localId`, then those in the garages, then those on the belts. A piece is what one tap sends off.
class FileBoard {
public:
    // Vehicles must be added in the order board, garages, belts, since their index is the number
    // that the stored solution uses. The pieces come last because they need every vehicle in
    // place. The level is kept by reference and has to outlive this object.
    FileBoard(int number, const L& level) : number(number), level(level) {
        for (const auto& bus : level.Records<Data_Bus>(L::BUS)) {
            // The records may come in any order of localId, so the list grows to fit the highest
            // number met so far.
            if (bus.localId >= std::ssize(vehicles)) vehicles.resize(bus.localId + 1);
            vehicles[bus.localId] = {bus.color, bus.weight, Plot::OfVehicle(At(bus.x, bus.y), bus.rotate, bus.weight)};
        }
        // Taken before the garages are read, so that a number below it means a vehicle that stands
        // on the board from the start.
        onBoard = std::ssize(vehicles);
        int garages = 0;
        for (const auto& garage : level.Records<Data_Gara>(L::GARA)) {
            int before = -1;
            for (const auto& bus : garage.buses) {
                // Each comes out in front of the garage once the one before it has gone.
                const float slide = lanehop::Board::GarageExitFor(bus.w).slide;
                // The stand depends on the vehicle's size, because the slide out of the garage
                // does.
                const Vec2 stand = At(garage.x, garage.y) + Heading(float(garage.r)) * slide;
                vehicles.push_back({bus.color, bus.w, Plot::OfVehicle(stand, float(garage.r), bus.w)});
                const int vehicle = static_cast<int>(vehicles.size()) - 1;
                garageOf_[vehicle] = garages;
                if (before >= 0) garagedAfter_[vehicle] = before;
                before = vehicle;
            }
            ++garages;
        }
        for (const auto& belt : level.Records<Data_ConveyorBelt>(L::CONVEYOR))
            for (const auto& bus : belt.buses) vehicles.push_back({bus.color, bus.w, std::nullopt});
        MakePieces();
    }

    struct Vehicle {
        int color, seats;
        /// None on a belt, where nothing stands in its way.
        std::optional<Plot> plot;
    };
    // The blockers are indices into `pieces` and name the direct ones; Ahead and Behind follow the
    // chains.
    struct Piece {
        std::vector<int> vehicles;
        std::set<int> blockers;
    };

    static Vec2 At(int x, int y) { return Vec2(lanehop::Board::PositionFromFile(x, y)); }

    int PieceOf(int vehicle) const { return pieceOf_.at(vehicle); }
    // A negative gap is an overlap, so a lane that just touches the plot does not cross it.
    // Vehicles on a belt have no plot and cross nothing. For a convoy, one crossing lane is
    // enough.
    bool Crosses(int piece, const Plot& plot) const {
        return std::ranges::any_of(pieces[piece].vehicles, [&](int vehicle) {
            return vehicles[vehicle].plot && Gap(vehicles[vehicle].plot->Lane(), plot) < 0;
        });
    }
    /// The pieces held and all that can leave only after one of them.
    std::set<int> Behind(std::set<int> held) const {
        // One held blocker is enough to hold a piece, since all of its blockers must go first.
        // Passes repeat until one adds nothing, because a blocker may have a higher index than the
        // piece it blocks. With 0 behind 1, 1 behind 2, and 2 held, the first pass adds 1, the
        // second adds 0 and the third ends the loop.
        for (bool grown = true; grown;) {
            grown = false;
            for (int i = 0; i < std::ssize(pieces); ++i) {
                const auto& blockers = pieces[i].blockers;
                if (held.contains(i) || std::ranges::none_of(blockers, [&](int b) { return held.contains(b); }))
                    continue;
                grown = held.insert(i).second;
            }
        }
        return held;
    }
    /// The pieces that have to leave before that one can.
    std::set<int> Ahead(int piece) const {
        // The piece itself is left out at the start, so it turns up in the result just when a
        // chain of blockers leads back to it; HasNoCycle relies on this. A piece is expanded the
        // first time it is met, which also ends the walk on a cycle.
        std::set<int> ahead;
        for (std::vector<int> stack(pieces[piece].blockers.begin(), pieces[piece].blockers.end()); !stack.empty();) {
            const int next = stack.back();
            stack.pop_back();
            if (ahead.insert(next).second)
                stack.insert(stack.end(), pieces[next].blockers.begin(), pieces[next].blockers.end());
        }
        return ahead;
    }
    /// Moves that can be made while those pieces stay.
    int MovesWithout(const std::set<int>& held) const {
        // Each vehicle counts as a move, so a convoy of three adds 3 although one tap sends it
        // off.
        int moves = 0;
        const std::set<int> behind = Behind(held);
        for (int i = 0; i < std::ssize(pieces); ++i)
            if (!behind.contains(i)) moves += std::ssize(pieces[i].vehicles);
        return moves;
    }
    /// How many moves the stored solution has made when that vehicle's turn comes.
    int TurnOf(int vehicle) const {
        // Counts from 0, so the first vehicle to leave has turn 0. A vehicle that the solution
        // does not list gets the length of the solution.
        const std::vector<int> solution = level.IntList(L::Indexed(L::BUS_SOLUTION));
        return static_cast<int>(std::ranges::find(solution, vehicle) - solution.begin());
    }

    const int number;
    const L& level;
    std::vector<Vehicle> vehicles;
    int onBoard = 0;
    std::vector<Piece> pieces;

private:
    // Convoys become pieces first, and every vehicle outside them becomes a piece of its own. The
    // index from vehicle to piece must be complete before the garage order is added at the end,
    // which looks pieces up through it.
    void MakePieces() {
        std::set<int> coupled;
        for (const auto& convoy : level.Records<Data_BusConvoy>(L::BUS_CONVOY)) {
            pieces.push_back({convoy.attachedBusLocalIDs, {}});
            coupled.insert(convoy.attachedBusLocalIDs.begin(), convoy.attachedBusLocalIDs.end());
        }
        for (int i = 0; i < std::ssize(vehicles); ++i)
            if (!coupled.contains(i)) pieces.push_back({{i}, {}});
        for (int piece = 0; piece < std::ssize(pieces); ++piece)
            for (const int vehicle : pieces[piece].vehicles) pieceOf_[vehicle] = piece;

        for (int piece = 0; piece < std::ssize(pieces); ++piece) {
            for (int other = 0; other < std::ssize(pieces); ++other) {
                // Vehicles of one garage come out to much the same stand, so by their plots they
                // would block each other both ways and make a false cycle. They are skipped here
                // and get a one-way order below. To other pieces each of them counts as standing
                // there, so a lane across that stand is clear when the last of them has gone.
                const bool inTheWay = std::ranges::any_of(pieces[other].vehicles, [&](int vehicle) {
                    return vehicles[vehicle].plot && !SameGarage(pieces[piece].vehicles.front(), vehicle) &&
                           Crosses(piece, *vehicles[vehicle].plot);
                });
                // The members of a convoy stand in each other's lanes but leave together, so a
                // piece does not block itself.
                if (other != piece && inTheWay) pieces[piece].blockers.insert(other);
            }
        }
        // Each garaged vehicle waits for the one just before it. The third reaches the first
        // through the second when Ahead follows the chain.
        for (const auto& [vehicle, before] : garagedAfter_) pieces[PieceOf(vehicle)].blockers.insert(PieceOf(before));
    }

    // The contains checks come first because at() throws for a vehicle that is in no garage.
    bool SameGarage(int a, int b) const {
        return garageOf_.contains(a) && garageOf_.contains(b) && garageOf_.at(a) == garageOf_.at(b);
    }

    std::map<int, int> pieceOf_, garageOf_;
    /// A garaged vehicle, and the one that comes out ahead of it.
    std::map<int, int> garagedAfter_;
};

std::string TextOf(int level) {
    using namespace LoadLevelExtensions;
    const std::string name = std::to_string(level);
    return Decompress(name, LoadLocalLevelData(kBuiltInVersion, name).value());
}

// Two pieces that wait for each other could neither of them leave, whatever else the player does.
bool HasNoCycle(const FileBoard& board) {
    for (int piece = 0; piece < std::ssize(board.pieces); ++piece)
        if (board.Ahead(piece).contains(piece)) return false;
    return true;
}

// The locked piece and all behind it cannot help to count the lock down. If 30 single vehicles
// include a locked one with four behind it, 25 moves remain: a lock of 25 can open, and one of 26
// could not.
bool LocksCountOnlyMovesThatCanBeMade(const FileBoard& board) {
    for (const auto& [locked, turns] : board.level.IntMap(L::LOCK_BUS))
        if (turns > board.MovesWithout({board.PieceOf(locked)})) return false;
    return true;
}

bool BarricadesCountOnlyMovesThatCanBeMade(const FileBoard& board) {
    for (const auto& works : board.level.Records<Data_UnderConstruction>(L::UNDER_CONSTRUCTION)) {
        for (const Data_Barricade& barricade : works.BarricadeDatas) {
            // The length counts segments: a barricade of 3 is three segments long and one deep.
            const Vec2 size{barricade.length * lanehop::Board::kBarricadeSegmentSize.x,
                            lanehop::Board::kBarricadeSegmentSize.y};
            const Plot plot(FileBoard::At(barricade.x, barricade.y), float(barricade.r), size);
            // Every piece whose lane the barricade crosses is held at once, so the moves must come
            // from those that neither it nor they keep back.
            std::set<int> held;
            for (int piece = 0; piece < std::ssize(board.pieces); ++piece)
                if (board.Crosses(piece, plot)) held.insert(piece);
            if (barricade.lockTurn > board.MovesWithout(held)) return false;
        }
    }
    return true;
}

// If the carrier had to wait for the vehicle that its key opens, neither could leave. Behind
// includes the held piece, so a carrier coupled to its own locked vehicle fails as well.
bool KeysAreNotBehindTheirLocks(const FileBoard& board) {
    for (const char* key : {L::KEY_BUS, L::BUS_HIDDEN_LOCK_KEY})
        for (const auto& [carrier, locked] : board.level.IntMap(key))
            if (board.Behind({board.PieceOf(locked)}).contains(board.PieceOf(carrier))) return false;
    return true;
}

bool HasFewCones(const FileBoard& board) {
    std::size_t cones = 0;
    // Each entry of a line counts, so three lines of one and one line of three both come to 3.
    for (const auto& line : board.level.IntLists(L::TRAFFIC_CONE)) cones += line.size();
    return cones <= kMostCones;
}

/// Two or three like vehicles, in one file, front first.
bool HasConvoysOfLikeVehiclesFrontFirst(const FileBoard& board) {
    for (const auto& convoy : board.level.Records<Data_BusConvoy>(L::BUS_CONVOY)) {
        const std::vector<int>& ids = convoy.attachedBusLocalIDs;
        if (ids.size() < 2 || ids.size() > 3) return false;
        for (std::size_t i = 1; i < ids.size(); ++i) {
            const FileBoard::Vehicle &front = board.vehicles.at(ids[i - 1]), &back = board.vehicles.at(ids[i]);
            if (front.color != back.color || front.seats != back.seats) return false;
            if (front.plot->Degrees() != back.plot->Degrees()) return false;
            // The vector from the back vehicle to the front one must point the way the front one
            // faces. With the front at (0, 2), the back at (0, 1) and heading (0, 1) the product
            // is 1; listed the other way round it is -1 and the rule fails.
            if (glm::dot(front.plot->Center() - back.plot->Center(), front.plot->Ahead()) <= 0) return false;
        }
    }
    return true;
}

/// The gates change over with every move, open for the first: a vehicle behind one leaves on an odd move.
bool GatesAreOpenWhenTheirVehicleLeaves(const FileBoard& board) {
    for (const auto& gates : board.level.Records<Data_BarrierMeta>(L::BARRIER)) {
        for (const Data_Barrier& gate : gates.BarrierDatas) {
            const Plot plot(FileBoard::At(gate.x, gate.y), float(gate.r), Vec2(lanehop::Board::kBarrierSize));
            // Turns count from 0, so the even turns 0, 2 and 4 are the first, third and fifth
            // moves, when the gates are open. A convoy is judged by the turn of its first vehicle.
            for (int piece = 0; piece < std::ssize(board.pieces); ++piece)
                if (board.Crosses(piece, plot) && board.TurnOf(board.pieces[piece].vehicles.front()) % 2 != 0)
                    return false;
        }
    }
    return true;
}

bool HasNoChaosWithGates(const FileBoard& board) {
    return !board.level.Has(L::CHAOS_BUS) || !board.level.Has(L::BARRIER);
}

bool HasMissionVehiclesOnTheBoardAFewMovesDeep(const FileBoard& board) {
    for (const auto& party : board.level.IntLists(L::TIME_MISSION_BUS)) {
        // Numbers from onBoard upwards belong to vehicles in garages and on belts.
        if (party[0] >= board.onBoard) return false;
        // Depth counts pieces, so a convoy in the way adds 1. A mission vehicle that is free from
        // the start has depth 0 and fails.
        const auto depth = std::ssize(board.Ahead(board.PieceOf(party[0])));
        if (depth < 1 || depth > kDeepestMission) return false;
    }
    return true;
}

/// The line is cut into chunks, each of which seats a run of the solution exactly: twice its seats for one door,
/// which the game halves, and its seats for two.
bool QueuesFollowTheSolution(const FileBoard& board) {
    const bool twoDoors = DualLineLevelSheet::Find(board.number) != nullptr;
    // A level with two doors needs a stored solution to check its chunks against, and must lie
    // outside the loop levels.
    if (twoDoors && (!board.level.Has(L::Indexed(L::BUS_SOLUTION)) ||
                     (board.number >= kFirstLoopLevel && board.number <= kLastLoopLevel)))
        return false;
    const std::vector<int> solution = board.level.IntList(L::Indexed(L::BUS_SOLUTION));
    const auto passengers = board.level.Records<Data_Passenger>(L::Indexed(L::PASSENGER));
    // Both positions run on from chunk to chunk, so each chunk starts where the one before it
    // ended in the line and in the solution.
    std::size_t taken = 0, seated = 0;
    std::map<int, int> previous;
    for (const int chunk : board.level.IntList(L::Indexed(L::PASSENGER_RULE))) {
        // With one door a chunk of 20 stands for 10 seats; with two doors it stands for 20.
        const int seats = twoDoors ? chunk : chunk / 2;
        std::map<int, int> wanted, given;
        for (int place = 0; place < seats && seated < passengers.size(); ++place) ++wanted[passengers[seated++].color];
        // Vehicles are taken whole until the seats are filled. For 10 seats, vehicles of 4 and 6
        // fit exactly, while 4 and 10 give 14, which cannot match the 10 passengers.
        for (int filled = 0; filled < seats && taken < solution.size(); ++taken) {
            const FileBoard::Vehicle& vehicle = board.vehicles.at(solution[taken]);
            given[vehicle.color] += vehicle.seats;
            filled += vehicle.seats;
        }
        if (given != wanted) return false;
        // With two doors one may run ahead into the next chunk, and must find no seat there.
        for (const auto& [color, count] : given)
            if (twoDoors && previous.contains(color)) return false;
        previous = std::move(given);
    }
    // Passengers beyond the last chunk, or vehicles left over in the solution, break the rule even
    // when every chunk matched.
    return seated == passengers.size() && taken == solution.size();
}

bool HasSurpriseMissionsThatTheBoardCanMeet(const FileBoard& board) {
    const SupriseMissionSheet* mission = SupriseMissionSheet::Find(board.number);
    if (!mission) return true;
    // Sets, because the mission asks for different sizes and colours, not for numbers of vehicles.
    // Those in garages and on belts count too.
    std::set<int> sizes, colors;
    for (const FileBoard::Vehicle& vehicle : board.vehicles) {
        sizes.insert(vehicle.seats);
        colors.insert(vehicle.color);
    }
    return mission->vehicleTypeAmount <= std::ssize(sizes) && mission->colorAmount <= std::ssize(colors);
}

class LevelRules : public testing::Test {
protected:
    // The rules look up the sheets for two doors and surprise missions, so these must be read
    // before the first test runs.
    static void SetUpTestSuite() { Deserializer::Deserialize(); }
};

TEST_F(LevelRules, AreKeptByEveryLevel) {
    const std::pair<const char*, bool (*)(const FileBoard&)> rules[] = {
        {"no blocking cycles", HasNoCycle},
        {"number locks count no more moves than can be made", LocksCountOnlyMovesThatCanBeMade},
        {"barricades count no more moves than can be made", BarricadesCountOnlyMovesThatCanBeMade},
        {"no key behind its own lock", KeysAreNotBehindTheirLocks},
        {"at most three cones", HasFewCones},
        {"convoys of 2-3 like vehicles, front first", HasConvoysOfLikeVehiclesFrontFirst},
        {"gates open when their vehicle leaves", GatesAreOpenWhenTheirVehicleLeaves},
        {"no chaos with gates", HasNoChaosWithGates},
        {"mission vehicles on the board, 1-3 moves deep", HasMissionVehiclesOnTheBoardAFewMovesDeep},
        {"queues seat the solution's groups", QueuesFollowTheSolution},
        {"surprise missions ask only what the board has", HasSurpriseMissionsThatTheBoardCanMeet},
    };
    std::map<std::string, std::vector<int>> broken;
    for (int number = 1; number <= kLastLevel; ++number) {
        // The board keeps a reference to this level, so the level is declared first and lives
        // longer.
        const L level = L::Parse(TextOf(number), "built in").value();
        const FileBoard board(number, level);
        for (const auto& [rule, keeps] : rules)
            if (!keeps(board)) broken[rule].push_back(number);
    }
    // Looking up a rule that nothing broke gives an empty list. The rules are compared after all
    // levels are read, so one broken rule does not hide another.
    for (const auto& [rule, keeps] : rules) EXPECT_THAT(broken[rule], testing::IsEmpty()) << rule;
}

/// Where each obstacle is first met. Those with an introduction meet it there; the others come in one at a time, on
/// normal boards between 30 and 200. All but the barrier and barricade come back in the levels that the loop replays.
TEST_F(LevelRules, BringEachObstacleInAtItsPlace) {
    // Both mission vehicles are stored under one key, so the seats of the vehicle that the mission
    // names tell them apart.
    const auto hasMission = [](const L& level, int seats) {
        for (const auto& party : level.IntLists(L::TIME_MISSION_BUS))
            for (const auto& bus : level.Records<Data_Bus>(L::BUS))
                if (bus.localId == party[0] && bus.weight == seats) return true;
        return false;
    };
    // Where the function is empty, the name is itself the key of a section in the file, and its
    // presence is the test.
    const std::pair<std::string, std::function<bool(const L&)>> kinds[] = {
        {"fire truck", [&](const L& level) { return hasMission(level, kBusSeats); }},
        {"ambulance", [&](const L& level) { return hasMission(level, kVanSeats); }},
        {L::TRAFFIC_CONE, {}},
        {L::SAFETY_PIN, {}},
        {L::BUS_CONVOY, {}},
        {L::CHAOS_BUS, {}},
        {L::BUS_HIDDEN_TURN_BASED, {}},
        {L::BUS_HIDDEN_LOCK_KEY, {}},
        {L::BARRIER, {}},
        {L::UNDER_CONSTRUCTION, {}},
    };
    std::map<std::string, int> first;
    std::map<std::string, bool> loops;
    for (int number = 1; number <= kLastLevel; ++number) {
        const L level = L::Parse(TextOf(number), "built in").value();
        for (const auto& [kind, has] : kinds) {
            if (!(has ? has(level) : level.Has(kind))) continue;
            // Levels are read in rising order and try_emplace keeps an existing entry, so the
            // first level met stays.
            first.try_emplace(kind, number);
            loops[kind] = loops[kind] || (number >= kFirstLoopLevel && number <= kLastLoopLevel);
        }
    }
    EXPECT_EQ(first["fire truck"], 21);
    EXPECT_EQ(first["ambulance"], 26);
    std::set<int> debuts;
    for (const char* kind : {L::TRAFFIC_CONE, L::SAFETY_PIN, L::BUS_CONVOY, L::CHAOS_BUS, L::BUS_HIDDEN_TURN_BASED,
                             L::BUS_HIDDEN_LOCK_KEY}) {
        EXPECT_THAT(first[kind], testing::AllOf(testing::Ge(30), testing::Le(200))) << kind;
        // Every fifth level is a hard board, so a debut at 35 would fail and one at 36 would pass.
        EXPECT_NE(first[kind] % 5, 0) << kind << " comes in on a hard board";
        EXPECT_TRUE(debuts.insert(first[kind]).second) << kind << " comes in with another";
    }
    // Checked both ways: the barrier and the barricade must be absent from the loop levels, and
    // every other kind must appear there at least once.
    for (const auto& [kind, has] : kinds)
        EXPECT_EQ(loops[kind], kind != L::BARRIER && kind != L::UNDER_CONSTRUCTION) << kind << " in the loop levels";
}

}  // namespace
}  // namespace lanehop::levelgen
