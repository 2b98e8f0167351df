/*
 * Turns a finished draft into the record lines that the game loads, each under the key for its
 * kind. A Writer makes a single pass: the pieces on the board come first, then the fixtures with
 * the vehicles inside them, and both hand out vehicle numbers as they go. The solution and the
 * roles refer to vehicles by those numbers, so they have to follow. The queue and its chunk sizes
 * both walk the draft's groups in order, which keeps them in step.
 */
#include "levelgen/level_file.h"

#include "core/board/dimensions.h"
#include "levelgen/layout.h"
#include "mechanics/obstacle/dimensions.h"

namespace lanehop::levelgen {
namespace {

using Kind = Piece::Kind;
using Role = Piece::Role;
using L = Data_Level;

int InFile(float units) { return RoundToInt(units * Board::kFileUnitsPerUnit); }

/// A record with `x`, `y` and `r`, standing on the plot.
template <class Record>
Record On(const Plot& plot) {
    Record record;
    record.x = InFile(plot.Center().x);
    record.y = InFile(plot.Center().y);
    record.r = plot.Degrees();
    return record;
}

class Writer {
public:
    explicit Writer(const Draft& draft) : draft_(draft), passengers_(PassengersOf(draft)), numbers_(draft.Count()) {}

    // Runs once for each Writer, as the numbers go on counting and the level is moved out at the
    // end. Until then Numbers() holds only empty lists.
    Data_Level Write() {
        for (int i = 0; i < draft_.Count(); ++i)
            if (draft_.pieces[i].source < 0) WriteStanding(i);
        // Fixtures take their numbers in the draft's order, so garages have to stand before the
        // belt there for the numbers to run as the header says.
        for (int i = 0; i < std::ssize(draft_.fixtures); ++i) WriteFixture(i);
        WriteQueue();
        WriteRoles();
        if (!draft_.cones.empty()) Add(L::TRAFFIC_CONE, Payload::ToString(draft_.cones));
        return std::move(level_);
    }
    const std::vector<std::vector<int>>& Numbers() const { return numbers_; }

private:
    void Add(const std::string& key, std::string line) { level_.lsEntity[key].push_back(std::move(line)); }
    int Number(int piece) { return numbers_[piece].emplace_back(nextNumber_++); }

    void WriteStanding(int index) {
        const Piece& piece = draft_.pieces[index];
        const Plot& plot = piece.plot;
        if (piece.kind == Kind::Pin) {
            auto pin = On<Data_SafetyPin>(plot);
            while (Board::PinSize(pin.length + 1).x <= plot.Size().x) ++pin.length;
            return Add(L::SAFETY_PIN, pin.ToString());
        }
        const float pitch = Board::VehicleSize(piece.seats).x + kCouplingLength;
        for (int i = 0; i < piece.vehicles; ++i) {
            // The first vehicle is the front one: three in a convoy stand at +1, 0 and -1 pitch
            // from the centre, two at +0.5 and -0.5, and a single one right on it.
            const Vec2 center = plot.Center() + plot.Ahead() * pitch * ((piece.vehicles - 1) / 2.f - i);
            Data_Bus bus(piece.color, InFile(center.x), InFile(center.y), plot.Degrees(), piece.seats);
            bus.localId = Number(index);
            Add(L::BUS, bus.ToString());
        }
        // Has to wait for the loop to end, since only then is the list of numbers complete, front
        // vehicle first.
        if (piece.kind == Kind::Convoy) Add(L::BUS_CONVOY, Data_BusConvoy{{}, 0, numbers_[index]}.ToString());
    }

    void WriteFixture(int index) {
        const Fixture& fixture = draft_.fixtures[index];
        switch (fixture.kind) {
            case Fixture::Kind::Garage: return Add(L::GARA, Source(index).ToString());
            case Fixture::Kind::Belt: return Add(L::CONVEYOR, Source(index).ToString());
            case Fixture::Kind::Gate: return Add(L::BARRIER, On<Data_Barrier>(fixture.plot).ToString());
            case Fixture::Kind::Barricade:
                auto barricade = On<Data_Barricade>(fixture.plot);
                barricade.length = RoundToInt(fixture.plot.Size().x / Board::kBarricadeSegmentSize.x);
                barricade.lockTurn = fixture.turns;
                return Add(L::UNDER_CONSTRUCTION, barricade.ToString());
        }
    }

    // Lists and numbers each vehicle in one step, so within a source the numbers follow the order
    // of its buses.
    VehicleSource Source(int fixture) {
        auto source = On<VehicleSource>(draft_.fixtures[fixture].plot);
        for (int i = 0; i < draft_.Count(); ++i) {
            if (draft_.pieces[i].source != fixture) continue;
            source.buses.emplace_back(draft_.pieces[i].color, draft_.pieces[i].seats);
            Number(i);
        }
        return source;
    }

