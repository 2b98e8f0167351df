/*
 * Draws a DrawList with OpenGL, batch by batch in list order. Draw first moves new atlas pictures
 * into textures, then uploads vertices and indices, then picks a program, texture and scissor for
 * each batch. The three programs are built from the same sources and share one vertex layout.
 * Everything here needs a current context.
 */
#include "engine/render/gl/flat_pass.h"

#include <cstddef>

#include "engine/render/atlas.h"

namespace lanehop::gl {
namespace {

// The ramp can be flat because AddShape gives all vertices of a shape the same one.
constexpr std::string_view kVertexShader = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 inUv;  // and the layer
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inRamp;
layout(location = 4) in vec3 inEffects;
out vec3 uv;
out vec4 color;
flat out vec2 ramp;
out vec3 effects;

void main() {
    gl_Position = viewProjection * vec4(position, 1);
    uv = inUv;
    color = inColor;
    ramp = inRamp;
    effects = inEffects;
})";

// The shine is full for the inner half of the band and fades to nothing at its rim: at 0.75 across
// it has half its strength. It mixes towards the pixel's alpha, which is white in premultiplied
// colour, so clear parts stay clear.
constexpr std::string_view kFragmentShader = R"(
uniform mediump sampler2DArray pages;
in vec3 uv;
in vec4 color;
flat in vec2 ramp;
in vec3 effects;
out vec4 pixel;

void main() {
    pixel = color;
#ifdef TEXTURED
    pixel *= clamp(texture(pages, uv) * ramp.x + ramp.y, 0.0, 1.0);
#endif
#ifdef EFFECTS
    pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.3, 0.59, 0.11))), effects.x);
    pixel.rgb = mix(pixel.rgb, pixel.aaa, clamp(2.0 - 2.0 * abs(effects.y), 0.0, 1.0) * effects.z);
#endif
})";

/// Lets a sign lie exactly on the surface that carries it.
constexpr float kDepthBiasSlope = -1, kDepthBiasUnits = -64;

void Clip(const std::optional<Rect>& clip, const std::optional<Rect>& bounds) {
    std::optional<Rect> kept = clip ? clip : bounds;
    // With both given, only their overlap is drawn; with neither, the scissor is off.
    if (clip && bounds) kept = Rect{glm::max(clip->min, bounds->min), glm::min(clip->max, bounds->max)};
    SetEnabled(GL_SCISSOR_TEST, kept.has_value());
    if (!kept) return;
    // Rounds the edges rather than the size, so that clips that touch still share an edge:
    // 10.4..20.6 becomes 10..21. Clips that do not meet get size 0, as GL rejects a negative one.
    const glm::ivec2 min = glm::round(kept->min), max = glm::round(kept->max);
    glScissor(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

void SetState(bool depthTest) {
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Shapes are tested against depth but leave none behind, so those in one plane cannot hide
    // each other and list order decides.
    glDepthMask(GL_FALSE);
    SetEnabled(GL_DEPTH_TEST, depthTest);
    SetEnabled(GL_POLYGON_OFFSET_FILL, depthTest);
    glPolygonOffset(kDepthBiasSlope, kDepthBiasUnits);
}

}  // namespace

FlatPass::FlatPass()
    : plain_(kVertexShader, kFragmentShader),
      textured_(kVertexShader, kFragmentShader, "#define TEXTURED"),
      withEffects_(kVertexShader, kFragmentShader, "#define TEXTURED\n#define EFFECTS") {
    using Vertex = DrawList::Vertex;
    // The attributes record the array buffer bound at the time they are set, so the buffer is
    // bound first.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    SetAttributes(0, sizeof(Vertex),
                  {{3, offsetof(Vertex, position)},
                   {3, offsetof(Vertex, uv)},
                   {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE},
                   {2, offsetof(Vertex, ramp)},
                   {3, offsetof(Vertex, effects)}});
}

// The atlas hands over each picture once, and the textures end with this object. Emptying the
// atlas keeps it from naming pages that no texture holds any more.
FlatPass::~FlatPass() { Atlas::Shared().Clear(); }

void FlatPass::Draw(const DrawList& list, const Mat4& viewProjection, bool depthTest, FrameStats& stats,
                    const std::optional<Rect>& bounds) {
    if (list.Indices().empty()) return;
    // Has to precede the batches, which look up their pages here by number.
    UpdateTextures();
    // The binding of the index buffer belongs to the vertex array, so the layout is bound before
    // the uploads.
    glBindVertexArray(layout_);
    Upload(GL_ARRAY_BUFFER, vertices_, list.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, list.Indices());

    SetState(depthTest);

    // Effects decide before the page does. A batch with effects but no page samples whatever
    // texture is bound, and its ramp {0, 1} cancels the texel.
    for (const DrawList::Batch& batch : list.Batches()) {
        (batch.hasEffects ? withEffects_ : batch.page ? textured_ : plain_).Use(viewProjection);
        if (batch.page)
            glBindTexture(GL_TEXTURE_2D_ARRAY,
                          *batch.page == DrawList::Batch::kSharedPages ? *shared_ : textures_.at(*batch.page));
        Clip(batch.clip, bounds);
        // The offset is in bytes: a batch that starts at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        stats.Count(batch.indexCount / 3);
    }
    // Takes the last batch's clip off again, leaving just the bounds.
    Clip(std::nullopt, bounds);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void FlatPass::Warm(bool depthTest) {
    // One point three times: it covers no pixel, yet the draw builds the program for this state.
    glBindVertexArray(layout_);
    Upload(GL_ARRAY_BUFFER, vertices_, std::vector<DrawList::Vertex>(1));
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, std::vector<std::uint32_t>(3, 0));
    SetState(depthTest);
    glDisable(GL_SCISSOR_TEST);
    glBindTexture(GL_TEXTURE_2D_ARRAY, blank_);
    for (const Program* program : {&plain_, &textured_, &withEffects_}) {
        program->Use(Mat4(1));
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void FlatPass::UpdateTextures() {
    auto& pages = Atlas::Shared().Pages();
    // Drops the textures of pages that the atlas has given up.
    std::erase_if(textures_, [&](const auto& entry) { return !pages.contains(entry.first); });
    for (auto& [number, page] : pages) {
        if (page.fresh.empty()) continue;
        // A page in slot 3 needs four layers, hence the slot plus one. A page without a slot gets
        // a texture of its own, created the first time it has something fresh.
        const TextureArray& texture =
            page.slot ? SharedPages(*page.slot + 1) : textures_.try_emplace(number, page.size, 1).first->second;
        // The exchange empties the page's list, so each picture is uploaded once.
        for (const auto& [corner, picture] : std::exchange(page.fresh, {}))
            texture.Write(page.slot.value_or(0), corner, {picture.width, picture.height}, picture.pixels.data());
    }
}

const TextureArray& FlatPass::SharedPages(int layers) {
    if (!shared_ || shared_->Layers() < layers) {
        // No layer to spare, as each holds as much memory as a page: the atlas seldom opens another.
        auto grown = std::make_unique<TextureArray>(glm::ivec2(Atlas::kSharedSide), layers);
        // Copied before the old array goes, because pictures already uploaded do not come again
        // from the atlas.
        if (shared_) grown->CopyLayers(*shared_);
        shared_ = std::move(grown);
    }
    return *shared_;
}

}  // namespace lanehop::gl
