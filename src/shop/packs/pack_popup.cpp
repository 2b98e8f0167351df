/*
 * Each clip is built once, on the first call, and every later call shares that same const object.
 */
#include "shop/packs/pack_popup.h"

namespace lanehop {

std::shared_ptr<const Clip> PackPopupAppearClip() {
    // Pops in, overshoots and settles, inside the popup's own opening.
    static const auto clip = std::make_shared<const Clip>(
        Clip("appear", 0.9f)
            .Scale("", {{0, 0.6f}, {0.35f, 1.12f, Ease::OutQuad}, {0.6f, 0.96f}, {0.9f, 1}})
            .RotationZ("", {{0, -10}, {0.35f, 6}, {0.6f, -3}, {0.9f, 0}}));
    return clip;
}

std::shared_ptr<const Clip> PackPopupIdleClip() {
    // First and last keys match (offset 0, rotation 0), so each 3-second loop joins the next
    // without a jump.
    static const auto clip = std::make_shared<const Clip>(
        Clip("idle", 3.f)
            .Looping()
            .Offset("", {{0, Vec3(0)}, {1.5f, {0, 12, 0}, Ease::InOutQuad}, {3.f, Vec3(0), Ease::InOutQuad}})
            .RotationZ("", {{0, 0}, {0.75f, 2}, {2.25f, -2}, {3.f, 0}}));
    return clip;
}

}  // namespace lanehop
