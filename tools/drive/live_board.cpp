/*
 * Turns the board as it stands in the running game into a Puzzle, with a link from each piece to
 * the vehicle to tap. Reader first makes sure that nothing is in motion, then gathers queues,
 * parking, vehicles, garages, belts and pins as pieces, and after that casts each piece's lane to
 * find what blocks it. Pieces, vehicles and lanes share one index, and `pieceOf_` leads from a
 * board object back to it. No board is returned while the state cannot be told for certain, so a
 * caller may have to ask again later.
 */
#include "drive/live_board.h"

#include "core/board/behavior_gara.h"
#include "core/board/behavior_parking_lot.h"
#include "core/board/dimensions.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/passengers/manager_passenger.h"
#include "core/vehicle/behavior_bus.h"
#include "core/vehicle/manager_bus_move.h"
#include "engine/physics/box_collider.h"
#include "mechanics/barricade/manager_under_construction.h"
#include "mechanics/barrier/manager_barrier.h"
#include "mechanics/chaos/manager_chaos_bus.h"
#include "mechanics/conveyor/behavior_conveyor_belt.h"
#include "mechanics/conveyor/manager_conveyor_belt.h"
#include "mechanics/convoy/manager_bus_convoy.h"
#include "mechanics/locks/manager_bus_key.h"
#include "mechanics/locks/manager_bus_number_lock.h"
#include "mechanics/pin/manager_safety_pin.h"

namespace lanehop::drive {
namespace {

using Piece = Puzzle::Piece;

// Good for one Read, which moves the finished board out. It keeps a reference to the level, which
// must outlive it.
class Reader {
public:
    explicit Reader(const Manager_Level& level) : level_(level) {}

    std::optional<LiveBoard> Read() {
        // Order matters from here on: garages look up the standing vehicles in `pieceOf_`, and
        // lanes are read after every piece and garage spot is known. Locks come last and add to
        // the waits that the lanes have set.
        if (!IsSettled()) return std::nullopt;
        ReadQueues();
        ReadLots();
        ReadStanding();
        ReadGarages();
        if (!ReadBelts()) return std::nullopt;
        ReadPins();
        for (std::size_t i = 0; i < lanes_.size(); ++i) ReadLane(static_cast<int>(i));
        if (!ReadLocks()) return std::nullopt;
        return std::move(board_);
    }

private:
    /// Where a piece drives (a convoy along each of its vehicles' lanes), and what it may not count as in its way.
    struct Lane {
        // One probe for each vehicle, so a convoy has several; `own` lists the objects that the
        // cast is bound to touch without their being an obstacle.
        std::vector<Box> probes;
        std::vector<const Behavior_Base*> own;
    };

    Puzzle& Model() { return board_.puzzle; }

    // Keeps pieces and vehicles in step and returns the new index. The vehicle is null for a piece
    // that has none to tap, such as a pin or a vehicle still inside a garage.
    int Add(Piece piece, Behavior_Bus* vehicle) {
        Model().pieces.push_back(std::move(piece));
        board_.vehicles.push_back(vehicle);
        return static_cast<int>(Model().pieces.size()) - 1;
    }

    bool IsSettled() const {
        if (GameManager::Get<Manager_BusMove>()->IsBusy()) return false;
        // A queue is at rest when its front passenger stands still and has nothing to board; an
        // empty queue is at rest too.
        for (const auto& [door, queue] : GameManager::Get<Manager_Passenger>()->Queues)
            if (queue.Front() && (queue.StateFirst() != PassengerState::OnStanding || queue.IsCanDequeue()))
                return false;
        // A full vehicle in a lot is about to leave, so the lot's state would soon be out of date.
        for (const auto& [id, lot] : level_.DictionaryParking)
            if (lot->bus && (lot->bus->BusState != BusState::OnParking || lot->bus->IsFull())) return false;
        for (const Behavior_Bus* bus : level_.DictionaryBus.Values())
            if (bus->BusState == BusState::OnStart && bus->IsBumping()) return false;
        return std::ranges::none_of(level_.DictionaryGara.Values(), &Behavior_Gara::IsReleasing);
    }

    void ReadQueues() {
        for (const auto& [door, queue] : GameManager::Get<Manager_Passenger>()->Queues) {
            // An empty queue still gets its entry, so the doors keep their order and number.
            auto& colors = Model().doors.emplace_back();
            for (const Data_Passenger& passenger : queue.List) colors.push_back(passenger.color);
        }
    }

