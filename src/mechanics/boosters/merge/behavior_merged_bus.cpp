/*
 * Gives a bus two seat areas, each with a colour, a range of seats and a tally of those taken, and
 * a body in two paints. SetColor fills the areas before use; boarding then asks IsCanGetPassenger
 * first and GetPassenger after, and both find the area through AreaFor. Painting and the list of
 * empty seats read the same areas.
 */
#include "mechanics/boosters/merge/behavior_merged_bus.h"

#include "core/art/vehicle_parts.h"
#include "core/board/manager_color.h"
#include "core/game/game_manager.h"
#include "core/game/resource_game.h"
#include "core/passengers/behavior_passenger.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "toolkit/kit/idle.h"

namespace lanehop {
namespace {

using namespace VehicleParts;

constexpr Vec3 kSize = Board::VehicleSize(kBusSeats);
constexpr float kSeamX = -0.13f;  // behind the third row of seats

Design MergedDesign() {
    constexpr Surface kSecondBodywork{.paint = Paint::Second, .gloss = 0.55f};
    constexpr float kNose = kSize.x / 2, kOverlap = 0.06f;
    Design design = OrdinaryDesign(kBusSeats);
    MeshBuilder body = Upright(design.shape.closed), top = Upright(design.shape.closed);
    // Adds one half between two points along the bus. With the seam at -0.13 the front half starts
    // at -0.19 and the rear one ends at -0.07; the chrome box on top, 0.14 long, covers that
    // overlap of 0.12. Pop takes the shift back before the other half is added.
    const auto half = [&](float back, float front, const Surface& bodywork) {
        AddChassis(body.Push(kRight * ((back + front) / 2)), {front - back, kSize.y, kSize.z}, bodywork);
        body.Pop();
        AddCabin(top, {back + 0.02f, front - 0.03f, kSize.z, 0.01f, 0.05f}, bodywork);
    };
    half(kSeamX - kOverlap, kNose, kBodywork);
    half(-kNose, kSeamX + kOverlap, kSecondBodywork);
    body.Use(kChrome).Box({kSeamX, 0.15f, 0}, {0.04f, 0.2f, kSize.y - 0.01f});
    top.Use(kChrome).Box({kSeamX, (kSize.z + kDeckHeight) / 2, 0}, {0.14f, kSize.z - kDeckHeight + 0.004f, 0.43f},
                         {.bevel = 0.03f});
    design.body = body.Build();
    design.top = top.Build();
    return design;
}

VehicleModel BuildModel(Node& vehicle) {
    static const Design design = MergedDesign();
    return Assemble(vehicle, design);
}

}  // namespace

Prefab Behavior_MergedBus::Template() { return Prefab::Of<Behavior_MergedBus>("Bus-46"); }

Behavior_MergedBus::Behavior_MergedBus() : Behavior_Bus(kSize, BuildModel) {}

Behavior_MergedBus& Behavior_MergedBus::SetColor(int firstColorID, int secondColorID) {
    // With 6 and 4 seats the areas hold seats 0 to 5 and 6 to 9, one starting where the other
    // ends.
    areas_ = {{{firstColorID, 0, kVanSeats}, {secondColorID, kVanSeats, kCarSeats}}};
    ShowColor();
    return *this;
}

void Behavior_MergedBus::ShowColor() {
    const auto paintOf = [&](const Area& area) {
        const ColorEnum color =
            isHideColor() ? ColorEnum::Black : GameManager::Get<Manager_Color>()->GetColor(area.color);
        return ResourceGame::Instance().DictionaryColor.at(color);
    };
    ShowColorTest({.paint = paintOf(areas_[0]), .secondPaint = paintOf(areas_[1])});
}

// If both halves have the same colour, the front fills first: the seventh such passenger goes to
// the rear, and an eleventh gets -1.
int Behavior_MergedBus::AreaFor(int color) const {
    for (int i = 0; i < std::ssize(areas_); ++i)
        if (areas_[i].color == color && areas_[i].taken < areas_[i].seats) return i;
    return -1;
}

bool Behavior_MergedBus::IsCanGetPassenger(const Behavior_Passenger& passenger) const {
    return BusState == BusState::OnParking && AreaFor(passenger.Data.color) >= 0;
}

Behavior_Bus::Seating Behavior_MergedBus::GetPassenger(Behavior_Passenger& passenger) {
    // IsCanGetPassenger must have said yes: a -1 from AreaFor would make at() throw.
    Area& area = areas_.at(AreaFor(passenger.Data.color));
    PassengerByIDs[passenger.Data.id] = &passenger;
    if (IsFull()) SetStateFull();
    // The seat is read before the tally rises: in the rear area with 2 taken it is 6 + 2 = 8, and
    // then 3 are taken.
    return {*Model.listSeat[area.firstSeat + area.taken++], IsFull()};
}

std::vector<int> Behavior_MergedBus::EmptySlots() const {
    std::vector<int> colors;
    // One entry per empty seat, front area first: two left of colour 3 and one of colour 5 give 3,
    // 3, 5.
    for (const Area& area : areas_) colors.insert(colors.end(), area.seats - area.taken, area.color);
    return colors;
}

void Behavior_MergedBus::ShowWeldingAnimation() {
    Node& spark = GetNode().AddChild("Weld");
    spark.Add<SpriteRenderer>(Sprite("kit/sparkle"), Vec2(0.5f), Rgb(0xFFF3A0)).facesCamera = true;
    kit::Pulse(spark, 0.4f, 0.12f);
    spark.SetLocalPosition({kSeamX, -kSize.y / 2, -kSize.z - 0.1f});
    // Two loops of half a second: across, back, and then the spark removes itself.
    Tween::LocalMoveY(spark, kSize.y / 2, 0.5f).Loops(2, Loop::Yoyo).OnComplete(spark.Bind(&Node::Destroy));
}

}  // namespace lanehop
