// Draws the lit meshes that a camera sees, all users of a mesh in one call.
#pragma once

#include <array>
#include <map>
#include <memory>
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
    /// Picks and orders what the two calls below will draw.
    void Gather(std::span<MeshRenderer* const> renderers, const View& view);
    void DrawSolid(const View& view, FrameStats& stats, HandOver& handOver) {
        Draw(solid_, false, view, stats, handOver);
    }
    void DrawTranslucent(const View& view, FrameStats& stats, HandOver& handOver) {
        Draw(translucent_, true, view, stats, handOver);
    }
    /// Builds one more program for the target that is bound, until all are built, so that a software rasteriser does
    /// not build one in the frame that first needs it, such as the first to show a rainbow. Draws nothing; call it once
    /// a frame, as a program costs a couple of milliseconds.
    void WarmNext();

private:
    /// What a draw call needs its shaders to work out; each set has programs of its own that skip the rest.
    enum Feature : unsigned { kGlossy = 1, kSecondPaint = 2, kRainbow = 4, kFlash = 8, kAllFeatures = 16 };

    struct Instance {
        glm::mat3x4 rows;  // of the world matrix
        /// Rows of the matrix that turns normals, scaled to at most 1, in half floats; their fourth places hold the
        /// material's alpha, its glow and its rainbow.
        std::array<std::array<std::uint16_t, 4>, 3> turn;
        std::array<std::uint16_t, 4> paint, secondPaint, flash;  // half floats
    };
    struct Uploaded {
        explicit Uploaded(const Mesh& mesh);

        VertexArray layout;
        Buffer vertices, indices;
        int indexCount;
        GLenum indexType = GL_UNSIGNED_INT;
        float bulk;
        unsigned features;  // that its surfaces use
    };
    struct Batch {
        const Uploaded* mesh;
        bool mirrored;
        unsigned features;  // of the mesh and its instances
        std::vector<std::pair<float, Instance>> byDepth;
    };

    void Draw(const std::vector<Batch>& batches, bool blended, const View& view, FrameStats& stats, HandOver& handOver);
    const Program& ProgramFor(unsigned features);
    static void BindInstances(std::size_t start);

    std::array<std::unique_ptr<Program>, kAllFeatures> programs_;
    unsigned warmed_ = 0;  // features of the next program to build ahead of need
    Buffer instances_;
    std::map<std::weak_ptr<const Mesh>, Uploaded, std::owner_less<>> meshes_;
    std::vector<Batch> solid_, translucent_;
};

}  // namespace lanehop::gl