    void ReadLots() {
        Model().lots = static_cast<int>(level_.DictionaryParking.size());
        for (const auto& [id, lot] : level_.DictionaryParking)
            if (lot->bus) Model().parked.push_back(lot->bus->EmptySlots());
        // A cone stands for a number of moves from the start, and every vehicle that has left made one.
        const int moves = MovesMade(level_);
        for (const int turns : level_.levelData.IntList(Data_Level::TRAFFIC_CONE))
            if (turns > moves) Model().coneMoves.push_back(turns - moves);
    }

    void ReadStanding() {
        const auto* convoys = GameManager::Get<Manager_BusConvoy>();
        const auto* chaos = GameManager::Get<Manager_ChaosBus>();
        std::map<const Behavior_BusConvoy*, int> convoyPieces;
        for (Behavior_Bus* bus : level_.DictionaryBus.Values()) {
            if (bus->BusState != BusState::OnStart) continue;
            const Behavior_BusConvoy* convoy = convoys ? convoys->ConvoyOf(*bus) : nullptr;
            // The first member met has already made the piece for the whole convoy, so the others
            // just point to it.
            if (convoy && convoyPieces.contains(convoy)) {
                pieceOf_[bus] = convoyPieces[convoy];
                continue;
            }
            Piece piece;
            piece.goesAlone = chaos && std::ranges::count(chaos->ChaosBusLocalIDs(), bus->Data.localId) > 0;
            std::vector<Behavior_Bus*> members{bus};
            if (convoy) members = convoy->AttachedBuses();
            for (const Behavior_Bus* member : members)
                piece.vehicles.push_back({member->Data.color, member->Data.weight});
            // The convoy's first vehicle stands for all of it when the piece is tapped.
            const int index = Add(piece, members.front());
            // Lanes are grown along with the pieces, so that one index serves both.
            lanes_.resize(index + 1);
            for (Behavior_Bus* member : members) {
                pieceOf_[member] = index;
                lanes_[index].probes.push_back(member->LaneProbe());
                lanes_[index].own.push_back(member);
            }
            if (convoy) convoyPieces[convoy] = index;
        }
    }

    /// Each vehicle still inside comes out in front of the garage once the last one has gone, and stands in the lanes
    /// that its size reaches.
    void ReadGarages() {
        for (const Behavior_Gara* garage : level_.DictionaryGara.Values()) {
            const Behavior_Bus* released = nullptr;
            int before = -1;
            // Looks for a standing vehicle on the garage's own cell, which is the one that came
            // out last.
            for (const Behavior_Bus* bus : level_.DictionaryBus.Values())
                if (bus->Data.x == garage->Data.x && bus->Data.y == garage->Data.y && pieceOf_.contains(bus))
                    before = pieceOf_.at(released = bus);
            // Otherwise its exit is blocked, and what blocks it has to go first.
            const auto* blocker = dynamic_cast<const Behavior_Bus*>(garage->BlockedBy.Get());
            if (!released && blocker && pieceOf_.contains(blocker)) before = pieceOf_.at(blocker);
            // The vehicles inside form a chain. With A in front and B and C inside, B is blocked
            // by A and C by B. With nothing in front of the exit the first one has no blocker.
            for (const Data_Short_Bus& inside : garage->Data.buses) {
                Piece piece{.vehicles = {{inside.color, inside.w}}, .onBoard = false};
                if (before >= 0) piece.blockers.push_back(before);
                before = Add(piece, nullptr);
                lanes_.resize(before + 1);
                // A future spot is worked out from the released vehicle's box, so without one
                // there is none to record.
                if (released) spots_.push_back({before, pieceOf_.at(released), SpotOf(*released, inside.w)});
            }
        }
    }

    /// Where a vehicle of that size will stand, by the one that came out before it.
    static Box SpotOf(const Behavior_Bus& released, int seats) {
        Box spot = released.boxToRaycast->WorldBox();
        // A vehicle of another size slides out a different distance, so the box is moved along its
        // own axis by the difference between the two.
        const float further = Board::GarageExitFor(seats).slide - Board::GarageExitFor(released.Data.weight).slide;
        spot.center += spot.rotation * kRight * further;
        const Vec3 size = Board::VehicleSize(seats);
        // Only the length differs by size here; the other extents stay those of the released
        // vehicle.
        spot.halfExtents.x = size.x / 2;
        return spot;
    }

