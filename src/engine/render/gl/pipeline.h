// One frame, from the live layers to pixels in a target.
#pragma once

#include <optional>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/redraw_pass.h"
#include "engine/render/gl/shadow_pass.h"

namespace lanehop::gl {

class Pipeline {
public:
    FrameStats DrawFrame();
    /// Holds the last frame.
    const Target& Frame() const { return *frame_; }

private:
    using Layers = std::span<FlatLayer* const>;

    /// Fits the frame's targets to the screen, and has the programs that draw into them built.
    void FitTargets();
    void WarmMultisampled();
    void DrawCamera(const Camera& camera, Layers layers);
    void DrawScreenLayers(Layers layers);
    void DrawFlat(Layers layers, LayerSpace space, const Camera* camera, const Mat4& viewProjection);
    void ClearIfBlank();

    HandOver handOver_;
    MeshPass meshes_;
    ShadowPass shadows_;
    FlatPass flat_;
    std::optional<RedrawPass> redraw_;
    DrawList list_;
    std::optional<Target> frame_, multisampled_;
    bool blank_ = true;  // nothing is drawn yet in this frame
    FrameStats stats_;
};

}  // namespace lanehop::gl
