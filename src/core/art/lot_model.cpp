#include "core/art/lot_model.h"

#include "core/board/dimensions.h"
#include "engine/ui/canvas.h"

namespace lanehop {

LotModel BuildLotModel(Node& lot, LotKind kind) {
    constexpr Vec2 kBaySize{1.3f, 0.6f};

    LotModel model;
    model.bay = &lot.AddChild("Bay");
    model.bay->SetLocalEuler({0, 0, Board::kParkedDegrees});
    model.bay->Add<SpriteRenderer>(Sprite(), kBaySize, Rgb(kind == LotKind::Numbered ? 0x8A90A0 : 0xE0B040));
    model.warning = &model.bay->AddChild("Warning").Add<SpriteRenderer>(Sprite(), kBaySize, Rgb(0xFF3030, 0));
    model.ads = &lot.AddChild("Offer");
    ui::AddText(ui::AddWorldCanvas(*model.ads), "+");
    model.number = &lot.AddChild("Number");
    model.numberText = &ui::AddText(ui::AddWorldCanvas(*model.number, {.billboard = false, .depthTest = true}), "");
    return model;
}

}  // namespace lanehop
