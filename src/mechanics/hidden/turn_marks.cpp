/*
 * Builds the marks that hang on a vehicle with a hidden colour, a flat arrowhead and a turn
 * counter. The seat count picks one of three layouts, and the prefab's builder applies it to the
 * vehicle it is given.
 */
#include "mechanics/hidden/turn_marks.h"

#include "core/art/vehicle_parts.h"
#include "mechanics/obstacle/surfaces.h"
#include "mechanics/obstacle/turn_counter.h"

namespace lanehop {
namespace {

struct Layout {
    Vec3 pointer;
    float pointerScale;
    Vec3 counter;
    float counterDiameter;
};

// The limits are inclusive and tested from small to large; anything above `kVanSeats` gets the
// last layout. Larger vehicles have their marks higher, which is further along -z.
constexpr Layout LayoutFor(int seats) {
    if (seats <= kCarSeats) return {{0.294f, 0, -0.379f}, 0.2f, {-0.13f, 0, -0.372f}, 0.34f};
    if (seats <= kVanSeats) return {{0.287f, 0, -0.52f}, 0.25f, {-0.15f, 0, -0.48f}, 0.38f};
    return {{0.4f, 0, -0.64f}, 0.3f, {-0.06f, 0, -0.6f}, 0.42f};
}

Node& BuildMarks(Node& vehicle, const Layout& layout) {
    // One arrowhead is built once for all sizes and scaled by the layout: its tip at 0.55 comes to
    // 0.11 at scale 0.2. The white face is raised by 0.02 so that it does not flicker against the
    // dark one.
    static const MeshRef head = VehicleParts::Upright()
                                    .Use(Obstacle::kDarkIron)
                                    .Polygon(Vec3(0), {{0.55f, 0}, {-0.62f, 0.88f}, {-0.62f, -0.88f}})
                                    .Use(Obstacle::kSignWhite)
                                    .Polygon(kUp * 0.02f, {{0.33f, 0}, {-0.49f, 0.6f}, {-0.49f, -0.6f}})
                                    .Build();
    Node& marks = vehicle.AddChild("TurnMarks");
    Node& pointer = marks.AddChild("Direction").Add<MeshRenderer>(head).GetNode();
    pointer.SetLocalPosition(layout.pointer);
    pointer.SetLocalScale(layout.pointerScale);
    TurnCounter::AddTo(marks, layout.counter, layout.counterDiameter);
    return marks;
}

}  // namespace

Prefab TurnMarksPrefab(int seats) {
    // The name carries the seat count, because marks laid out for one size do not fit another. The
    // builder runs later, so it captures the count by value.
    return {fmt::format("TurnMarks{}", seats),
            [seats](Node& vehicle) -> Node& { return BuildMarks(vehicle, LayoutFor(seats)); }};
}

}  // namespace lanehop
