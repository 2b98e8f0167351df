#include "levelgen/players.h"

#include <bit>

#include "core/board/colors.h"
#include "core/passengers/passenger_line.h"
#include "core/passengers/path_passenger.h"
#include "engine/base/random.h"
#include "levelgen/level_file.h"
#include "mechanics/conveyor/behavior_conveyor_belt.h"
#include "mechanics/missions/manager_bus_time_mission.h"

namespace lanehop::levelgen {
namespace {

using Role = Piece::Role;

enum class Player { Careless, Greedy };
enum class Outcome { Won, OutOfSpace, Jammed, OutOfTime };

/// What has to happen before a piece can leave, besides its lane coming free.
struct Conditions {
    PieceSet gone;
    int moves = 0;
};

std::vector<Conditions> ConditionsOf(const Draft& draft) {
    std::vector<Conditions> all(draft.Count());
    for (int i = 0; i < draft.Count(); ++i) {
        const Piece& piece = draft.pieces[i];
        if (piece.kind == Piece::Kind::OnBelt) continue;
        all[i].moves = std::max(draft.OpensAfter(piece.plot.Lane()), piece.role == Role::NumberLock ? piece.turns : 0);
        if (piece.unlocks >= 0) all[piece.unlocks].gone.set(i);
    }
    return all;
}

/// A fire truck or an ambulance has to be on its way before the countdown, which starts when its first passenger comes
/// into sight at the door, runs out. A greedy player in the real game waits for the board to settle between taps.
constexpr float kSecondsPerMove = 2.5f;
constexpr int kMovesInTime = static_cast<int>(Manager_BusTimeMission::kSeconds / kSecondsPerMove);

/// A belt carries its vehicles round past the board. For the last of each ride one is under the hood and cannot be
/// tapped; a loop longer than the belt has some out of sight.
struct Belt {
    std::vector<int> riders;

    /// Those of the riders that can be tapped at a moment picked at random.
    PieceSet InSight(const PieceSet& standing) const {
        const int loop = static_cast<int>(riders.size());
        const int places = std::min(loop, Conveyor::kMostPlaces);
        const int taken = static_cast<int>(std::ranges::count_if(riders, [&](int i) { return !standing[i]; }));
        const float speed = std::min(Conveyor::kSpeedBase + Conveyor::kSpeedGain * taken, Conveyor::kTopSpeed);
        const float hidden = speed * Conveyor::kOutOfSightSeconds / ((Conveyor::kStart - Conveyor::kEnd) / places);
        const float moment = Random().Range(0.f, static_cast<float>(loop));
        PieceSet inSight;
        for (int place = 0; place < loop; ++place)
            inSight[riders[place]] = std::fmod(moment - place + loop, static_cast<float>(loop)) < places - hidden;
        return inSight & standing;
    }
};

std::vector<Belt> BeltsOf(const Draft& draft) {
    std::vector<Belt> belts;
    for (int fixture = 0; fixture < std::ssize(draft.fixtures); ++fixture) {
        if (draft.fixtures[fixture].kind != Fixture::Kind::Belt) continue;
        Belt& belt = belts.emplace_back();
        for (int i = 0; i < draft.Count(); ++i)
            if (draft.pieces[i].source == fixture) belt.riders.push_back(i);
    }
    return belts;
}

/// What a game needs to know of the level, worked out once for all its games.
struct Rules {
    explicit Rules(const Draft& draft)
        : draft(draft), blocking(draft), conditions(ConditionsOf(draft)), belts(BeltsOf(draft)) {
        for (int i = 0; i < draft.Count(); ++i) {
            if (draft.pieces[i].role == Role::Mission) missions.push_back(i);
            if (draft.pieces[i].kind != Piece::Kind::OnBelt) offBelt.set(i);
        }
    }

