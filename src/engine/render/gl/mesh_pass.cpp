/*
 * Draws lit meshes with one instanced call for each batch of a mesh. Gather skips what is not
 * seen, picks a coarseness, uploads a mesh at its first use and sorts the instances into solid and
 * translucent batches; Draw then puts a whole list's instances into one buffer and walks it by
 * byte offset. Batches point into the map of uploaded meshes, which Gather prunes after it has
 * cleared the lists, so Gather has to run before the draws that show its result. Programs are kept
 * by set of features, built when a batch first needs one or ahead of that by WarmNext.
 */
#include "engine/render/gl/mesh_pass.h"

#include <cstddef>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/packing.hpp>

#include "engine/base/time.h"
#include "engine/render/gl/packed_mesh.h"
#include "engine/scene/node.h"

namespace lanehop::gl {
namespace {

// The highlight is per pixel where a face is curved: it sits in the middle of a bevel, where there is no vertex. Both
// stages have it.
constexpr std::string_view kHighlight = R"(
const vec3 kHighlightNormal = normalize(vec3(-0.36, 0.76, -0.54));
const float kHighlightEdge = 0.8;
const vec3 kHighlight = vec3(0.8, 0.78, 0.72);

vec4 Highlighted(vec4 color, vec4 sheen) {  // sheen: a normal and the gloss
#ifdef GLOSSY
    float facing = dot(sheen.xyz, kHighlightNormal) * inversesqrt(dot(sheen.xyz, sheen.xyz));
    float spot = max(facing - kHighlightEdge, 0.0) / (1.0 - kHighlightEdge);
    color.rgb += (color.a - color.rgb) * kHighlight * (spot * spot * sheen.w);
#endif
    return color;
})";

// Light is worked out at the vertices, as a tint that is exactly 1 on a face that looks up. A triangle drawn flat
// takes the shade of its last corner whole, highlight and all: the shade is passed twice, blended and not, and the
// flat one's alpha is raised by 2 where it holds.
constexpr std::string_view kVertexShader = R"(
uniform mat4 viewProjection;
uniform vec3 toSun;
uniform float rainbowPhase;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;  // its w is 1 where this vertex shades flat faces
layout(location = 2) in vec4 surfaceColor;
layout(location = 3) in vec4 surface;  // first paint, second paint, gloss, glow
layout(location = 4) in mat3x4 rows;
layout(location = 7) in mat3x4 turn;  // of normals; its fourth row is alpha, glow and rainbow
layout(location = 10) in vec4 paint;
layout(location = 11) in vec4 secondPaint;
layout(location = 12) in vec4 flash;
out vec4 color;
out vec4 sheen;
flat out vec4 faceColor;

const vec3 kSkyFill = vec3(0.60, 0.63, 0.76);
const vec3 kBeyondUp = vec3(0.9, 0.7, 0.3);  // what faces the sun more than the ground does is warmer
const float kWrap = 0.65;

void main() {
    vec3 world = vec4(position, 1) * rows;
    gl_Position = viewProjection * vec4(world, 1);
    vec3 n = normalize(vec4(normal.xyz, 0) * turn);

    float sun = max((dot(n, toSun) + kWrap) / (toSun.y + kWrap), 0.0);
    vec3 light = mix(kSkyFill, vec3(1), min(sun, 1.0)) + kBeyondUp * max(sun - 1.0, 0.0);
    float glow = max(surface.w, turn[1].w);

    vec3 first = paint.rgb;
#ifdef RAINBOW
    vec3 hue = abs(fract(dot(world, vec3(0.6, 0.4, 0.5)) - rainbowPhase + vec3(0, 2, 1) / 3.0) * 6.0 - 3.0) - 1.0;
    first = mix(first, clamp(hue, 0.25, 1.0), turn[2].w);
#endif
    vec3 shade = surfaceColor.rgb * mix(vec3(1), first, surface.x);
#ifdef SECOND_PAINT
    shade *= mix(vec3(1), secondPaint.rgb, surface.y);
#endif
    shade *= mix(light, vec3(1), glow);
#ifdef FLASH
    shade = mix(shade, flash.rgb, flash.a);
#endif
    color = vec4(shade, 1) * (surfaceColor.a * turn[0].w);
    sheen = vec4(n, surface.z * (1.0 - glow));
    faceColor = Highlighted(color, sheen) + vec4(0, 0, 0, 2.0 * normal.w);
})";

