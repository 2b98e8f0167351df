// The look of a passenger, and all that the rules may ask of it.
//
// The figure stands on its node's origin, faces +x and rises along -z. The rules move, turn and scale the node, so
// the model animates only what it builds below it. In a queue they lean it back by 25 degrees, towards the camera.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace lanehop {

class Animator;

/// How a passenger sits on a seat anchor, whose +y is up and whose +z is the way it faces.
namespace Seat {
inline constexpr Vec3 kPassengerPosition{0, -0.1f, 0};
inline constexpr Vec3 kPassengerEuler{90, -90, 0};
inline constexpr float kPassengerScale = 0.9f;
/// The rotation of an anchor that faces ahead, in the vehicle's frame.
inline Quat FacingAhead() { return glm::inverse(FromEuler(kPassengerEuler)); }
}  // namespace Seat

/// `Idle` and `Sit` are still poses, which cost nothing a frame; the two gaits loop; the rest play once.
enum class PassengerAnimation { Idle, Run, Jump, LookAround, Stretch, Wave, Bounce, Sit, Skip };

class PassengerModel : public Component {
public:
    /// `specialColor` is kVipColor, kAmbulanceColor or kFireTruckColor; anything else gives the ordinary figure.
    explicit PassengerModel(int specialColor = 0) : specialColor_(specialColor) {}

    /// The colour to match is the material's first paint.
    void SetMaterial(const Material& material);
    /// The material it was built with, which special passengers keep.
    Material OriginMaterial() const;

    /// Returns its length in seconds.
    float Play(PassengerAnimation animation);
    /// False holds the present pose.
    void SetAnimated(bool animated);

protected:
    void OnCreated() override;

private:
    int specialColor_;
    MeshRenderer* body_ = nullptr;
    Animator* animator_ = nullptr;
};

}  // namespace lanehop
