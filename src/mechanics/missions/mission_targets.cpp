/*
 * Turns a row of the sheet and what is on the board into the targets of a mission. Both choosers
 * tally colours, keep the most numerous and pass them to CutDownTo, which draws random shares if
 * there are enough to meet the required amount and otherwise asks for them all. Negative colours
 * are left out of the colour tallies.
 */
#include "mechanics/missions/mission_targets.h"

#include "core/board/dimensions.h"
#include "engine/base/random.h"

namespace lanehop {
namespace {

using Tally = OrderedMap<int, int>;

/// Up to that many entries, highest count first; ties keep their order.
Tally MostNumerous(Tally tally, int amount) {
    // Sorts its own copy; the caller's tally keeps its order.
    std::ranges::stable_sort(tally, std::greater(), &Tally::value_type::second);
    Tally top;
    for (const auto& [key, count] : tally)
        if (std::ssize(top) < amount) top[key] = count;
    return top;
}

MissionTargets CutDownTo(int requireAmount, const MissionTargets& targets) {
    return SumOf(targets) >= requireAmount ? GenerateRandomRequire(targets, requireAmount) : targets;
}

}  // namespace

int SumOf(const MissionTargets& targets) {
    int sum = 0;
    for (const auto& [target, count] : targets) sum += count;
    return sum;
}

MissionTargets GenerateRandomRequire(const MissionTargets& target, int sumRequire) {
    std::vector<MissionTarget> keys = target.Keys();
    Random().Shuffle(keys);
    MissionTargets shares;
    for (const MissionTarget& key : keys) {
        const int later = static_cast<int>(keys.size() - shares.size()) - 1;
        // Holds back one for each key still to come, so none is left without a share. With 10
        // wanted from 8, 5 and 6, the first may take up to 8; if it draws 3 and the second 4, the
        // last gets 3. Counts have to be at least 1, or the bounds of the clamp would cross.
        const int most = std::clamp(sumRequire - SumOf(shares) - later, 1, target.at(key));
        shares[key] = later == 0 ? most : Random().Range(1, most + 1);
    }
    return shares;
}

MissionTargets ChooseVehicleTargets(const SupriseMissionSheet& row, std::span<const Data_Bus> vehicles) {
    Tally sizes;
    std::map<int, Tally> colorsBySize;
    for (const int seats : kSeatCounts) sizes[seats] = std::ranges::count(vehicles, seats, &Data_Bus::weight);
    for (const Data_Bus& vehicle : vehicles)
        if (vehicle.color >= 0) ++colorsBySize[vehicle.weight][vehicle.color];

    MissionTargets targets;
    // A size with no vehicles may be picked, but its colour tally is empty and adds no target. The
    // count is that of the commonest colour even if any colour will do: 4 of one and 3 of another
    // give 4.
    for (const int seats : MostNumerous(sizes, row.vehicleTypeAmount).Keys())
        for (const auto& [color, count] : MostNumerous(colorsBySize[seats], 1))
            targets[{seats, row.colorAmount > 0 ? color : MissionTarget::kAnyColor}] = count;

    targets = CutDownTo(row.requireAmount, targets);
    // Comes after the cut, which shuffles the entries.
    std::ranges::stable_sort(targets, std::greater(), [](const auto& entry) { return entry.first.seats; });
    return targets;
}

MissionTargets ChoosePassengerTargets(const SupriseMissionSheet& row, std::span<const Data_Passenger> passengers) {
    // Any passenger will do, so the amount is taken from the row without a look at the queues.
    if (row.colorAmount <= 0) return {{MissionTarget(), row.requireAmount}};
    Tally colors;
    for (const Data_Passenger& passenger : passengers)
        if (passenger.color >= 0) ++colors[passenger.color];

    MissionTargets targets;
    for (const auto& [color, count] : MostNumerous(colors, row.colorAmount)) targets[{.color = color}] = count;
    return CutDownTo(row.requireAmount, targets);
}

}  // namespace lanehop
