#include "core/board/manager_size_field.h"

#include "core/art/scenery.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "toolkit/extensions/pose_setters.h"

namespace lanehop {
namespace {

// Flat boxes, swept in from outside the field until they meet something. In the world's frame.
constexpr Box kLeftProbe{{-6, 0, -2.5f}, {0, 0, 5}};
constexpr Box kRightProbe{{6, 0, -2.5f}, {0, 0, 5}};
constexpr Box kBottomProbe{{0, 0.1f, -8.5f}, {10, 0, 0}};

/// The edges of the view when a probe meets something at once.
constexpr float kWidestHalfWidth = 6.4f;
constexpr float kLowestViewBottom = -11.7f;
/// The bottom road lies at least this far above the bottom of the view, which leaves room for the boosters.
constexpr float kBottomRoadInset = 2;
/// Above the top road: the least that is shown, and where spare room begins to be shared with the bottom.
constexpr float kLeastHeadroom = 3;
constexpr float kAmpleHeadroom = 6;

/// The strips along the top and the bottom of the screen that the level's interface covers, in reference canvas
/// units: the title and the counters above, the boosters below. The station stays under the one, and the bottom
/// road's kerb above the other.
constexpr float kCoveredAbove = 150;
constexpr float kCoveredBelow = 236;

float FreeDistance(const Box& probe, Vec3 direction) {
    const auto hit = Physics::BoxCast(probe, direction);
    return hit ? hit->distance : 0;
}

/// Along the screen's upright: where a camera turned like this one shows a point, up to an offset.
float Upward(const Camera& camera, Vec3 point) { return glm::dot(point, camera.GetNode().Up()); }

}  // namespace

Manager_SizeField::Manager_SizeField(const BoardAnchors& anchors, lanehop::Camera& board, lanehop::Camera& highlight)
    : Camera(board), Camera_Tut(highlight), anchors_(anchors) {
    Camera_Tut.SetEnabled(false);
}

Routine Manager_SizeField::LoadSizeMap() {
    EnableBound(false);
    co_await NextFrame();

    const float halfWidth =
        std::max({kWidestHalfWidth - FreeDistance(kLeftProbe, kRight),
                  kWidestHalfWidth - FreeDistance(kRightProbe, -kRight), anchors_.Right->Position().x});
    const float bottom = kLowestViewBottom + FreeDistance(kBottomProbe, kForward);
    const float top = anchors_.Top->Position().z;

    // Positions along the screen's upright. The view reaches from its lower edge, on the ground at `bottom` or lower
    // still to keep the kerb clear of the boosters, up past the station to the strip under the title.
    const float above = kCoveredAbove / ui::CanvasSize().y, below = kCoveredBelow / ui::CanvasSize().y;
    const float station = Upward(Camera, StationTop());
    const float viewBottom = Upward(Camera, kForward * bottom);
    const float kerb = Upward(Camera, kForward * (bottom + kBottomRoadInset - RoadModel::kOuterReach));
    const float size =
        std::max({halfWidth * Screen::Height() / Screen::Width(), (top + kLeastHeadroom - bottom) / 2,
                  (station - viewBottom) / (2 * (1 - above)), (station - kerb) / (2 * (1 - above - below))});
    SetSize(-halfWidth, halfWidth, bottom + kBottomRoadInset, size);
    Camera_Tut.orthographicSize = size;
    EnableBound(true);

    const float lowest = std::min(viewBottom, kerb - below * 2 * size);
    SlideCameras((lowest - Upward(Camera, Camera.ViewportToGround({0.5f, 0}))) / Camera.GetNode().Up().z);
    // Spare room above is shared with the bottom, for as long as the station stays clear of the interface.
    const float spare = Camera.ViewportToGround({0.5f, 1}).z - top - kAmpleHeadroom;
    const float room = (1 - above - Camera.WorldToViewport(StationTop()).y) * 2 * size / Camera.GetNode().Up().z;
    SlideCameras(-std::clamp(spare / 2, 0.f, std::max(room, 0.f)));
}

void Manager_SizeField::SetSize(float leftPosition, float rightPosition, float bottomPosition,
                                float cameraOrthographicSize) {
    SetLocalPositionX(*anchors_.Left, leftPosition);
    SetLocalPositionX(*anchors_.Right, rightPosition);
    SetLocalPositionY(*anchors_.Bottom, bottomPosition);
    anchors_.Road->Fit({{leftPosition, bottomPosition}, {rightPosition, anchors_.Top->LocalPosition().y}});
    Camera.orthographicSize = cameraOrthographicSize;
}

void Manager_SizeField::EnableBound(bool enable) {
    for (Node* wall : {anchors_.Left, anchors_.Right, anchors_.Top, anchors_.Bottom}) wall->SetActive(enable);
}

void Manager_SizeField::SlideCameras(float alongZ) {
    AddPositionZ(Camera.GetNode(), alongZ);
    AddPositionZ(Camera_Tut.GetNode(), alongZ);
}

}  // namespace lanehop
