/*
 * Draws the live cameras by rising order into one frame target, putting the screen layers that
 * sort below each camera in before it and the remaining ones at the end. With more than one sample
 * a camera is drawn in a multisampled target, made on first need and copied into the frame. The
 * flag blank_ links the steps: whichever drawing comes first clears the colour, and later drawing
 * keeps what is there unless a camera brings a background.
 */
#include "engine/render/gl/pipeline.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/render/atlas.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace lanehop::gl {
namespace {

// A clear obeys the depth mask, and the shadow pass leaves that off, so without the first line the
// depth buffer would keep its old values.
void Clear(Color color, GLbitfield buffers) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

/// Limits what follows to that part of the target, in pixels, rounded outwards; none: all of it.
void Scissor(const std::optional<Rect>& part) {
    part ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    if (!part) return;
    // A part from 10.4 to 20.2 covers pixels 10 up to 21, so 11 of them. An inverted part becomes
    // an empty box, since GL refuses a negative size and would keep the box set before.
    const glm::ivec2 min = glm::floor(part->min), max = glm::ceil(part->max);
    glScissor(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

template <class T>
std::vector<T*> LiveInOrder() {
    std::vector<T*> all = T::AllLive();
    // Stable, so that members of equal order stay in the order they became live.
    std::ranges::stable_sort(all, {}, &T::order);
    return all;
}

}  // namespace

FrameStats Pipeline::DrawFrame() {
    stats_ = {};
    blank_ = true;
    Atlas::Shared().Trim();
    Atlas::Shared().PrepareLetters();
    Atlas::Shared().TakeFinished();
    flat_.UpdateTextures();
    FitTargets();
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);

    const std::vector<FlatLayer*> layers = LiveInOrder<FlatLayer>();
    auto undrawn = layers.begin();
    for (const Camera* camera : LiveInOrder<Camera>()) {
        // The first layer whose order is not below the camera's. With layers at 0 and 200 and
        // cameras at -100 and 100, the first camera has nothing beneath it, the second has layer
        // 0, and layer 200 waits until after the loop.
        const auto above = std::ranges::lower_bound(layers, camera->order, {}, &FlatLayer::order);
        DrawScreenLayers({std::exchange(undrawn, above), above});
        if (camera->drawn) DrawCamera(*camera, layers);
    }
    DrawScreenLayers({undrawn, layers.end()});
    frame_->Bind();
    ClearIfBlank();
    return stats_;
}

void Pipeline::FitTargets() {
    const glm::ivec2 size(Screen::Width(), Screen::Height());
    if (frame_ && frame_->Size() == size) return;
    frame_.emplace(size, 1);
    redraw_.emplace(size);
    // It has the old size. DrawCamera makes a new one when it next needs it.
    multisampled_.reset();
    frame_->Bind();
    for (const bool depthTest : {false, true}) flat_.Warm(depthTest);
}

void Pipeline::WarmMultisampled() {
    // A camera drawn over others, such as a highlight, first copies the frame into this target: a pixel of that copy
    // now spares the frame that first shows one the wait for its program. The same for the flat layers in the world.
    Scissor(Rect{{0, 0}, {1, 1}});
    FrameStats uncounted;
    redraw_->Draw(*frame_, *multisampled_, RedrawPass::Filter::None, uncounted);
    Scissor(std::nullopt);
    flat_.Warm(true);
}

void Pipeline::DrawCamera(const Camera& camera, Layers layers) {
    const Quality::Settings quality = Quality::Current();
    const bool multisample = quality.samples > 1;
    // The exchange stands first so that it runs even when there is a background. Skipped, it would
    // leave blank_ set, and a later ClearIfBlank would wipe this camera's picture.
    const bool fills = std::exchange(blank_, false) || camera.background;
    if (multisample && !multisampled_) {
        multisampled_.emplace(frame_->Size(), quality.samples);
        WarmMultisampled();
    }
    // Set after the warming, which ends with the scissor off.
    Scissor(camera.seen);
    // The copy back at the end replaces the frame's pixels, so a camera that does not fill must
    // start from what the frame already shows.
    if (multisample && !fills) redraw_->Draw(*frame_, *multisampled_, RedrawPass::Filter::None, stats_);
    (multisample ? *multisampled_ : *frame_).Bind();
    meshes_.WarmNext();
    // Depth goes for each camera, so that one drawn later is not hidden by the solid things of an
    // earlier one.
    Clear(camera.background.value_or(kBlack), GL_DEPTH_BUFFER_BIT | (fills ? GL_COLOR_BUFFER_BIT : 0));

    const View view{camera.ViewProjection(), camera.GetNode().Forward(), Vec2(frame_->Size())};
    const std::vector<MeshRenderer*> renderers = MeshRenderer::AllLive();
    meshes_.Gather(renderers, view);
    meshes_.DrawSolid(view, stats_, handOver_);
    if (quality.shadows) shadows_.Draw(renderers, view, stats_);
    meshes_.DrawTranslucent(view, stats_, handOver_);
    // Over other layers it would blur their text.
    if (quality.smoothEdges && fills) redraw_->Draw(*frame_, *frame_, RedrawPass::Filter::SmoothEdges, stats_);
    DrawFlat(layers, LayerSpace::World, &camera, view.viewProjection);

    if (multisample) multisampled_->CopyTo(*frame_);
    frame_->Bind();
    // Painted after the copy, straight into the frame.
    DrawFlat(layers, LayerSpace::WorldOnTop, &camera, view.viewProjection);
    Scissor(std::nullopt);
}

void Pipeline::DrawScreenLayers(Layers layers) {
    // Returning before ClearIfBlank leaves the first clear to a camera, which may have its own
    // background.
    if (std::ranges::count(layers, LayerSpace::Screen, &FlatLayer::space) == 0) return;
    frame_->Bind();
    ClearIfBlank();
    // Flattened, so that a card that turns over in space stays within the depth range.
    const Mat4 pixels = glm::scale(glm::ortho(0.f, Screen::Size().x, 0.f, Screen::Size().y), Vec3(1, 1, 0));
    DrawFlat(layers, LayerSpace::Screen, nullptr, pixels);
}

void Pipeline::DrawFlat(Layers layers, LayerSpace space, const Camera* camera, const Mat4& viewProjection) {
    list_.Reset(camera ? camera->PixelsPerUnit() : 1);
    for (FlatLayer* layer : layers) {
        if (layer->space != space) continue;
        // One layer's state must not carry over to the next.
        list_.state = {};
        Guarded(layer->GetNode().Name(), [&] { layer->Paint(list_, camera); });
    }
    flat_.Draw(list_, viewProjection, space == LayerSpace::World, stats_, camera ? camera->seen : std::nullopt);
}

void Pipeline::ClearIfBlank() {
    if (std::exchange(blank_, false)) Clear(kBlack, GL_COLOR_BUFFER_BIT);
}

}  // namespace lanehop::gl
