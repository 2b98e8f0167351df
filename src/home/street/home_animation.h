// Life at the bus stop: passengers get up and queue, a bus takes them away, others arrive, and another bus goes by.
#pragma once

#include <array>
#include <vector>

#include "core/art/passenger_model.h"
#include "core/art/vehicle_model.h"
#include "engine/particles/particle_emitter.h"

namespace lanehop {

/// Add it to the street's node. It is decoration, and draws nothing from the game's own randomness.
class HomeAnimation : public Component {
public:
    /// Three on the bench, and two that stand beside it.
    static constexpr int kSeats = 5;

private:
    struct Bus {
        Node* node = nullptr;
        VehicleModel model;
        ParticleEmitter* smoke = nullptr;
    };
    struct Passenger {
        Node* node = nullptr;
        PassengerModel* model = nullptr;
        Color color;
        RoutineHandle walk;
    };

    void OnCreated() override;
    void OnStarted() override;
    Bus AddBus(std::string name, bool open);
    /// Returns the paint it was given.
    Color ShowBus(const Bus& bus, Vec3 at);
    void ShowPassenger(int seat, Vec3 at);

    Routine CrossingLoop();
    Routine StopLoop();
    Routine GetUp(int seat, int placeInQueue);
    Routine Board(std::vector<int> leaving);
    Routine Arrive(int seat);
    /// Along the kerb, at a unit a second.
    Routine WalkTo(int seat, float x);
    void Turn(int seat, float yaw);

    Bus busMain_, busReverse_;
    ParticleEmitter* fxBusReverseLight_ = nullptr;
    std::array<Passenger, kSeats> passengers_;
    std::vector<PassengerModel*> riders_;  // on the stopping bus
    std::vector<int> seated_, available_;
};

}  // namespace lanehop