    /// A belt's vehicles face away from the board, so nothing stands in their way. Those out of sight are known by
    /// their place on the loop, which one in sight gives away.
    bool ReadBelts() {
        const auto* belts = GameManager::Get<Manager_ConveyorBelt>();
        if (!belts) return true;
        for (const auto& held : level_.DictionaryBusFromMeta) {
            const std::vector<Behavior_Bus*> riders = held->Values();
            // Riders out of sight are null entries, so this finds the first that can lead to the
            // belt.
            const auto inSight = std::ranges::find_if(riders, [](const Behavior_Bus* bus) { return bus; });
            if (inSight == riders.end()) {
                // Riders are there but none is in sight, so their order is unknown and the board
                // cannot be read yet. An empty belt is merely skipped.
                if (held->size() > 0) return false;
                continue;
            }
            const Behavior_Bus& known = **inSight;
            const auto* belt = known.GetNode().Parent()->Get<Behavior_ConveyorBelt>();
            if (!belt) return false;
            const std::vector<Data_Bus> loop = belt->Loop();
            for (const auto& [id, bus] : *held) {
                const auto record = std::ranges::find(loop, id, &Data_Bus::id);
                if (record == loop.end()) return false;
                // A rider that cannot take a tap now still becomes a piece, but with no vehicle to
                // tap.
                const bool tappable = bus && bus->IsLive() && bus->boxToClick->IsLive();
                Add(Piece{.vehicles = {{record->color, record->weight}}, .onBoard = false}, tappable ? bus : nullptr);
                // The new lane stays empty, so ReadLane finds no obstacles for a belt's vehicle.
                lanes_.resize(Model().pieces.size());
            }
        }
        return true;
    }

    void ReadPins() {
        const auto* pins = GameManager::Get<Manager_SafetyPin>();
        if (!pins) return;
        for (const Behavior_SafetyPin* pin : pins->SafetyPins()) {
            if (!pin->IsLive()) continue;
            // A pin is a piece without vehicles: it has a lane that can be blocked, and it blocks
            // others through its entry in `pieceOf_`.
            const int index = Add(Piece{.goesAlone = true, .onBoard = false}, nullptr);
            lanes_.resize(index + 1);
            lanes_[index] = {{pin->boxToRaycast->WorldBox()}, {pin}};
            pieceOf_[pin] = index;
        }
    }

    /// Everything that stands anywhere along the lane, and what that means for the piece.
    void ReadLane(int index) {
        // The reference stays valid because no piece is added once the lanes are being read.
        Piece& piece = Model().pieces[index];
        const auto* barricades = GameManager::Get<Manager_UnderConstruction>();
        for (const Box& probe : lanes_[index].probes) {
            const Vec3 ahead = probe.rotation * kRight;
            for (const RaycastHit& hit : Physics::BoxCastAll(probe, ahead, Physics::kUnlimited, kCarLayer)) {
                Node& node = hit.GetNode();
                const Behavior_Base* thing = node.Get<Behavior_Base>();
                if (std::ranges::count(lanes_[index].own, thing) > 0) continue;
                if (const auto found = pieceOf_.find(thing); found != pieceOf_.end()) {
                    // Another vehicle of the same convoy, which moves along with this one.
                    if (found->second == index) continue;
                    piece.blockers.push_back(found->second);
                } else if (auto* barricade = node.Get<Behavior_Barricade>()) {
                    const auto* turns = barricades ? barricades->TurnLockByBarricades().Find(barricade) : nullptr;
                    // Several barricades in one lane open independently, so the longest wait
                    // decides; 2 and 5 turns make 5.
                    piece.movesToWait = std::max(piece.movesToWait, turns ? *turns : 0);
                } else if (node.Get<Behavior_Barrier>() || node.Get<Behavior_Bus>()) {
                    // A gate is looked at below, open or shut; a vehicle on the move will be gone.
                } else {
                    // Something that is neither a piece nor a known obstacle will not move, so the
                    // piece can never leave.
                    piece.movesToWait = Puzzle::kNever;
                }
            }
            for (const Spot& spot : spots_)
                if (spot.released != index && FirstTouch(probe, ahead, spot.box)) piece.blockers.push_back(spot.piece);
            if (const auto* gates = GameManager::Get<Manager_Barrier>()) {
                for (std::size_t gate = 0; gate < gates->Barriers().size(); ++gate) {
                    const Behavior_Barrier& barrier = *gates->Barriers()[gate];
                    if (FirstTouch(probe, ahead, barrier.GetNode().Get<BoxCollider>()->WorldBox()))
                        piece.gates.push_back(static_cast<int>(gate));
                }
            }
        }
        // A convoy's probes may meet the same piece twice, and a cast and a garage spot may both
        // name it. Sorting comes first because unique drops neighbouring repeats only.
        std::ranges::sort(piece.blockers);
        const auto [from, to] = std::ranges::unique(piece.blockers);
        piece.blockers.erase(from, to);
        std::ranges::sort(piece.gates);
        const auto [gateFrom, gateTo] = std::ranges::unique(piece.gates);
        piece.gates.erase(gateFrom, gateTo);
    }

