// Vehicles that keep their colour secret for a number of moves. One that is moved blind shows it in its lot.
#pragma once

#include "mechanics/obstacle/obstacle.h"

namespace lanehop {

class Manager_BusHiddenTurnBased : public ObstacleManager {
public:
    std::string_view Key() const override { return Data_Level::BUS_HIDDEN_TURN_BASED; }
    void Load() override;

    /// The payload for moves by `localId`, and the vehicles on the board that a payload names.
    static std::string ToString(const OrderedMap<int, int>& turns) { return Payload::ToString(turns); }
    static OrderedMap<Behavior_Bus*, int> ToData(std::string_view text);

    /// Those that started hidden, whether or not they still are.
    const std::vector<Behavior_Bus*>& HiddenBuses() const { return hiddenBuses_; }

    /// Puts a counter and a pointer in the place of the vehicle's arrow.
    void GenerateBusHideTurn(Behavior_Bus& bus, int lockTurn);
    /// Has every counter show its count.
    void ReloadNumLock();

private:
    struct Secret {
        int turns = 0;
        Node* marks = nullptr;
    };

    void CallbackMove(Behavior_Bus& moving);
    void CallbackHit(Behavior_Bus& struck, Vec3 point);
    Routine CoAnimOpen(Behavior_Bus& bus);
    Routine RevealInLot(Behavior_Bus& bus);
    void Reveal(Behavior_Bus& bus, float delay);

    std::vector<Behavior_Bus*> hiddenBuses_;
    OrderedMap<Behavior_Bus*, Secret> secrets_;
};

}  // namespace lanehop
