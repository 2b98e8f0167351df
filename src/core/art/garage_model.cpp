#include "core/art/garage_model.h"

#include "core/board/dimensions.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/canvas.h"

namespace lanehop {

GarageModel BuildGarageModel(Node& garage) {
    constexpr Vec3 kSize = Board::kGarageSize;
    MeshBuilder shed;
    shed.Use({.paint = Paint::First}).Push({}, {-90, 0, 0}).Box({0, kSize.z / 2, 0}, {kSize.x, kSize.z, kSize.y}).Pop();

    GarageModel model;
    Node& body = garage.AddChild("Model");
    model.renderer = &body.Add<MeshRenderer>(shed.Build());
    model.emptyMaterial = {.paint = Rgb(0x8A90A0)};
    model.door = &body.Add<Animator>();
    model.door->Add(Clip(GarageModel::kOpenClip, 0.3f)).Add(Clip(GarageModel::kCloseClip, 0.3f));
    model.counter = &garage.AddChild("Counter");
    model.counter->SetLocalPosition({0, 0, -kSize.z});
    model.amount = &ui::AddText(ui::AddWorldCanvas(*model.counter), "");
    return model;
}

}  // namespace lanehop
