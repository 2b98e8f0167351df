// A sprite in the world, unlit, in its node's xy plane: a sign painted on the ground, a badge over a vehicle.
#pragma once

#include "engine/base/color.h"
#include "engine/render/layer.h"
#include "engine/render/sprite.h"

namespace lanehop {

class SpriteRenderer : public FlatLayer {
public:
    /// `size` is in the node's units.
    explicit SpriteRenderer(Sprite sprite = {}, Vec2 size = Vec2(1), Color color = kWhite);

    Sprite sprite;
    Vec2 size;
    Color color;
    /// The node's units to one of the sprite's, for the borders of a nine-slice sprite.
    float borderScale = 0.01f;
    bool facesCamera = false;
    bool additive = false;

    void Paint(DrawList& list, const Camera* camera) override;
};

}  // namespace lanehop
