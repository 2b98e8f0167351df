// Soft shadows, as one blurred rounded rectangle on the ground for each caster, all in one call.
#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/view.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace lanehop::gl {

class ShadowPass {
public:
    ShadowPass();

    /// After the solid meshes, whose depth keeps shadows off everything but the ground.
    void Draw(std::span<MeshRenderer* const> renderers, const View& view, FrameStats& stats);

private:
    struct Vertex {
        Vec3 position;
        Vec2 place;  // from the shadow's centre, along its own axes, in widths of its blur
        Vec4 shape;  // half size of the straight part, reach beyond it (both in the same unit), darkness
    };

    /// `caster` is in the world.
    void Add(const ShadowCaster& caster, float groundHeight, float alpha, const View& view);

    Program program_;
    VertexArray layout_;
    Buffer buffer_;
    std::vector<Vertex> vertices_;
};

}  // namespace lanehop::gl