// An alpha of 0.4 on a flat face arrives as 2.4, passes the test and is lowered to 0.4 again. On a
// blended face it arrives as 0.4 and fails, so the shade is worked out from the blended values.
// The two stay apart as long as alpha is at most 1.
constexpr std::string_view kFragmentShader = R"(
in vec4 color;
in vec4 sheen;
flat in vec4 faceColor;
out vec4 pixel;

void main() {
    pixel = faceColor.a > 1.5 ? faceColor - vec4(0, 0, 0, 2) : Highlighted(color, sheen);
})";

// Locations 0 to 3 belong to the vertex and 4 to 12 to the instance; both must agree with the
// layout numbers in the vertex shader.
constexpr int kFirstInstanceLocation = 4;
constexpr double kRainbowTurnsPerSecond = 1.2;
/// A mesh with no surface glossier than this gets no highlights, and the cheaper shader.
constexpr float kMattGloss = 0.25f;

// Four halves take 8 bytes, which is the step between the rows of `turn` in BindInstances.
std::array<std::uint16_t, 4> Halves(Vec4 values) {
    return {glm::packHalf1x16(values.x), glm::packHalf1x16(values.y), glm::packHalf1x16(values.z),
            glm::packHalf1x16(values.w)};
}

std::array<std::uint16_t, 4> Halves(const Color& color) { return Halves(Vec4(color.r, color.g, color.b, color.a)); }

/// The rows of the matrix that turns normals as `world` turns the mesh, mirrored or not, at a scale that half floats
/// hold well: the transpose of the inverse, whose rows are the inverse's columns.
std::array<Vec3, 3> NormalRows(const Mat4& world) {
    // This needs a determinant other than 0, which Gather has checked. At a scale of 0.00001 the
    // inverse's columns are 100,000 long, more than the 65,504 that a half float can hold; divided
    // by the longest they are 1.
    const glm::mat3 inverse = glm::inverse(glm::mat3(world));
    const float longest = std::max({glm::length(inverse[0]), glm::length(inverse[1]), glm::length(inverse[2])});
    // All three share one divisor, which the shader's normalize takes out again. A divisor for
    // each would tilt the normals of an unevenly scaled mesh.
    return {inverse[0] / longest, inverse[1] / longest, inverse[2] / longest};
}

}  // namespace

// The bulk is the diagonal of the mesh's own box, before any scaling by a node. The features are
// those of the surfaces alone; Gather adds what a material needs.
MeshPass::Uploaded::Uploaded(const Mesh& mesh)
    : bulk(glm::distance(mesh.min, mesh.max)),
      features((std::ranges::any_of(mesh.vertices, [](const MeshVertex& vertex) { return vertex.gloss > kMattGloss; })
                    ? kGlossy
                    : 0) |
               (std::ranges::any_of(mesh.vertices, [](const MeshVertex& vertex) { return vertex.paint.y > 0; })
                    ? kSecondPaint
                    : 0)) {
    const PackedMesh packed(mesh);
    indexCount = static_cast<int>(packed.indices.size());
    // Bound before the uploads, because a vertex array records the index buffer bound while it is
    // current, and SetAttributes records the vertex buffer in it.
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertices, packed.vertices, GL_STATIC_DRAW);
    // 65,536 vertices still fit, as the last index is then 65,535. One more needs the 32-bit
    // default.
    if (packed.vertices.size() <= std::numeric_limits<std::uint16_t>::max() + 1) {
        indexType = GL_UNSIGNED_SHORT;  // half the bytes for the rasteriser to read
        Upload(GL_ELEMENT_ARRAY_BUFFER, indices,
               std::vector<std::uint16_t>(packed.indices.begin(), packed.indices.end()), GL_STATIC_DRAW);
    } else {
        Upload(GL_ELEMENT_ARRAY_BUFFER, indices, packed.indices, GL_STATIC_DRAW);
    }
    SetAttributes(0, sizeof(PackedVertex),
                  {{3, offsetof(PackedVertex, position)},
                   {4, offsetof(PackedVertex, normal), GL_INT_2_10_10_10_REV},
                   {4, offsetof(PackedVertex, color), GL_HALF_FLOAT},
                   {4, offsetof(PackedVertex, surface), GL_UNSIGNED_BYTE}});
}

