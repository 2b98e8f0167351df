/*
 * Looks for a list of taps that empties every queue and every lot, by playing the puzzle forward
 * on copies of a Position. Send takes a piece off the board, parks its vehicles and lets
 * passengers board; Settle then sends the pieces that go without a tap. Choices ranks what can be
 * tapped next, and Explore follows that ranking depth first, with a limited number of departures
 * from it that Run raises pass by pass. The budget is shared by all passes, while the positions
 * seen are forgotten between them.
 */
#include "drive/search.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <unordered_map>

namespace lanehop::drive {
namespace {

// Fixes the size of the bitset, so Run refuses a larger puzzle before setting any bit.
constexpr std::size_t kMostPieces = 512;
// The last pass allows this many detours; the first allows none.
constexpr int kMostDetours = 64;

/// The board after some taps.
struct Position {
    // Bit i is set while piece i of the puzzle has not been sent.
    std::bitset<kMostPieces> standing;
    int moves = 0;
    // One entry for each vehicle in a lot, holding the colour of each seat still empty.
    std::vector<Puzzle::Parked> parked;
    // For each door, how many of its passengers have gone, which is also the index of the one now
    // in front.
    std::vector<int> fronts;
    std::vector<bool> gatesOpen;

    std::size_t Hash() const {
        std::size_t hash = std::hash<std::bitset<kMostPieces>>()(standing);
        const auto mix = [&](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2); };
        mix(moves);
        for (const int front : fronts) mix(front);
        std::vector<Puzzle::Parked> sorted = parked;
        // Sorted, so that the same vehicles parked in another order give the same hash.
        std::ranges::sort(sorted);
        for (const Puzzle::Parked& vehicle : sorted)
            for (const int seat : vehicle) mix(seat);
        for (const bool open : gatesOpen) mix(open);
        return hash;
    }
};

// Holds a reference to the puzzle, which must outlive it. Pieces, blockers, keys and gates refer
// to one another by index.
class Search {
public:
    Search(const Puzzle& puzzle, int budget) : puzzle_(puzzle), budget_(budget), dependants_(puzzle.pieces.size()) {
        // Turns the blockers round: dependants_[b] lists the pieces that b stands in the way of.
        for (int i = 0; i < std::ssize(puzzle.pieces); ++i)
            for (const int blocker : puzzle.pieces[i].blockers) dependants_[blocker].push_back(i);
    }

    // Nothing means that no solution was found, not that there is none: the budget or the detours
    // may have run out. The taps leave out pieces that go by themselves, and are an empty list if
    // the start is already won.
    std::optional<std::vector<int>> Run() {
        if (puzzle_.pieces.size() > kMostPieces) return std::nullopt;
        Position start{.parked = puzzle_.parked,
                       .fronts = std::vector<int>(puzzle_.doors.size(), 0),
                       .gatesOpen = puzzle_.gatesOpen};
        for (std::size_t i = 0; i < puzzle_.pieces.size(); ++i) start.standing.set(i);
        // Passengers who can board at once, and pieces that then go alone, do so before the first
        // tap, as they do after each later one.
        Board(start);
        Settle(start);
        for (int detours = 0; budget_ > 0 && detours <= kMostDetours; ++detours) {
            seen_.clear();
            if (Explore(start, detours)) return taps_;
        }
        return std::nullopt;
    }

private:
    // Each entry of coneMoves adds a lot once that many moves are made. With 4 lots, entries 5 and
    // 10, 7 moves and 3 vehicles parked, 4 + 1 - 3 = 2 are free.
    int FreeLots(const Position& at) const {
        const int opened =
            static_cast<int>(std::ranges::count_if(puzzle_.coneMoves, [&](int m) { return m <= at.moves; }));
        return puzzle_.lots + opened - static_cast<int>(at.parked.size());
    }

    // Pieces still standing do not matter; only the queues and the lots must be empty.
    bool Won(const Position& at) const {
        for (std::size_t door = 0; door < puzzle_.doors.size(); ++door)
            if (at.fronts[door] < std::ssize(puzzle_.doors[door])) return false;
        return at.parked.empty();
    }

