// Draws the lit meshes that a camera sees, all users of a mesh in one call.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/render/gl/hand_over.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/view.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace lanehop::gl {

class MeshPass {
public:
    MeshPass();

    /// Picks and orders what the two calls below will draw.
    void Gather(std::span<MeshRenderer* const> renderers, const View& view);
    void DrawSolid(const View& view, FrameStats& stats, HandOver& handOver) {
        Draw(solid_, false, view, stats, handOver);
    }
    void DrawTranslucent(const View& view, FrameStats& stats, HandOver& handOver) {
        Draw(translucent_, true, view, stats, handOver);
    }

private:
    struct Instance {
        glm::mat3x4 rows;   // of the world matrix
        Color paint;        // its alpha is the material's
        Color secondPaint;  // its alpha is the glow
        Color flash;
        float rainbow;
    };
    struct Uploaded {
        explicit Uploaded(const Mesh& mesh);

        VertexArray layout;
        Buffer vertices, indices;
        int indexCount;
        float bulk;
        bool glossy;
    };
    struct Batch {
        const Uploaded* mesh;
        bool mirrored;
        std::vector<std::pair<float, Instance>> byDepth;
    };

    void Draw(const std::vector<Batch>& batches, bool blended, const View& view, FrameStats& stats, HandOver& handOver);

    Program matt_, glossy_;
    Buffer instances_;
    std::map<std::weak_ptr<const Mesh>, Uploaded, std::owner_less<>> meshes_;
    std::vector<Batch> solid_, translucent_;
};

}  // namespace lanehop::gl
