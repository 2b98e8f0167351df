/*
 * Turns the shadow casters of the given renderers into flat quads on the ground and draws them
 * together. Draw brings each caster into the world, and Add works out its rounded rectangle and
 * appends six vertices to vertices_, which is emptied at each call. The fragment shader finds the
 * soft edge from lengths measured in widths of the blur, so casters with different blurs can share
 * the call.
 */
#include "engine/render/gl/shadow_pass.h"

#include <cstddef>

#include "engine/scene/node.h"

namespace lanehop::gl {
namespace {

constexpr std::string_view kVertexShader = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 inPlace;
layout(location = 2) in vec4 inShape;
out vec2 place;
flat out vec4 shape;

void main() {
    gl_Position = viewProjection * vec4(position, 1);
    place = inPlace;
    shape = inShape;
})";

// Here depth is 0 at the outer end of the soft edge and reaches 1 a whole blur further in. Colour
// and alpha are both multiplied by the darkness, as the pipeline's blend of GL_ONE with
// GL_ONE_MINUS_SRC_ALPHA expects.
constexpr std::string_view kFragmentShader = R"(
in vec2 place;
flat in vec4 shape;
out vec4 pixel;

const vec3 kShade = vec3(0.10, 0.11, 0.30);

void main() {
    float depth = shape.z - length(max(abs(place) - shape.xy, 0.0));
    pixel = vec4(kShade, 1) * (smoothstep(0.0, 1.0, depth) * shape.w);
})";

constexpr float kDarkness = 0.34f;
/// The width of the soft edge, and how it grows with the caster's height. World units.
constexpr float kBlur = 0.07f;
constexpr float kBlurPerHeight = 0.2f;
/// How quickly the shadow of something in the air pales.
constexpr float kFadePerHeight = 0.25f;
/// Shadows are slid towards the camera to this height, so that kerbs, markings and mats all receive them.
constexpr float kGroundTolerance = 0.08f;
/// A camera that looks down less steeply than this sees no ground.
constexpr float kLeastSteepness = 0.05f;

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }
/// Where the sun's ray through a point meets the ground.
Vec2 CastDown(Vec3 point) { return OnGround(point - kToSun * (point.y / kToSun.y)); }

}  // namespace

ShadowPass::ShadowPass() : program_(kVertexShader, kFragmentShader) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    SetAttributes(0, sizeof(Vertex),
                  {{3, offsetof(Vertex, position)}, {2, offsetof(Vertex, place)}, {4, offsetof(Vertex, shape)}});
}

void ShadowPass::Draw(std::span<MeshRenderer* const> renderers, const View& view, FrameStats& stats) {
    // This also keeps Add from dividing by a forward.y near zero, and makes it negative there.
    if (view.forward.y > -kLeastSteepness) return;
    vertices_.clear();
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->mesh || !renderer->castsShadow || renderer->material.alpha <= 0) continue;
        const Mat4& world = renderer->GetNode().WorldMatrix();
        for (const ShadowCaster& caster : renderer->mesh->shadows)
            Add({world * Vec4(caster.center, 1), glm::mat3(world) * caster.halfAxes, caster.roundness},
                renderer->groundHeight, Clamp01(renderer->material.alpha), view);
    }
    if (vertices_.empty()) return;

    glBindVertexArray(layout_);
    Upload(GL_ARRAY_BUFFER, buffer_, vertices_);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Shadows overlap, and must not hide each other or what is drawn after them.
    glDepthMask(GL_FALSE);
    program_.Use(view.viewProjection);
    glDrawArrays(GL_TRIANGLES, 0, vertices_.size());
    stats.Count(vertices_.size() / 3);
}

void ShadowPass::Add(const ShadowCaster& caster, float groundHeight, float alpha, const View& view) {
    const std::array axes{caster.halfAxes[0], caster.halfAxes[1], caster.halfAxes[2]};
    const float height = caster.center.y - groundHeight;
    const float halfHeight = std::abs(axes[0].y) + std::abs(axes[1].y) + std::abs(axes[2].y);
    const Vec2 longest = OnGround(std::ranges::max(axes, {}, [](Vec3 axis) { return glm::length(OnGround(axis)); }));
    // Skips a box wholly below its ground, and one without level extent, which would give
    // normalize a zero vector.
    if (height + halfHeight <= 0 || glm::length(longest) < 1e-4f) return;

    // A box's shadow lies along its longest level axis. A round thing has none, and its shadow points from the sun.
    const bool round = caster.roundness >= 1 && std::ranges::count_if(axes, [&](Vec3 axis) {
                                                    // With level lengths 1 and 0.9 a fully round caster
                                                    // counts as round; with 1 and 0.5 it does not, as
                                                    // 0.5 is under 0.8 of the longest.
                                                    return glm::length(OnGround(axis)) > 0.8f * glm::length(longest);
                                                }) > 1;
    // A point one unit up casts to (0.36, -0.24), the direction away from the sun.
    const Vec2 along = glm::normalize(round ? CastDown(kUp) : longest), across(-along.y, along.x);
    Vec2 sum(0), squares(0);
    for (const Vec3 axis : axes) {
        const Vec2 reach = glm::abs(Vec2(glm::dot(CastDown(axis), along), glm::dot(CastDown(axis), across)));
        sum += reach;
        squares += reach * reach;
    }
    // The half axes of a box add up in its shadow, while those of an ellipsoid combine as a root
    // of squares: reaches of 3, 4 and 0 give 7 for the box and 5 for the round thing.
    const Vec2 half = round ? glm::sqrt(squares) : sum;

    // Measured from the underside, so that a thing standing on the ground keeps its full darkness.
    // A lift of 4 halves it.
    const float lift = std::max(height - halfHeight, 0.f);
    const float blur = kBlur + kBlurPerHeight * std::max(height, 0.f);
    const float shortest = std::min(half.x, half.y);
    // Corners are at least half a blur wide where there is room, and never wider than the shortest
    // half side, which keeps the straight part from going negative. With a shortest side of 0.5,
    // roundness 0.4 and blur 0.27, the 0.135 is raised to 0.2.
    const float radius = std::clamp(blur / 2, shortest * Clamp01(caster.roundness), shortest);
    const Vec4 shape(Vec3(half - radius, radius + blur / 2) / blur, kDarkness * alpha / (1 + kFadePerHeight * lift));

    // The centre is lowered by the ground's height first, so that its ray ends on that ground and
    // not at zero. The extent adds half a blur because the shade is half dark at `half` and fades
    // out beyond it.
    const Vec2 spot = CastDown(caster.center - kUp * groundHeight), extent = half + blur / 2;
    // Raises the quad by exactly kGroundTolerance. As forward.y is negative, the move goes against
    // the view direction.
    const Vec3 center = Vec3(spot.x, groundHeight, spot.y) + view.forward * (kGroundTolerance / view.forward.y);
    const glm::mat3 quad(Vec3(along.x, 0, along.y) * extent.x, Vec3(across.x, 0, across.y) * extent.y, Vec3(0));
    if (!view.Sees(center, quad)) return;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1)})
        vertices_.push_back({center + quad * Vec3(corner, 0), corner * extent / blur, shape});
}

}  // namespace lanehop::gl
