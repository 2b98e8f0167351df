/*
 * Lays a sky gradient, four bobbing clouds and the town under the given node, and returns the sky
 * so that callers can add to it.
 */
#include "app/start/title_backdrop.h"

#include "toolkit/kit/kit.h"

namespace lanehop {

ui::Node& AddTitleBackdrop(Node& parent) {
    constexpr struct {
        Vec2 anchor;
        float scale, period;
    } kClouds[] = {
        {{0.16f, 0.9f}, 1.1f, 5}, {{0.86f, 0.83f}, 0.9f, 6.5f}, {{0.7f, 0.96f}, 0.6f, 4}, {{0.1f, 0.47f}, 0.7f, 7}};

    ui::Node& backdrop = ui::AddImage(parent, kWhite).Gradient(Rgb(0x2E9BF5), Rgb(0xD8F4FF));
    // The periods all differ, so the clouds do not bob in step.
    for (const auto& cloud : kClouds)
        kit::Bob(ui::AddImage(backdrop, "title/cloud").Anchor(cloud.anchor).Scaled(cloud.scale), 14, cloud.period);
    ui::AddImage(backdrop, "title/town").Dock(ui::Bottom);
    return backdrop;
}

}  // namespace lanehop
