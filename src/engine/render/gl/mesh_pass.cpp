#include "engine/render/gl/mesh_pass.h"

#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace lanehop::gl {
namespace {

// Light is worked out at the vertices, as a tint that is exactly 1 on a face that looks up.
constexpr std::string_view kVertexShader = R"(
uniform mat4 viewProjection;
uniform vec3 toSun;
uniform float rainbowPhase;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 surfaceColor;
layout(location = 3) in vec4 surface;  // first paint, second paint, gloss, glow
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 paint;
layout(location = 8) in vec4 secondPaint;
layout(location = 9) in vec4 flash;
layout(location = 10) in float rainbow;
out vec4 color;
out vec4 sheen;  // normal and gloss

const vec3 kSkyFill = vec3(0.60, 0.63, 0.76);
const vec3 kBeyondUp = vec3(0.9, 0.7, 0.3);  // what faces the sun more than the ground does is warmer
const float kWrap = 0.65;

void main() {
    vec3 world = vec4(position, 1) * rows;
    gl_Position = viewProjection * vec4(world, 1);
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vec3 n = normalize(normal * cofactors) * sign(dot(x, cofactors[0]));

    float sun = max((dot(n, toSun) + kWrap) / (toSun.y + kWrap), 0.0);
    vec3 light = mix(kSkyFill, vec3(1), min(sun, 1.0)) + kBeyondUp * max(sun - 1.0, 0.0);
    float glow = max(surface.w, secondPaint.a);

    vec3 hue = abs(fract(dot(world, vec3(0.6, 0.4, 0.5)) - rainbowPhase + vec3(0, 2, 1) / 3.0) * 6.0 - 3.0) - 1.0;
    vec3 first = mix(paint.rgb, clamp(hue, 0.25, 1.0), rainbow);
    vec3 base = surfaceColor.rgb * mix(vec3(1), first, surface.x) * mix(vec3(1), secondPaint.rgb, surface.y);
    color = vec4(mix(base * mix(light, vec3(1), glow), flash.rgb, flash.a), 1) * (surfaceColor.a * paint.a);
    sheen = vec4(n, surface.z * (1.0 - glow));
})";

// The highlight alone is per pixel: it sits in the middle of a bevel, where there is no vertex.
constexpr std::string_view kFragmentShader = R"(
in vec4 color;
in vec4 sheen;
out vec4 pixel;

const vec3 kHighlightNormal = normalize(vec3(-0.36, 0.76, -0.54));
const float kHighlightEdge = 0.8;
const vec3 kHighlight = vec3(0.8, 0.78, 0.72);

void main() {
    pixel = color;
#ifdef GLOSSY
    float facing = dot(sheen.xyz, kHighlightNormal) * inversesqrt(dot(sheen.xyz, sheen.xyz));
    float spot = max(facing - kHighlightEdge, 0.0) / (1.0 - kHighlightEdge);
    pixel.rgb += (color.a - color.rgb) * kHighlight * (spot * spot * sheen.w);
#endif
})";

constexpr int kFirstInstanceLocation = 4;
constexpr double kRainbowTurnsPerSecond = 1.2;
/// A mesh with no surface glossier than this gets no highlights, and the cheaper shader.
constexpr float kMattGloss = 0.25f;

}  // namespace

MeshPass::Uploaded::Uploaded(const Mesh& mesh)
    : indexCount(static_cast<int>(mesh.indices.size())),
      bulk(glm::distance(mesh.min, mesh.max)),
      glossy(std::ranges::any_of(mesh.vertices, [](const MeshVertex& vertex) { return vertex.gloss > kMattGloss; })) {
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    SetAttributes(0, sizeof(MeshVertex),
                  {{3, offsetof(MeshVertex, position)},
                   {3, offsetof(MeshVertex, normal)},
                   {4, offsetof(MeshVertex, color)},
                   {4, offsetof(MeshVertex, paint)}});  // with gloss and glow
}

MeshPass::MeshPass()
    : matt_(kVertexShader, kFragmentShader), glossy_(kVertexShader, kFragmentShader, "#define GLOSSY") {}

