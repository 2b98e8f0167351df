// The dynamic sort: in mid-level, picks a pool of vehicles by how deeply they are buried, and brings their passengers
// up right behind those on screen. The player never sees it happen.
#pragma once

#include <vector>

#include "core/passengers/difficulty.h"
#include "engine/base/ordered_map.h"

namespace lanehop {

class Behavior_Bus;
class Queue_Passenger;

namespace PakstowAlgorithm {

/// The board's vehicles, each with the number of others in its way.
using BusDepths = OrderedMap<Behavior_Bus*, int>;

/// The colours of the shown passengers, balanced against the free seats in the lots.
std::vector<int> ObligatedColors(std::vector<int> shown, const std::vector<int>& freeSeats);

/// Prefers vehicles of the obligated colours, and as many different colours as it can get.
std::vector<Behavior_Bus*> PickBusPool(const BusDepths& depths, const DepthDistribution& wanted, int freeLots,
                                       const std::vector<int>& obligatedPassengers);
std::vector<Behavior_Bus*> PickBusPoolByDepth(const BusDepths& depths, const DepthDistribution& wanted, int freeLots);

/// Shares the pool's seats between the queues. What is brought forward is mixed with `knobs`.
void DynamicSortPassengerQueue(const std::vector<Queue_Passenger*>& passengerQueues,
                               const std::vector<Behavior_Bus*>& busPool, std::vector<int> obligatedPassengers,
                               float processLevel, ShuffleKnobs knobs);
/// Seats that `obligatedPassengers` will fill bring nobody forward.
void DynamicSortSinglePassengerQueue(Queue_Passenger& passengerQueue, const OrderedMap<int, int>& slotCountByColors,
                                     std::vector<int>& obligatedPassengers, bool shouldShuffle, ShuffleKnobs knobs);

}  // namespace PakstowAlgorithm

}  // namespace lanehop