    // Counts vehicles rather than pieces, so a convoy of three adds 3 and a piece without vehicles
    // adds nothing.
    int Waiting(const Position& at) const {
        int waiting = 0;
        for (std::size_t i = 0; i < puzzle_.pieces.size(); ++i)
            if (at.standing[i] && puzzle_.pieces[i].onBoard)
                waiting += static_cast<int>(puzzle_.pieces[i].vehicles.size());
        return waiting;
    }

    // All of a piece's vehicles need a lot at the same time. One without vehicles needs none, and
    // a negative key means that there is no key to wait for.
    bool CanLeave(const Position& at, int i) const {
        const Puzzle::Piece& piece = puzzle_.pieces[i];
        if (!at.standing[i] || piece.movesToWait > at.moves || std::ssize(piece.vehicles) > FreeLots(at)) return false;
        if (piece.key >= 0 && at.standing[piece.key]) return false;
        if (std::ranges::any_of(piece.blockers, [&](int blocker) { return at.standing[blocker]; })) return false;
        return std::ranges::all_of(piece.gates, [&](int gate) { return at.gatesOpen[gate]; });
    }

    // The caller must have checked CanLeave; nothing is checked here.
    void Send(Position& at, int i) const {
        const Puzzle::Piece& piece = puzzle_.pieces[i];
        at.standing.reset(i);
        // Counted after the piece is taken off, so its own vehicles are left out, and once for the
        // whole convoy.
        const int waiting = Waiting(at);
        for (const auto& [color, seats] : piece.vehicles) {
            ++at.moves;
            // Every vehicle flips each gate while more than one other still waits: open, shut
            // becomes shut, open, and a convoy of two leaves them as they were. With one or none
            // waiting, all gates open and stay so.
            for (std::size_t gate = 0; gate < at.gatesOpen.size(); ++gate)
                at.gatesOpen[gate] = !(waiting > 1 && at.gatesOpen[gate]);
            at.parked.emplace_back(seats, color);
        }
        Board(at);
    }

    /// Each door in turn sends its front passenger to the fullest vehicle of their colour, until nobody can go.
    void Board(Position& at) const {
        for (bool boarded = true; boarded;) {
            boarded = false;
            for (std::size_t door = 0; door < puzzle_.doors.size(); ++door) {
                if (at.fronts[door] >= std::ssize(puzzle_.doors[door])) continue;
                const int color = puzzle_.doors[door][at.fronts[door]];
                auto fullest = at.parked.end();
                // The fullest is the one with the fewest seats left; of equals, the one parked
                // first is taken.
                for (auto vehicle = at.parked.begin(); vehicle != at.parked.end(); ++vehicle)
                    if (std::ranges::count(*vehicle, color) > 0 &&
                        (fullest == at.parked.end() || vehicle->size() < fullest->size()))
                        fullest = vehicle;
                if (fullest == at.parked.end()) continue;
                ++at.fronts[door];
                fullest->erase(std::ranges::find(*fullest, color));
                // A full vehicle drives off here, which frees its lot.
                if (fullest->empty()) at.parked.erase(fullest);
                boarded = true;
            }
        }
    }

    // Starts again from the first piece after each one sent, because that may have freed another
    // or taken the last lot. It ends because every Send removes a piece.
    void Settle(Position& at) const {
        for (bool moved = true; moved;) {
            moved = false;
            for (int i = 0; i < std::ssize(puzzle_.pieces) && !moved; ++i) {
                if (!puzzle_.pieces[i].goesAlone || !CanLeave(at, i)) continue;
                Send(at, i);
                moved = true;
            }
        }
    }

