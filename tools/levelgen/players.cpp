#include "levelgen/players.h"

#include <bit>

#include "core/board/colors.h"
#include "core/passengers/passenger_line.h"
#include "engine/base/random.h"
#include "levelgen/level_file.h"

namespace lanehop::levelgen {
namespace {

using Role = Piece::Role;

enum class Player { Careless, Greedy };
enum class Outcome { Won, OutOfSpace, Jammed };

/// What has to happen before a piece can leave.
struct Conditions {
    PieceSet gone;
    int moves = 0;
};

std::vector<Conditions> ConditionsOf(const Draft& draft) {
    std::vector<Conditions> all(draft.Count());
    for (int i = 0; i < draft.Count(); ++i) {
        const Piece& piece = draft.pieces[i];
        if (piece.kind == Piece::Kind::OnBelt) continue;
        all[i].gone |= draft.InTheWay(i);
        all[i].moves = std::max(draft.OpensAfter(piece.plot.Lane()), piece.role == Role::NumberLock ? piece.turns : 0);
        if (piece.unlocks >= 0) all[piece.unlocks].gone.set(i);
    }
    return all;
}

/// A vehicle with a mission, or the VIP's, takes only its own passengers.
int FareOf(const Piece& piece) {
    return piece.role == Role::Mission || piece.role == Role::Vip ? kVipColor : piece.color;
}

class Game {
public:
    Game(const Draft& draft, const std::vector<Conditions>& conditions, const std::vector<PassengerLine>& doors)
        : draft_(draft), conditions_(conditions), doors_(doors.begin(), doors.end()) {
        for (int i = 0; i < draft.Count(); ++i) standing_.set(i);
    }

    Outcome Play(Player player) {
        while (standing_.any()) {
            if (FreeLots() <= 0) return Outcome::OutOfSpace;
            const std::vector<int> choices = Choices(player);
            if (choices.empty()) return Outcome::Jammed;
            Send(Random().Pick(choices));
            while (BoardOnePerDoor()) {
            }
        }
        return Outcome::Won;
    }

private:
    struct Parked {
        int fare, seatsLeft;
    };

    int FreeLots() const { return draft_.LotsAfter(moves_) - static_cast<int>(parked_.size()); }

    bool CanLeave(int i) const {
        if (!standing_[i] || (conditions_[i].gone & standing_).any() || conditions_[i].moves > moves_) return false;
        const Piece& piece = draft_.pieces[i];
        const bool gateShut = piece.role == Role::Gated && moves_ % 2 == 1 && standing_.count() > 1;
        return !gateShut && piece.vehicles <= FreeLots();
    }

    std::vector<int> Choices(Player player) const {
        std::vector<int> free, wanted;
        for (int i = 0; i < draft_.Count(); ++i) {
            if (!CanLeave(i)) continue;
            const Piece& piece = draft_.pieces[i];
            if (piece.role == Role::Chaos || piece.kind == Piece::Kind::Pin) return {i};
            free.push_back(i);
            const auto waitsForIt = [&](auto door) { return !door.empty() && door.front().color == FareOf(piece); };
            if (std::ranges::any_of(doors_, waitsForIt)) wanted.push_back(i);
        }
        return player == Player::Greedy && !wanted.empty() ? wanted : free;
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

    const Draft& draft_;
    const std::vector<Conditions>& conditions_;
    std::vector<std::span<const Data_Passenger>> doors_;
    PieceSet standing_;
    std::vector<Parked> parked_;
    int moves_ = 0;
};

}  // namespace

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
    const std::vector<Conditions> conditions = ConditionsOf(draft);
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
            const Outcome outcome = Game(draft, conditions, shuffled).Play(player);
            (player == Player::Greedy ? odds.greedyWins : odds.carelessWins) +=
                (outcome == Outcome::Won) / float(games);
            odds.jams += (outcome == Outcome::Jammed) / (2.f * games);
        }
    }
    return odds;
}

}  // namespace lanehop::levelgen