    /// False while a key is on its way to its lock.
    bool ReadLocks() {
        if (const auto* gates = GameManager::Get<Manager_Barrier>())
            for (const Behavior_Barrier* barrier : gates->Barriers())
                Model().gatesOpen.push_back(!barrier->Data.isLock);
        for (const IManagerMeta* mechanic : GameManager::GetAllMeta()) {
            if (const auto* numbers = dynamic_cast<const Manager_BusNumberLock*>(mechanic)) {
                for (const auto& [bus, turns] : numbers->DictBusLocked())
                    if (pieceOf_.contains(bus)) {
                        int& wait = Model().pieces[pieceOf_.at(bus)].movesToWait;
                        // A barricade may have set a wait already. Both run down together, so the
                        // larger one counts and not the sum.
                        wait = std::max(wait, turns);
                    }
            } else if (const auto* keys = dynamic_cast<const Manager_BusKey*>(mechanic)) {
                for (const auto& [key, locked] : level_.levelData.IntMap(keys->Key())) {
                    const Behavior_Bus* lockedBus = level_.FindByLocalId(locked);
                    // Skips pairs that no longer matter: the locked vehicle has gone or is not
                    // standing, or its lock is open already.
                    if (!lockedBus || !keys->IsLocked(*lockedBus) || !pieceOf_.contains(lockedBus)) continue;
                    const Behavior_Bus* keyBus = level_.FindByLocalId(key);
                    // The lock is still shut although the vehicle with the key is no longer
                    // standing, so the key is under way and the board is not settled.
                    if (!keyBus || !pieceOf_.contains(keyBus)) return false;
                    Model().pieces[pieceOf_.at(lockedBus)].key = pieceOf_.at(keyBus);
                }
            }
        }
        return true;
    }

    const Manager_Level& level_;
    LiveBoard board_;
    std::vector<Lane> lanes_;
    /// Board objects that are pieces.
    std::map<const Behavior_Base*, int> pieceOf_;
    /// Where a vehicle that is still in a garage will stand, in front of the one that has come out.
    struct Spot {
        int piece, released;
        Box box;
    };
    // Filled by ReadGarages and tested against each lane in ReadLane, since these vehicles have no
    // collider on the board yet.
    std::vector<Spot> spots_;
};

}  // namespace

// Counts vehicles, not taps: those the level's text describes less those still on the board, in
// garages or on belts. A BUS line is one vehicle, and each dot in a garage or belt line is one.
// Ten BUS lines and a garage line with three dots make 13; with 8 standing and 2 inside, 3 have
// left.
int MovesMade(const Manager_Level& level) {
    int vehicles = static_cast<int>(level.levelData.Lines(Data_Level::BUS).size());
    for (const char* key : {Data_Level::GARA, Data_Level::CONVEYOR})
        for (const std::string& line : level.levelData.Lines(key))
            vehicles += static_cast<int>(std::ranges::count(line, '.'));
    int left = static_cast<int>(level.DictionaryBus.size());
    for (const Behavior_Gara* garage : level.DictionaryGara.Values()) left += std::ssize(garage->Data.buses);
    for (const auto& held : level.DictionaryBusFromMeta) left += std::ssize(*held);
    return vehicles - left;
}

std::optional<LiveBoard> ReadLiveBoard() {
    const auto* level = GameManager::Get<Manager_Level>();
    // Empty both when no level is running and when the board is in motion, so the two cases look
    // alike to the caller.
    return level ? Reader(*level).Read() : std::nullopt;
}

}  // namespace lanehop::drive
