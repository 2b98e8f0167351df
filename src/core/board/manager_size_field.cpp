#include "core/board/manager_size_field.h"

#include "core/art/scenery.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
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
/// The bottom road lies this far above the bottom of the view, which leaves room for the boosters.
constexpr float kBottomRoadInset = 2;
/// Above the top road: the least that is shown, and where spare room begins to be shared with the bottom.
constexpr float kLeastHeadroom = 3;
constexpr float kAmpleHeadroom = 6;

float FreeDistance(const Box& probe, Vec3 direction) {
    const auto hit = Physics::BoxCast(probe, direction);
    return hit ? hit->distance : 0;
}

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

    const float size = std::max(halfWidth * Screen::Height() / Screen::Width(), (top + kLeastHeadroom - bottom) / 2);
    SetSize(-halfWidth, halfWidth, bottom + kBottomRoadInset, size);
    Camera_Tut.orthographicSize = size;
    EnableBound(true);

    SlideCameras(bottom - Camera.ViewportToGround({0.5f, 0}).z);
    const float spare = Camera.ViewportToGround({0.5f, 1}).z - top - kAmpleHeadroom;
    SlideCameras(-std::max(spare, 0.f) / 2);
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
