#include "core/art/scenery.h"

#include "core/board/dimensions.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace lanehop {

void RoadModel::OnCreated() {
    GetNode().SetLocalEuler(-Board::kFrameEuler);
    GetNode().Add<MeshRenderer>();
}

void RoadModel::Fit(Rect middleLines) {
    const Vec2 center = middleLines.Center();
    MeshBuilder road;
    road.Use({Rgb(0x8A90A0)}).Border({center.x, 0.002f, center.y}, RoundedRectOutline(middleLines.Size(), 0.4f), 0.6f);
    GetNode().Get<MeshRenderer>()->mesh = road.Build();
}

SignalModel BuildSignal(Node& board) {
    Node& pole = board.AddChild("LightPole");
    pole.SetLocalPosition({-2.2f, Board::kLotY + 1.6f, 0});
    pole.AddChild("Counter").SetLocalPosition({0, 0, -1});

    const auto light = [&](std::string name, Color color) {
        Node& node = pole.AddChild(std::move(name));
        node.Add<MeshRenderer>(MeshBuilder().Use({color}).Sphere({0, 0, -0.5f}, 0.1f).Build());
        return &node;
    };
    return {&pole, light("GreenLight", Rgb(0x44E379)), light("RedLight", Rgb(0xD91933))};
}

Node& BuildStation(Node& board, int, StationLayout) { return board.AddChild("Station"); }

}  // namespace lanehop
