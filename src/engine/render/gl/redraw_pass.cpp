/*
 * Copies a target's pixels into a texture, then draws that over a target as a strip of four
 * vertices. The detour through the copy lets both targets be the same one, as GL does not define
 * reading a texture while drawing into it.
 */
#include "engine/render/gl/redraw_pass.h"

namespace lanehop::gl {
namespace {

// Needs no vertex buffer: numbers 0 to 3 give uv (0,0), (1,0), (0,1) and (1,1), stretched to
// -1..1.
constexpr std::string_view kVertexShader = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

constexpr std::string_view kExactShader = R"(
uniform sampler2D copy;
out vec4 pixel;

void main() { pixel = texelFetch(copy, ivec2(gl_FragCoord.xy), 0); })";

// The brightness at a pixel's corners gives the direction of an edge through it; two taps along that edge blend its
// steps.
constexpr std::string_view kSmoothShader = R"(
uniform sampler2D copy;
uniform vec2 texel;
in vec2 uv;
out vec4 pixel;

const float kFaintestEdge = 0.03;
const float kReach = 0.6;

float Brightness(float x, float y) { return dot(texture(copy, uv + vec2(x, y) * texel).rg, vec2(0.4, 0.6)); }

void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 step = along * (kReach / (max(abs(along.x), abs(along.y)) + kFaintestEdge)) * texel;
    pixel = (texture(copy, uv + step) + texture(copy, uv - step)) * 0.5;
})";

}  // namespace

RedrawPass::RedrawPass(glm::ivec2 size)
    : exact_(kVertexShader, kExactShader), smooth_(kVertexShader, kSmoothShader), copy_(size) {
    // A uniform goes to the program in use and stays with it, so once is enough while the size is
    // fixed.
    smooth_.Use();
    glUniform2f(smooth_.Uniform("texel"), 1.f / size.x, 1.f / size.y);
}

void RedrawPass::Draw(const Target& from, const Target& to, Filter filter, FrameStats& stats) {
    // The copy below reads from the bound target.
    from.Bind();
    glBindTexture(GL_TEXTURE_2D, copy_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, from.Size().x, from.Size().y);

    to.Bind();
    // These stay off for whatever draws next.
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(capability);
    (filter == Filter::None ? exact_ : smooth_).Use();
    glBindVertexArray(layout_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    stats.Count(2);
}

}  // namespace lanehop::gl
