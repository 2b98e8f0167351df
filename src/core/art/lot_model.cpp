/*
 * Builds the nodes of one lot under the node it is given, and hands back pointers to the parts
 * that change later. The markings hang on a slanted bay node, while the offer and the number hang
 * on the lot itself and so stay square to the board. Flat layers are kept apart by their height,
 * with -z as up: paint at 0.012, its outline at 0.015, the warning at 0.024 and the signs at
 * 0.036.
 */
#include "core/art/lot_model.h"

#include "core/art/vehicle_parts.h"
#include "engine/ui/canvas.h"
#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

constexpr Vec2 kBaySize{1.16f, 0.58f};
constexpr float kPaintHeight = 0.012f;  // above the road
constexpr float kSignScale = 0.004f;
constexpr Color kVipGold = Rgb(0xFFD34A);

/// The first paint fills it, and the second is the line around it.
const MeshRef& BayMesh() {
    // One mesh serves every lot, because the two colours come from each renderer's material.
    static const MeshRef mesh = VehicleParts::Upright()
                                    .Use({.paint = Paint::First})
                                    .Plate(kUp * kPaintHeight, kBaySize, 0.1f)
                                    .Use({.paint = Paint::Second})
                                    .Border(kUp * (kPaintHeight + 0.003f), RoundedRectOutline(kBaySize, 0.1f), 0.03f)
                                    .Build();
    return mesh;
}

/// A canvas painted on the ground, which a parked vehicle covers.
ui::Node& AddMarking(Node& parent) {
    ui::Node& canvas = ui::AddWorldCanvas(parent, {.scale = kSignScale, .billboard = false, .depthTest = true});
    canvas.SetLocalPosition({0, 0, -3 * kPaintHeight});
    return canvas;
}

}  // namespace

LotModel BuildLotModel(Node& lot, LotKind kind) {
    // A super VIP lot gets the same gold look, and only its word differs.
    const bool vip = kind != LotKind::Numbered;
    LotModel model;
    model.bay = &lot.AddChild("Bay");
    model.bay->SetLocalEuler({0, 0, Board::kParkedDegrees});
    model.bay->Add<MeshRenderer>(BayMesh(),
                                 vip ? Material{Rgb(0x7B6A9E), kVipGold} : Material{Rgb(0x7C87A6), Rgb(0xF2F5FC)});
    if (vip) {
        // At 0.004 a unit the text box is 0.96 by 0.48, which fits in the bay of 1.16 by 0.58.
        ui::AddText(AddMarking(*model.bay), kind == LotKind::Vip ? "VIP" : "SUPER", 92).Tint(kVipGold).Size(240, 120);
    }

    Node& warning = model.bay->AddChild("Warning");
    warning.SetLocalPosition({0, 0, -2 * kPaintHeight});
    model.warning = &warning.Add<SpriteRenderer>(Sprite("kit/rounded"), kBaySize, Rgb(0xFF3B47, 0));
    model.warning->borderScale = 0.003f;

    model.ads = &lot.AddChild("Offer");
    ui::Node& offer = AddMarking(*model.ads);
    kit::Picture(offer, Icon::Lock, 74).At(-20, 62);
    kit::Picture(kit::Picture(offer, kit::Toned("round", kit::Green), 112).At(14, -44), Icon::Plus, 74).At(0, 5);

    model.number = &lot.AddChild("Number");
    model.numberText = &ui::AddText(AddMarking(*model.number), "", 110).Tint(kWhite.WithAlpha(0.6f)).Size(120, 150);
    return model;
}

}  // namespace lanehop