void MeshPass::Gather(std::span<MeshRenderer* const> renderers, const View& view) {
    solid_.clear();
    translucent_.clear();
    std::erase_if(meshes_, [](const auto& entry) { return entry.first.expired(); });

    for (const MeshRenderer* renderer : renderers) {
        const Material& material = renderer->material;
        if (!renderer->mesh || renderer->mesh->indices.empty() || material.alpha <= 0) continue;
        const Mat4& world = renderer->GetNode().WorldMatrix();
        const float volume = glm::determinant(glm::mat3(world));
        const Vec3 center = world * Vec4((renderer->mesh->min + renderer->mesh->max) / 2.f, 1);
        const glm::mat3 halfAxes = glm::scale(world, (renderer->mesh->max - renderer->mesh->min) / 2.f);
        if (volume == 0 || !view.Sees(center, halfAxes)) continue;

        const MeshRef* drawn = &renderer->mesh;
        if ((*drawn)->coarser) {
            const float pixels = view.PixelsPerUnit(center, glm::mat3(world));
            while ((*drawn)->coarser && pixels < (*drawn)->coarserBelow) drawn = &(*drawn)->coarser;
        }
        const Mesh& mesh = **drawn;
        const Uploaded* uploaded = &meshes_.try_emplace(*drawn, mesh).first->second;
        const bool mirrored = volume < 0;
        std::vector<Batch>& batches = mesh.translucent || material.alpha < 1 ? translucent_ : solid_;
        auto batch =
            std::ranges::find_if(batches, [&](const Batch& b) { return b.mesh == uploaded && b.mirrored == mirrored; });
        if (batch == batches.end()) batch = batches.insert(batch, {uploaded, mirrored});
        batch->byDepth.emplace_back(glm::dot(center, view.forward),
                                    Instance{.rows = glm::transpose(world),
                                             .paint = material.paint.WithAlpha(Clamp01(material.alpha)),
                                             .secondPaint = material.secondPaint.WithAlpha(material.glow),
                                             .flash = material.flash,
                                             .rainbow = material.rainbow});
    }

    // Small things first and the ground last, so that little is shaded only to be covered.
    std::ranges::stable_sort(solid_, {}, [](const Batch& batch) { return batch.mesh->bulk; });
    for (Batch& batch : translucent_)
        std::ranges::stable_sort(batch.byDepth, std::greater(), [](const auto& entry) { return entry.first; });
    std::ranges::stable_sort(translucent_, std::greater(), [](const Batch& batch) { return batch.byDepth[0].first; });
}

void MeshPass::Draw(const std::vector<Batch>& batches, bool blended, const View& view, FrameStats& stats,
                    HandOver& handOver) {
    if (batches.empty()) return;
    std::vector<Instance> instances;
    for (const Batch& batch : batches)
        for (const auto& [depth, instance] : batch.byDepth) instances.push_back(instance);
    Upload(GL_ARRAY_BUFFER, instances_, instances);

    SetEnabled(GL_BLEND, blended);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);

    const Program* current = nullptr;
    std::size_t start = 0;
    for (const Batch& batch : batches) {
        const Program& program = batch.mesh->glossy ? glossy_ : matt_;
        if (std::exchange(current, &program) != &program) {
            program.Use(view.viewProjection);
            glUniform3fv(program.Uniform("toSun"), 1, &kToSun.x);
            glUniform1f(program.Uniform("rainbowPhase"), std::fmod(Time::RealNow() * kRainbowTurnsPerSecond, 1));
        }
        glBindVertexArray(batch.mesh->layout);
        SetAttributes(kFirstInstanceLocation, sizeof(Instance),
                      {{4, start},
                       {4, start + sizeof(Vec4)},
                       {4, start + 2 * sizeof(Vec4)},
                       {4, start + offsetof(Instance, paint)},
                       {4, start + offsetof(Instance, secondPaint)},
                       {4, start + offsetof(Instance, flash)},
                       {1, start + offsetof(Instance, rainbow)}},
                      true);
        const int count = static_cast<int>(batch.byDepth.size());
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
        stats.Count(batch.mesh->indexCount / 3 * count);
        handOver.After(batch.mesh->indexCount / 3 * count);
        start += count * sizeof(Instance);
    }
}

}  // namespace lanehop::gl
