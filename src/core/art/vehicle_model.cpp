#include "core/art/vehicle_model.h"

#include "core/vehicle/vehicle_shape.h"
#include "engine/render/mesh_builder.h"

namespace lanehop {
namespace {

/// A box that stands at that height, given in the vehicle's frame.
MeshRenderer& AddBox(Node& parent, std::string name, Vec3 size, float height, const Surface& surface) {
    MeshBuilder box;
    box.Use(surface).Push({0, 0, -height - size.z / 2}, {-90, 0, 0}).Box({}, {size.x, size.z, size.y}).Pop();
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(box.Build());
}

}  // namespace

VehicleModel BuildVehicleModel(Node& vehicle, int seats) {
    const VehicleShape shape = OrdinaryShape(seats);
    const Vec3 size = Board::VehicleSize(seats) / shape.closed;
    const Vec3 half{size.x, size.y, size.z / 2};

    VehicleModel model;
    Node& car = *(model.ModelCar = &vehicle.AddChild("ModelCar"));
    model.Painted = {&AddBox(car, "Body", half, 0, {.paint = Paint::First}),
                     &AddBox(car, "Roof", half, half.z, {.paint = Paint::First})};
    model.CarTops = {&model.Painted.back()->GetNode()};
    model.Arrow = &AddBox(car, "Arrow", {0.2f, 0.1f, 0.01f}, size.z, {}).GetNode();
    model.Arrow->SetLocalPosition({size.x / 4, 0, 0});
    model.Question = &car.AddChild("Question");
    AddBox(*model.Question, "Mark", {0.1f, 0.1f, 0.01f}, size.z, {});

    const int rows = seats / 2;
    for (int i = 0; i < seats; ++i) {
        Node& seat = car.AddChild("Seat");
        seat.SetLocalPosition({size.x * (0.5f - (i / 2 + 0.5f) / rows), size.y * (i % 2 - 0.5f) / 2, -half.z});
        seat.SetLocalScale(1.f / shape.open);
        model.listSeat.push_back(&seat);
    }
    return model;
}

}  // namespace lanehop