// The set of features is itself the index: 9 is kGlossy + kFlash, so slot 9 holds the program with
// GLOSSY and FLASH defined. A slot is filled once and then stays, so the reference remains good
// for the life of the pass. If the build throws, the slot stays empty.
const Program& MeshPass::ProgramFor(unsigned features) {
    std::unique_ptr<Program>& program = programs_.at(features);
    if (!program) {
        std::string prelude;
        for (const auto& [feature, name] :
             {std::pair{kGlossy, "GLOSSY"}, {kSecondPaint, "SECOND_PAINT"}, {kRainbow, "RAINBOW"}, {kFlash, "FLASH"}})
            if (features & feature) prelude += fmt::format("#define {}\n", name);
        program = std::make_unique<Program>(fmt::format("{}\n{}", kHighlight, kVertexShader),
                                            fmt::format("{}\n{}", kHighlight, kFragmentShader), prelude);
    }
    return *program;
}

// `start` is a byte offset into the buffer bound to GL_ARRAY_BUFFER, so `instances_` must still be
// bound there; binding a vertex array does not change that. GL ES 3.0 has no draw call that takes
// a first instance, so the pointers are moved for each batch instead.
void MeshPass::BindInstances(std::size_t start) {
    SetAttributes(kFirstInstanceLocation, sizeof(Instance),
                  {{4, start},
                   {4, start + sizeof(Vec4)},
                   {4, start + 2 * sizeof(Vec4)},
                   {4, start + offsetof(Instance, turn), GL_HALF_FLOAT},
                   {4, start + offsetof(Instance, turn) + 8, GL_HALF_FLOAT},
                   {4, start + offsetof(Instance, turn) + 16, GL_HALF_FLOAT},
                   {4, start + offsetof(Instance, paint), GL_HALF_FLOAT},
                   {4, start + offsetof(Instance, secondPaint), GL_HALF_FLOAT},
                   {4, start + offsetof(Instance, flash), GL_HALF_FLOAT}},
                  true);
}

void MeshPass::Gather(std::span<MeshRenderer* const> renderers, const View& view) {
    solid_.clear();
    translucent_.clear();
    // Frees the GL buffers of meshes that nobody owns any more. The lists are cleared first
    // because their batches point at these entries.
    std::erase_if(meshes_, [](const auto& entry) { return entry.first.expired(); });

    for (const MeshRenderer* renderer : renderers) {
        const Material& material = renderer->material;
        if (!renderer->mesh || renderer->mesh->indices.empty() || material.alpha <= 0) continue;
        const Mat4& world = renderer->GetNode().WorldMatrix();
        // Zero means flattened to a plane or less, which has no inverse for the normals. Negative
        // means mirrored: a scale of (-1, 1, 1) gives -1.
        const float volume = glm::determinant(glm::mat3(world));
        const Vec3 center = world * Vec4((renderer->mesh->min + renderer->mesh->max) / 2.f, 1);
        // The columns are half the box's edges, as they lie in the world: for a box of 2 by 4 by 6
        // at scale 1 they are 1, 2 and 3 long.
        const glm::mat3 halfAxes = glm::scale(world, (renderer->mesh->max - renderer->mesh->min) / 2.f);
        if (volume == 0 || !view.Sees(center, halfAxes)) continue;

        const MeshRef* drawn = &renderer->mesh;
        if ((*drawn)->coarser) {
            // Measured once for the whole chain. With limits of 40 and then 10, a mesh at 20
            // pixels per unit moves on from the first and stops at the second.
            const float pixels = view.PixelsPerUnit(center, glm::mat3(world));
            while ((*drawn)->coarser && pixels < (*drawn)->coarserBelow) drawn = &(*drawn)->coarser;
        }
        const Mesh& mesh = **drawn;
        // Uploads only if the mesh has no entry yet. Entries of a map do not move when others are
        // added, so a batch can keep this pointer.
        const Uploaded* uploaded = &meshes_.try_emplace(*drawn, mesh).first->second;
        const bool mirrored = volume < 0;
        const unsigned features =
            uploaded->features | (material.rainbow > 0 ? kRainbow : 0) | (material.flash.a > 0 ? kFlash : 0);
        std::vector<Batch>& batches = mesh.translucent || material.alpha < 1 ? translucent_ : solid_;
        // Features are not part of the match, so that instances with different materials still
        // share a call.
        auto batch =
            std::ranges::find_if(batches, [&](const Batch& b) { return b.mesh == uploaded && b.mirrored == mirrored; });
        if (batch == batches.end()) batch = batches.insert(batch, {uploaded, mirrored, features});
        // One flashing instance gives the whole batch the shader with FLASH; an instance whose
        // flash alpha is 0 keeps its shade there, as the mix then has no effect.
        batch->features |= features;
        const std::array<Vec3, 3> turn = NormalRows(world);
        const Vec3 extra(Clamp01(material.alpha), material.glow, material.rainbow);
        Instance instance{.rows = glm::transpose(world),
                          .paint = Halves(material.paint),
                          .secondPaint = Halves(material.secondPaint),
                          .flash = Halves(material.flash)};
        // Alpha, glow and rainbow go into the fourth places of rows 0, 1 and 2, where the shader
        // reads them as `turn[0].w` to `turn[2].w`. They do not disturb the normal, whose own
        // fourth part the shader sets to 0.
        for (int row = 0; row < 3; ++row) instance.turn[row] = Halves(Vec4(turn[row], extra[row]));
        // The eye's own distance along `forward` is not subtracted: it is the same for every
        // instance and so does not change the order.
        batch->byDepth.emplace_back(glm::dot(center, view.forward), instance);
    }

    // Small things first and the ground last, so that little is shaded only to be covered.
    std::ranges::stable_sort(solid_, {}, [](const Batch& batch) { return batch.mesh->bulk; });
    for (Batch& batch : translucent_)
        std::ranges::stable_sort(batch.byDepth, std::greater(), [](const auto& entry) { return entry.first; });
    // Relies on the sort above, which puts the farthest instance of each batch first. No batch is
    // empty, since Gather adds an instance as soon as it has made one.
    std::ranges::stable_sort(translucent_, std::greater(), [](const Batch& batch) { return batch.byDepth[0].first; });
}

