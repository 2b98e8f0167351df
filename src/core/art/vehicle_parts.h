// The pieces that every vehicle is put together from, ordinary or special.
//
// Pieces are described upright and at their true closed size: +x ahead, +y up, +z across.
#pragma once

#include "core/art/vehicle_model.h"
#include "core/vehicle/vehicle_shape.h"
#include "engine/render/mesh_builder.h"

namespace lanehop::VehicleParts {

inline constexpr Surface kBodywork{.paint = Paint::First, .gloss = 0.55f};
inline constexpr Surface kGlass{Rgb(0x2C4170), Paint::None, 0.9f};
inline constexpr Surface kChrome{Rgb(0xE8EDF7), Paint::None, 0.7f};

/// The top of every vehicle's lower body: cabins and seats stand on it.
inline constexpr float kDeckHeight = 0.24f;

/// A builder that turns an upright description into the board's frame, divided by the scale the rules will apply.
MeshBuilder Upright(Vec3 closedScale = Vec3(1));

/// How finely a piece is made. The board's camera shows a car some 50 pixels long, where a bevel of two faces or a
/// wheel of eight sides is lost: there the same outline and paints take fewer triangles.
enum class Detail { Close, Board };
/// Where a unit of their meshes covers fewer pixels than this, vehicles and passengers are drawn at the board's
/// detail. The heaviest board at 540 pixels wide gives 60 to 100 (the rules stretch a model's mesh), and twice as
/// many at 1080.
inline constexpr float kBoardDetailBelow = 110;

/// The lower body, with its darker skirt, wheels, lights and shadow. `size` is (length, width, height) of the whole.
void AddChassis(MeshBuilder& mesh, Vec3 size, const Surface& bodywork = kBodywork, Detail detail = Detail::Close);

/// A band of windows under a roof.
struct Cabin {
    float back, front;          // along x, at the deck
    float height;               // of the roof, from the ground
    float backRake, frontRake;  // how far the windows lean in by the time they reach the roof
    int sideWindows = 2;

    float RoofCenter() const { return (back + backRake + front - frontRake) / 2; }
    float RoofLength() const { return front - frontRake - back - backRake; }
};
void AddCabin(MeshBuilder& mesh, const Cabin& cabin, const Surface& bodywork = kBodywork,
              Detail detail = Detail::Close);

/// White with a dark edge, lying level and centred on `center`.
void AddArrow(MeshBuilder& mesh, Vec3 center, float length);
void AddQuestionMark(MeshBuilder& mesh, Vec3 center, float length);

/// Seats stand two abreast between these two x, front row first.
struct Seating {
    int seats;
    float back, front;

    /// On the deck.
    Vec3 Place(int index) const;
};
/// What shows with the roof off: the floor, every seat and a windscreen.
void AddInterior(MeshBuilder& mesh, const Seating& seating);

/// All that makes one kind of vehicle. Build it once, each mesh from Upright(shape.closed).
struct Design {
    VehicleShape shape;
    Seating seating;
    MeshRef body, top, interior, arrow, question;
};
/// Starts a design with the usual chassis, cabin, marks and interior. Replace a mesh to add to it.
Design PlainDesign(VehicleShape shape, Vec3 size, const Cabin& cabin, const Seating& seating,
                   const Surface& bodywork = kBodywork);
/// The ordinary car, van or bus.
const Design& OrdinaryDesign(int seats);

/// The design's nodes, as a child of `vehicle`.
VehicleModel Assemble(Node& vehicle, const Design& design);

}  // namespace lanehop::VehicleParts
