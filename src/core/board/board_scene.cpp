/*
 * Builds the node tree of a level scene and puts the managers on it. Walls, road, lots, parent
 * nodes and signal go under one board node, and BoardAnchors gathers pointers to them for the
 * level and field size managers. Two cameras of equal tilt and size look at different points along
 * z. The board and both cameras come first, because the managers' constructors take them.
 */
#include "core/board/board_scene.h"

#include "core/art/scenery.h"
#include "core/board/behavior_parking_lot.h"
#include "core/board/dimensions.h"
#include "core/board/manager_color.h"
#include "core/board/manager_level.h"
#include "core/board/manager_size_field.h"
#include "core/feedback/manager_compliment.h"
#include "core/feedback/manager_effect.h"
#include "core/feedback/manager_emoji.h"
#include "core/game/manager_cache_resource.h"
#include "core/game/manager_win_lose.h"
#include "core/passengers/manager_passenger.h"
#include "core/vehicle/manager_bus_move.h"

namespace lanehop {
namespace {

/// Thin, so that a vehicle stops on the road's middle line; low, so that no wall comes between a finger and a lot.
constexpr float kWallThickness = 0.01f;
constexpr float kWallHeight = 1;
constexpr float kWallLength = 40;
constexpr float kCameraDistance = 30;
constexpr float kCameraSize = 8;

Node& AddAt(Node& parent, std::string name, Vec3 position = Vec3(0)) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(position);
    return node;
}

Node& AddBoardFrame(Node& root, std::string name) {
    Node& frame = root.AddChild(std::move(name));
    frame.SetLocalEuler(Board::kFrameEuler);
    return frame;
}

void BuildWalls(Node& board, BoardAnchors& anchors) {
    const auto wall = [&](std::string name, Vec3 position, Vec2 size) {
        Node& node = AddAt(board, std::move(name), position);
        // The walls have a layer of their own, so the casts for blockers, which look only at
        // kCarLayer, pass through them.
        AddStandingBox(node, {size, kWallHeight}, kEdgeLayer);
        return &node;
    };
    constexpr Vec2 kSide{kWallThickness, kWallLength}, kAcross{kWallLength, kWallThickness};
    anchors.Left = wall("Left", {-Board::kSideRoadX, 0, 0}, kSide);
    anchors.Right = wall("Right", {Board::kSideRoadX, 0, 0}, kSide);
    anchors.Top = wall("Top", {0, Board::kTopRoadY, 0}, kAcross);
    anchors.Bottom = wall("Bottom", {0, Board::kBottomRoadY, 0}, kAcross);

    anchors.Road = &board.AddChild("Road").Add<RoadModel>();
    // The corners repeat the wall positions above. Change both together, or vehicles would stop
    // off the middle of the drawn road.
    anchors.Road->Fit({{-Board::kSideRoadX, Board::kBottomRoadY}, {Board::kSideRoadX, Board::kTopRoadY}});
}

void BuildLots(Node& board, BoardAnchors& anchors) {
    // Places are counted from the VIP lot.
    const auto lot = [](Node& parent, int place, LotKind kind) {
        // Place 0 is the VIP lot itself, -1 lies one pitch from it towards -x, and 1 one pitch
        // towards +x.
        return &AddAt(parent, "Lot", {Board::kVipLotX + place * Board::kLotPitch, 0, 0}).Add<Behavior_ParkingLot>(kind);
    };
    anchors.LotRow = &AddAt(board, "LotRow", {Board::kLotRowX, Board::kLotY, 0});
    anchors.VipParkingLot = lot(*anchors.LotRow, 0, LotKind::Vip);
    anchors.SuperVipParkingLot = lot(*anchors.LotRow, -1, LotKind::SuperVip);
    // Model() returns what the lot's OnCreated has built, so the bays can be read only once the
    // lots have been added.
    anchors.SpaceVip = anchors.VipParkingLot->Model().bay;
    anchors.SpaceSuperVip = anchors.SuperVipParkingLot->Model().bay;
    anchors.SpaceSuperVip->SetActive(false);

    // ParkArea has no offset of its own, so the numbered lots continue the VIP lot's spacing and
    // shift along with LotRow.
    anchors.ParkArea = &anchors.LotRow->AddChild("ParkArea");
    for (int place = 1; place <= Board::kOpenLots + Board::kLockedLots; ++place)
        lot(*anchors.ParkArea, place, LotKind::Numbered);
}

BoardAnchors BuildBoard(Node& root) {
    Node& board = AddBoardFrame(root, "Board");
    BoardAnchors anchors;
    BuildWalls(board, anchors);
    BuildLots(board, anchors);
    anchors.BusArea = &board.AddChild("BusArea");
    anchors.GaraArea = &board.AddChild("GaraArea");
    anchors.PassengerStart = &AddAt(board, "PassengerStart", Board::kQueueOrigin);

    const SignalModel signal = BuildSignal(board);
    anchors.LightPole = signal.pole;
    anchors.GreenLight = signal.green;
    anchors.RedLight = signal.red;
    return anchors;
}

Camera& BuildCamera(Node& root, std::string name, float lookAtZ, int order) {
    Node& node = root.AddChild(std::move(name));
    node.SetLocalEuler({90 - Board::kCameraTiltDegrees, 0, 0});
    // Steps back from the target along the view, so the middle of the picture falls on (0, 0,
    // lookAtZ). The rotation has to be set before, as Forward() depends on it. In an orthographic
    // view the distance does not alter the size of things.
    node.SetLocalPosition(kForward * lookAtZ - node.Forward() * kCameraDistance);
    Camera& camera = node.Add<Camera>();
    camera.orthographicSize = kCameraSize;
    camera.order = order;
    return camera;
}

}  // namespace

GameManager& BuildBoardScene(Node& root) {
    const BoardAnchors anchors = BuildBoard(root);
    Camera& camera = BuildCamera(root, "Camera", 0, LayerOrder::kBoardCamera);
    camera.background = kGroundColor;
    // Apart from its target this view equals the main one, so something moved by
    // -TUTORIAL_DISTANCE along z appears here at the same place on screen as it did there before.
    Camera& highlight =
        BuildCamera(root, "Camera_Tut", -PakstowConstants::TUTORIAL_DISTANCE, LayerOrder::kHighlightCamera);

    // Turned like the board but not its child, so moving the board leaves the managers' node where
    // it is.
    Node& managers = AddBoardFrame(root, "GameManager");
    GameManager& game = managers.Add<GameManager>();
    managers.Add<Manager_Level>(anchors).ShowSignal(false);
    managers.Add<Manager_SizeField>(anchors, camera, highlight);
    managers.Add<Manager_Color>();
    managers.Add<Manager_BusMove>();
    managers.Add<Manager_Passenger>();
    managers.Add<Manager_WinLose>();
    managers.Add<Manager_CacheResource>();
    managers.Add<Manager_Effect>();
    managers.Add<Manager_Emoji>();
    managers.Add<Manager_Compliment>();
    return game;
}

}  // namespace lanehop
