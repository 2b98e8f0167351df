#include "levelgen/roles.h"

#include "core/board/dimensions.h"
#include "core/passengers/path_passenger.h"
#include "mechanics/obstacle/dimensions.h"

namespace lanehop::levelgen {
namespace {

using Role = Piece::Role;

constexpr int kLongestCount = 15;
/// How many vehicles may have to leave before a mission's vehicle can.
constexpr std::size_t kDeepestMission = 3;
/// On a board with barriers.
constexpr int kGates = 3;

class Casting {
public:
    Casting(Draft& draft, Rng& rng) : draft_(draft), rng_(rng) {
        for (int i = 0; i < draft.Count(); ++i) {
            blockers_.push_back(draft.InTheWay(i));
            PieceSet all = blockers_[i];
            for (int before = 0; before < i; ++before)
                if (blockers_[i][before]) all |= allBlockers_[before];
            allBlockers_.push_back(all);
        }
    }

    bool Cast(Feature feature) {
        const int few = 1 + draft_.Count() / 28;
        switch (feature) {
            case Feature::Vip: return Give(Role::Vip, 1, [&](int i) { return IsBlocked(i) && Seats(i) == kCarSeats; });
            case Feature::FireTruck: return CastMission(kBusSeats);
            case Feature::Ambulance: return CastMission(kVanSeats);
            case Feature::HiddenColor:
                return Give(Role::HiddenColor, draft_.Count() / 5, [&](int i) { return IsBlocked(i); });
            case Feature::HiddenTurns: return CastCounters(Role::HiddenTurns, 2 * few);
            case Feature::NumberLock: return CastCounters(Role::NumberLock, few);
            case Feature::Key: return CastKeys(Role::Key, std::min(few, 2));
            case Feature::HiddenKey: return CastKeys(Role::HiddenKey, std::min(few, 2));
            // It leaves by itself once its way is free, which has to be just when its turn has come.
            case Feature::Chaos:
                return Give(Role::Chaos, few, [&](int i) {
                    return i > 0 && blockers_[i][i - 1] && draft_.pieces[i - 1].kind == Piece::Kind::Vehicle;
                });
            case Feature::Cones:
                for (int i = 0; i < std::min(few, 2); ++i) draft_.cones.push_back(rng_.Range(4, 8) + 5 * i);
                return true;
            case Feature::Barrier: {
                int gates = 0;
                while (gates < kGates && PlaceGate()) ++gates;
                return gates == kGates;
            }
            default: return true;  // The layout or the queue brings it.
        }
    }

private:
    bool IsBlocked(int i) const { return blockers_[i].any(); }
    int Seats(int i) const { return draft_.pieces[i].seats; }

    /// Up to `count` random vehicles on the board that have no role yet.
    std::vector<int> Pick(int count, auto suits) {
        std::vector<int> picked;
        for (int i = 0; i < draft_.Count(); ++i)
            if (draft_.pieces[i].kind == Piece::Kind::Vehicle && draft_.pieces[i].role == Role::None && suits(i))
                picked.push_back(i);
        rng_.Shuffle(picked);
        picked.resize(std::min<std::size_t>(picked.size(), count));
        return picked;
    }

    bool Give(Role role, int count, auto suits) {
        const std::vector<int> picked = Pick(count, suits);
        for (const int i : picked) draft_.pieces[i].role = role;
        return !picked.empty();
    }

    bool CastMission(int seats) {
        // The clock starts when its passengers come through the door, so they must not be out at the start.
        return Give(Role::Mission, 1, [&](int i) {
            int ahead = 0;
            for (int before = 0; before < i; ++before) ahead += Seats(before) * draft_.pieces[before].vehicles;
            return Seats(i) == seats && ahead > std::ssize(PathPassenger::List1Door) && IsBlocked(i) &&
                   allBlockers_[i].count() <= kDeepestMission;
        });
    }

    bool CastCounters(Role role, int count) {
        // A counter on a vehicle that is buried for as long anyway would hold nothing back.
        const auto turnsFor = [&](int i) { return std::min(draft_.MovesBefore(i), kLongestCount); };
        const auto bites = [&](int i) { return turnsFor(i) > static_cast<int>(allBlockers_[i].count()) + 2; };
        const std::vector<int> picked = Pick(count, bites);
        for (const int i : picked) {
            draft_.pieces[i].role = role;
            draft_.pieces[i].turns = rng_.Range(static_cast<int>(allBlockers_[i].count()) + 3, turnsFor(i) + 1);
        }
        return !picked.empty();
    }

    bool CastKeys(Role role, int pairs) {
        for (int pair = 0; pair < pairs; ++pair) {
            const auto key = Pick(1, [&](int i) { return IsBlocked(i) && i < draft_.Count() * 2 / 3; });
            if (key.empty()) return false;
            const auto lock = Pick(1, [&](int i) { return i > key[0] + 1 && !allBlockers_[i][key[0]]; });
            if (lock.empty()) return false;
            draft_.pieces[key[0]].role = role;
            draft_.pieces[key[0]].unlocks = lock[0];
            draft_.pieces[lock[0]].role = Role::Locked;
        }
        return true;
    }

    /// A gate stays open for the last vehicle. So one that holds a single vehicle, which is in nobody's way, can never
    /// jam the board.
    bool PlaceGate() {
        const auto isInNobodysWay = [&](int i) {
            return std::ranges::none_of(blockers_, [&](const PieceSet& set) { return set[i]; });
        };
        const auto findsItOpen = [&](int i) { return draft_.MovesBefore(i) % 2 == 0 && isInNobodysWay(i); };
        for (const int held : Pick(draft_.Count(), findsItOpen)) {
            const Plot& plot = draft_.pieces[held].plot;
            for (const float ahead : {0.85f, 1.f, 1.15f}) {
                const Plot gate(plot.Center() + plot.Ahead() * ahead, plot.Degrees() - 90.f, Board::kBarrierSize);
                const auto isDisturbed = [&](const Piece& other) {
                    return Crowds(gate, other.plot) ||
                           (&other.plot != &plot && CrossingOf(other.plot.Lane(), gate) != Crossing::Clear);
                };
                const bool onField = gate.Center().y + gate.Reach({0, 1}) < Board::kField.max.y;
                const auto isCrowded = [&](const Fixture& other) { return Crowds(gate, other.plot); };
                if (!onField || std::ranges::any_of(draft_.pieces, isDisturbed) ||
                    std::ranges::any_of(draft_.fixtures, isCrowded))
                    continue;
                draft_.fixtures.push_back({Fixture::Kind::Gate, gate, 0});
                draft_.pieces[held].role = Role::Gated;
                return true;
            }
        }
        return false;
    }

    Draft& draft_;
    Rng& rng_;
    /// For each piece, those in its lane; and with them those in their lanes, and so on.
    std::vector<PieceSet> blockers_, allBlockers_;
};

}  // namespace

bool CastRoles(Draft& draft, const Recipe& recipe, Rng& rng) {
    draft.twoDoors = recipe.Has(Feature::TwoDoors);
    Casting casting(draft, rng);
    return std::ranges::all_of(recipe.features, [&](Feature feature) { return casting.Cast(feature); });
}

}  // namespace lanehop::levelgen