    void WriteQueue() {
        for (const int piece : passengers_)
            Add(L::Indexed(L::PASSENGER), Data_Passenger(draft_.pieces[piece].color).ToString());
        Add(L::Indexed(L::PASSENGER_RULE), Payload::ToString(ChunkSizesOf(draft_)));

        std::vector<int> solution;
        for (Group group : draft_.groups) {
            // Changes the order inside a group for the solution only: for a group {4, 2} the queue
            // has the passengers of 4 first, while the solution names 2 first.
            std::ranges::sort(group);
            for (const int piece : group) std::ranges::copy(numbers_[piece], std::back_inserter(solution));
        }
        Add(L::Indexed(L::BUS_SOLUTION), Payload::ToString(solution));
    }

    /// The vehicle, then its passengers' places in the queue.
    std::vector<int> Party(int piece) const {
        // A vehicle numbered 3 with passengers at places 8 to 11 gives 3, 8, 9, 10, 11. Places
        // count from 0.
        std::vector<int> party = numbers_[piece];
        for (int place = 0; place < std::ssize(passengers_); ++place)
            if (passengers_[place] == piece) party.push_back(place);
        return party;
    }

    void WriteRoles() {
        OrderedMap<std::string, std::vector<int>> lists;
        OrderedMap<std::string, OrderedMap<int, int>> maps;
        for (int i = 0; i < draft_.Count(); ++i) {
            const Piece& piece = draft_.pieces[i];
            // Has to come before front(): a pin has no numbers, and front() of an empty vector is
            // undefined.
            if (piece.role == Role::None) continue;
            const int id = numbers_[i].front();
            switch (piece.role) {
                case Role::Vip: Add(L::VIP_BUS, Payload::ToString(Party(i))); break;
                case Role::Mission: Add(L::TIME_MISSION_BUS, Payload::ToString(Party(i))); break;
                case Role::Chaos: lists[L::CHAOS_BUS].push_back(id); break;
                case Role::HiddenColor: lists[L::HIDE_COLOR_BUS].push_back(id); break;
                case Role::HiddenTurns: maps[L::BUS_HIDDEN_TURN_BASED][id] = piece.turns; break;
                case Role::NumberLock: maps[L::LOCK_BUS][id] = piece.turns; break;
                case Role::Key: maps[L::KEY_BUS][id] = numbers_[piece.unlocks].front(); break;
                case Role::HiddenKey: maps[L::BUS_HIDDEN_LOCK_KEY][id] = numbers_[piece.unlocks].front(); break;
                default: break;
            }
        }
        // VIPs and missions got a record each above. The roles gathered here share one record per
        // key, and a key that no vehicle needs is not written.
        for (const auto& [key, list] : lists) Add(key, Payload::ToString(list));
        for (const auto& [key, map] : maps) Add(key, Payload::ToString(map));
    }

    const Draft& draft_;
    const std::vector<int> passengers_;
    /// For each piece, the numbers of its vehicles.
    std::vector<std::vector<int>> numbers_;
    int nextNumber_ = 0;
    Data_Level level_;
};

}  // namespace

// An element's index is its place in the queue, which Party relies on. A group {2, 5} with 4 and 6
// seats gives four 2s, then six 5s.
std::vector<int> PassengersOf(const Draft& draft) {
    std::vector<int> passengers;
    for (const Group& group : draft.groups)
        for (const int i : group)
            passengers.insert(passengers.end(), draft.pieces[i].seats * draft.pieces[i].vehicles, i);
    return passengers;
}

std::vector<int> ChunkSizesOf(const Draft& draft) {
    std::vector<int> sizes;
    for (const Group& group : draft.groups) {
        int seats = 0;
        for (const int i : group) seats += draft.pieces[i].seats * draft.pieces[i].vehicles;
        // A group of 10 seats is stored as 20 for one door, which halves to the 10 that board
        // there, and as 10 for two doors, which halves to 5 at each.
        sizes.push_back(draft.twoDoors ? seats : 2 * seats);
    }
    return sizes;
}

Data_Level ToLevel(const Draft& draft) { return Writer(draft).Write(); }

// Does the whole write and drops the level, so the numbers come from the same pass that ToLevel
// makes.
std::vector<std::vector<int>> NumbersOf(const Draft& draft) {
    Writer writer(draft);
    writer.Write();
    return writer.Numbers();
}

}  // namespace lanehop::levelgen