    /// How many passengers stand ahead of the first one who would want a seat in that piece.
    int Wait(const Position& at, const Puzzle::Piece& piece) const {
        int soonest = std::numeric_limits<int>::max();
        for (const auto& [color, seats] : piece.vehicles) soonest = std::min(soonest, Wait(at, color));
        return soonest;
    }
    /// The same for a new vehicle of that colour.
    int Wait(const Position& at, int color) const {
        // Seats already parked will take the first passengers of that colour, so those are passed
        // over at each door. With one red seat parked and blue, red, red in the queue, a new red
        // vehicle waits 2 and a new blue one 0.
        int covered = 0;
        for (const Puzzle::Parked& vehicle : at.parked) covered += static_cast<int>(std::ranges::count(vehicle, color));
        int soonest = std::numeric_limits<int>::max();
        for (std::size_t door = 0; door < puzzle_.doors.size(); ++door) {
            int left = covered;
            for (int place = at.fronts[door]; place < std::ssize(puzzle_.doors[door]); ++place) {
                if (puzzle_.doors[door][place] != color || left-- > 0) continue;
                soonest = std::min(soonest, place - at.fronts[door]);
                break;
            }
        }
        return soonest;
    }

    /// The soonest that a piece's colour is wanted, or that of a piece which it alone holds up.
    int Urgency(const Position& at, int i) const {
        int urgency = Wait(at, puzzle_.pieces[i]);
        for (const int held : dependants_[i]) {
            if (!at.standing[held]) continue;
            const auto& blockers = puzzle_.pieces[held].blockers;
            // Blockers that have already gone do not count, so the last one left holds the piece
            // up alone.
            const bool alone = std::ranges::all_of(blockers, [&](int b) { return b == i || !at.standing[b]; });
            if (alone && urgency > 0) urgency = std::min(urgency, Wait(at, puzzle_.pieces[held]) + 1);
        }
        return urgency;
    }

    // Lowest urgency first, then the most standing dependants, negated so that the sort puts them
    // ahead, then the lowest index, which keeps the order the same on every run.
    std::vector<int> Choices(const Position& at) const {
        std::vector<std::tuple<int, int, int>> ranked;
        for (int i = 0; i < std::ssize(puzzle_.pieces); ++i) {
            if (puzzle_.pieces[i].goesAlone || !CanLeave(at, i)) continue;
            const auto freed = std::ranges::count_if(dependants_[i], [&](int other) { return at.standing[other]; });
            ranked.emplace_back(Urgency(at, i), -static_cast<int>(freed), i);
        }
        std::ranges::sort(ranked);
        std::vector<int> choices;
        for (const auto& [urgency, freed, i] : ranked) choices.push_back(i);
        return choices;
    }

    /// Follows the ranking but for at most `detours` times, so that one early mistake does not cost the whole budget.
    bool Explore(const Position& at, int detours) {
        if (Won(at)) return true;
        // Boarding has already gone as far as it can, so with no lot free no vehicle can come in
        // and nothing will change any more.
        if (FreeLots(at) <= 0 || --budget_ < 0) return false;
        auto [seen, fresh] = seen_.try_emplace(at.Hash(), detours);
        if (!fresh) {
            // An earlier visit with as many detours left has covered all that this one could try;
            // with fewer, the position is worth opening again.
            if (seen->second >= detours) return false;
            seen->second = detours;
        }
        const std::vector<int> choices = Choices(at);
        // The choice at a given rank costs that many detours. With 2 left, the first three choices
        // are tried, and go on with 2, 1 and 0.
        for (int rank = 0; rank < std::ssize(choices) && rank <= detours; ++rank) {
            Position next = at;
            Send(next, choices[rank]);
            Settle(next);
            taps_.push_back(choices[rank]);
            if (Explore(next, detours - rank)) return true;
            taps_.pop_back();
            // Once the budget is spent, every level returns at once, and each has already taken
            // its own tap back.
            if (budget_ < 0) return false;
        }
        return false;
    }

    const Puzzle& puzzle_;
    // Positions that may still be opened, repeats included. Going below 0 is what stops the
    // search.
    int budget_;
    std::vector<std::vector<int>> dependants_;
    /// With the detours that were left when it was seen.
    std::unordered_map<std::size_t, int> seen_;
    // The taps on the path now being followed; on success they are left in place as the answer.
    std::vector<int> taps_;
};

}  // namespace

// The budget caps the positions opened, so the effort does not depend on the speed of the machine.
std::optional<std::vector<int>> SolvePuzzle(const Puzzle& puzzle, int budget) { return Search(puzzle, budget).Run(); }

}  // namespace lanehop::drive