    const Draft& draft;
    Blocking blocking;
    std::vector<Conditions> conditions;
    std::vector<Belt> belts;
    std::vector<int> missions;
    PieceSet offBelt;
};

/// A vehicle with a mission, or the VIP's, takes only its own passengers.
int FareOf(const Piece& piece) {
    return piece.role == Role::Mission || piece.role == Role::Vip ? kVipColor : piece.color;
}

/// Its way is free, and it waits for no key, counter, barricade or gate.
bool WaitsForNothing(const Rules& rules, int i, const PieceSet& standing, int moves) {
    const Conditions& conditions = rules.conditions[i];
    if ((conditions.gone & standing).any() || conditions.moves > moves) return false;
    if (rules.blocking.Holding(i, standing).any()) return false;
    const bool gateShut = rules.draft.pieces[i].role == Role::Gated && moves % 2 == 1 && standing.count() > 1;
    return !gateShut;
}

class Game {
public:
    Game(const Rules& rules, const std::vector<PassengerLine>& doors)
        : rules_(rules), draft_(rules.draft), doors_(doors.begin(), doors.end()) {
        for (int i = 0; i < draft_.Count(); ++i) standing_.set(i);
    }

    Outcome Play(Player player) {
        while (standing_.any()) {
            if (FreeLots() <= 0) return Outcome::OutOfSpace;
            if (IsOutOfTime()) return Outcome::OutOfTime;
            const std::vector<int> choices = Choices(player, Free());
            if (choices.empty()) return Outcome::Jammed;
            Send(Random().Pick(choices));
            while (BoardOnePerDoor()) {
            }
        }
        return Outcome::Won;
    }

private:
    /// The pieces that a tap would send off now; those on a belt as it stands at some moment.
    PieceSet Free() const {
        PieceSet free = standing_ & rules_.offBelt;
        for (const Belt& belt : rules_.belts) free |= belt.InSight(standing_);
        for (std::size_t i = free._Find_first(); i < free.size(); i = free._Find_next(i))
            free[i] = CanLeave(static_cast<int>(i));
        return free;
    }

    struct Parked {
        int fare, seatsLeft;
    };

    int FreeLots() const { return draft_.LotsAfter(moves_) - static_cast<int>(parked_.size()); }

    bool CanLeave(int i) const {
        return WaitsForNothing(rules_, i, standing_, moves_) && draft_.pieces[i].vehicles <= FreeLots();
    }

    /// Whether the player can tell that the front passenger of some door wants it.
    bool IsWanted(const Piece& piece) const {
        // A turn counter hides the colour until it has run out.
        if (piece.role == Role::HiddenTurns && moves_ < piece.turns) return false;
        const auto waitsForIt = [&](auto door) { return !door.empty() && door.front().color == FareOf(piece); };
        return std::ranges::any_of(doors_, waitsForIt);
    }

    std::vector<int> Choices(Player player, const PieceSet& free) const {
        std::vector<int> all, wanted;
        for (std::size_t index = free._Find_first(); index < free.size(); index = free._Find_next(index)) {
            const int i = static_cast<int>(index);
            const Piece& piece = draft_.pieces[i];
            // A chaos vehicle leaves by itself once its way is free. A pin is wanted by nobody.
            if (piece.role == Role::Chaos) return {i};
            all.push_back(i);
            if (piece.kind != Piece::Kind::Pin && IsWanted(piece)) wanted.push_back(i);
        }
        return player == Player::Greedy && !wanted.empty() ? wanted : all;
    }

    /// Once a mission's passengers are in sight, its vehicle has so many moves to be on its way.
    bool IsOutOfTime() {
        for (const int mission : rules_.missions) {
            if (!standing_[mission]) continue;
            const auto inSight = [&](auto door) {
                const auto shown = door.first(std::min(door.size(), std::size(PathPassenger::List1Door)));
                return std::ranges::any_of(shown, [&](const Data_Passenger& each) { return each.color == kVipColor; });
            };
            if (clockFrom_ < 0 && std::ranges::any_of(doors_, inSight)) clockFrom_ = moves_;
            if (clockFrom_ >= 0 && moves_ - clockFrom_ >= kMovesInTime) return true;
        }
        return false;
    }

    void Send(int i) {
        const Piece& piece = draft_.pieces[i];
        standing_.reset(i);
        moves_ += piece.vehicles;
        parked_.insert(parked_.end(), piece.vehicles, {FareOf(piece), piece.seats});
    }

