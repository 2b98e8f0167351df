/*
 * Draws a sprite centred on its node, either in the node's own plane or turned to match the
 * camera.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace lanehop {

SpriteRenderer::SpriteRenderer(Sprite sprite, Vec2 size, Color color) : sprite(sprite), size(size), color(color) {
    space = LayerSpace::World;
}

void SpriteRenderer::Paint(DrawList& list, const Camera* camera) {
    const Node& node = GetNode();
    list.state.transform = node.WorldMatrix();
    // Keeps the node's position and scale but takes the camera's rotation instead of its own.
    // Without a camera the node's matrix stands.
    if (facesCamera && camera) {
        const Mat4 turned = glm::translate(Mat4(1), node.Position()) * glm::mat4_cast(camera->GetNode().Rotation());
        list.state.transform = glm::scale(turned, node.WorldScale());
    }
    list.state.additive = additive;
    list.AddSliced(sprite, {size * -0.5f, size * 0.5f}, color, borderScale);
}

}  // namespace lanehop