void MeshPass::Draw(const std::vector<Batch>& batches, bool blended, const View& view, FrameStats& stats,
                    HandOver& handOver) {
    if (batches.empty()) return;
    std::vector<Instance> instances;
    for (const Batch& batch : batches)
        for (const auto& [depth, instance] : batch.byDepth) instances.push_back(instance);
    // Must have the same order as the loop below, which finds each batch's instances by adding up
    // the sizes of those before it.
    Upload(GL_ARRAY_BUFFER, instances_, instances);

    SetEnabled(GL_BLEND, blended);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Depth is written for translucent batches too, so a near surface drawn early would hide a far
    // one; hence the sort from far to near.
    glDepthMask(GL_TRUE);

    const Program* current = nullptr;
    std::size_t start = 0;
    for (const Batch& batch : batches) {
        const Program& program = ProgramFor(batch.features);
        // The program and its uniforms are set only where they differ from the previous batch's.
        if (std::exchange(current, &program) != &program) {
            program.Use(view.viewProjection);
            glUniform3fv(program.Uniform("toSun"), 1, &kToSun.x);
            // The shader uses only the fraction of the phase, so whole turns are dropped while it
            // is still a double: 10.5 seconds make 12.6 turns, sent as 0.6. Programs without
            // RAINBOW do not have this uniform; its location is then -1, which GL ignores.
            glUniform1f(program.Uniform("rainbowPhase"), std::fmod(Time::RealNow() * kRainbowTurnsPerSecond, 1));
        }
        glBindVertexArray(batch.mesh->layout);
        BindInstances(start);
        const int count = static_cast<int>(batch.byDepth.size());
        // Mirroring reverses the winding of each triangle, so the front is swapped too, or culling
        // would remove the visible side.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, batch.mesh->indexType, nullptr, count);
        stats.Count(batch.mesh->indexCount / 3 * count);
        // Comes after the draw call, as it may flush: a mesh of 36 indices with 10 instances
        // counts as 120 triangles.
        handOver.After(batch.mesh->indexCount / 3 * count);
        start += count * sizeof(Instance);
    }
}

void MeshPass::WarmNext() {
    // Sets 0 to 15 take sixteen calls; after that this returns at once.
    if (warmed_ == kAllFeatures) return;
    // One triangle of no area: it covers no pixel, yet the draw builds the program for the target that is bound.
    Mesh point;
    point.vertices.resize(1);
    point.indices = {0, 0, 0};
    // Freed on return, though the draw may still be queued: GL keeps the storage until it has been
    // used.
    const Uploaded uploaded(point);
    Upload(GL_ARRAY_BUFFER, instances_, std::vector<Instance>(1));
    glBindVertexArray(uploaded.layout);
    BindInstances(0);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Moves on even if a batch has already had this program built.
    ProgramFor(warmed_++).Use(Mat4(1));
    glDrawElementsInstanced(GL_TRIANGLES, uploaded.indexCount, uploaded.indexType, nullptr, 1);
}

}  // namespace lanehop::gl