    bool BoardOnePerDoor() {
        bool boarded = false;
        for (auto& door : doors_) {
            if (door.empty() || parked_.empty()) continue;
            const int fare = door.front().color;
            const auto fullest = std::ranges::min_element(
                parked_, {}, [&](const Parked& vehicle) { return std::pair(vehicle.fare != fare, vehicle.seatsLeft); });
            if (fullest->fare != fare) continue;
            door = door.subspan(1);
            if (--fullest->seatsLeft == 0) parked_.erase(fullest);
            boarded = true;
        }
        return boarded;
    }

    const Rules& rules_;
    const Draft& draft_;
    std::vector<std::span<const Data_Passenger>> doors_;
    PieceSet standing_;
    std::vector<Parked> parked_;
    int moves_ = 0, clockFrom_ = -1;
};

}  // namespace

PieceSet FreeToLeave(const Draft& draft, const PieceSet& standing, int moves) {
    const Rules rules(draft);
    PieceSet free;
    for (int i = 0; i < draft.Count(); ++i) free[i] = standing[i] && WaitsForNothing(rules, i, standing, moves);
    return free;
}

bool CanJamAtTheGates(const Draft& draft) {
    // A gated vehicle is in nobody's way, so the others can always leave before it.
    std::vector<int> gated;
    for (int i = 0; i < draft.Count(); ++i)
        if (draft.pieces[i].role == Role::Gated) gated.push_back(i);
    const int lots = draft.LotsAfter(draft.MovesBefore(draft.Count()));
    for (unsigned left = 0; left < 1u << gated.size(); ++left) {
        if (std::popcount(left) < 2) continue;
        // Everything but those left has gone to the lots, and takes its passengers in the order of the queue.
        std::map<int, int> room, boarded;
        for (int i = 0; i < draft.Count(); ++i) {
            const auto at = std::ranges::find(gated, i);
            if (at == gated.end() || !(left >> (at - gated.begin()) & 1))
                room[FareOf(draft.pieces[i])] += draft.pieces[i].seats * draft.pieces[i].vehicles;
        }
        for (const Group& group : draft.groups) {
            for (const int i : group)
                boarded[FareOf(draft.pieces[i])] += draft.pieces[i].seats * draft.pieces[i].vehicles;
            // The queue stops within the first chunk that holds more passengers of a colour than there are seats.
            if (std::ranges::none_of(boarded, [&](const auto& each) { return each.second > room[each.first]; }))
                continue;
            // However it was shuffled, a colour still short of passengers has a vehicle waiting in a lot.
            const auto waiting =
                std::ranges::count_if(room, [&](const auto& each) { return boarded[each.first] < each.second; });
            if (waiting < lots) return true;
            break;
        }
    }
    return false;
}

Odds MeasureOdds(const Draft& draft, int level, int games, std::uint64_t seed) {
    SeedRandom(seed);
    const Rules rules(draft);
    const ShuffleKnobs knobs = PassengerDifficulty{.level = level}.DynamicDifficult_Old();

    std::vector<PassengerLine> doors(1);
    for (const int piece : PassengersOf(draft)) doors[0].emplace_back(FareOf(draft.pieces[piece]));
    std::vector<int> chunks = ChunkSizesOf(draft);
    if (draft.twoDoors) {
        const auto halves = SplitForTwoDoors(doors[0], chunks);
        doors.assign(halves.begin(), halves.end());
    }
    for (int& size : chunks) size /= 2;

    Odds odds;
    for (int game = 0; game < games; ++game) {
        std::vector<PassengerLine> shuffled;
        for (const PassengerLine& door : doors) shuffled.push_back(MixByColor(door, chunks, knobs));
        for (const Player player : {Player::Careless, Player::Greedy}) {
            const Outcome outcome = Game(rules, shuffled).Play(player);
            (player == Player::Greedy ? odds.greedyWins : odds.carelessWins) +=
                (outcome == Outcome::Won) / float(games);
            odds.jams += (outcome == Outcome::Jammed) / (2.f * games);
        }
    }
    return odds;
}

}  // namespace lanehop::levelgen
