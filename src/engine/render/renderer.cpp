/*
 * Draws frames through one shared pipeline, created on first use and kept until it is released.
 * Every draw fetches it through the same function, which first makes an offscreen context if none
 * is current. The frame is then waited for, read back or copied to the window.
 */
#include "engine/render/renderer.h"

#include <optional>

#include "engine/base/color.h"
#include "engine/base/immortal.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/pipeline.h"

namespace lanehop::Renderer {
namespace {

/// Beside the game in a window that is wider than it.
constexpr Color kMargin = Rgb(0x1B2140);

struct OffscreenSurface {
    // Declared before the context, so it is created first and destroyed last.
    gl::Video video{gl::Video::Kind::Offscreen};
    gl::Context context{"", {1, 1}, 0};
};

struct State {
    std::optional<OffscreenSurface> offscreen;
    std::optional<gl::Pipeline> pipeline;
};

gl::Pipeline& ReadyPipeline() {
    State& state = Immortal<State>();
    // Must come before the pipeline, whose GL objects need a current context.
    if (!gl::Context::AnyIsCurrent()) state.offscreen.emplace();
    if (!state.pipeline) state.pipeline.emplace();
    return *state.pipeline;
}

}  // namespace

FrameStats DrawToCompletion() {
    const FrameStats stats = ReadyPipeline().DrawFrame();
    glFinish();
    return stats;
}

Picture Capture() {
    gl::Pipeline& pipeline = ReadyPipeline();
    pipeline.DrawFrame();
    Picture picture(pipeline.Frame().Size().x, pipeline.Frame().Size().y);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL returns the bottom row first, while a picture starts at the top. Of 5 rows, 0 and 4 swap,
    // 1 and 3 swap, and 2 stays.
    for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&picture.At(0, top), &picture.At(0, top) + picture.width, &picture.At(0, bottom));
    for (Picture::Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

FrameStats DrawToWindow(int left, int bottom) {
    gl::Pipeline& pipeline = ReadyPipeline();
    const FrameStats stats = pipeline.DrawFrame();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clearing has to precede the copy, or it would wipe the frame.
    if (left > 0 || bottom > 0) {
        glClearColor(kMargin.r, kMargin.g, kMargin.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    pipeline.Frame().CopyTo(0, {left, bottom});
    return stats;
}

void Release() {
    // The pipeline goes first, while the context that holds its objects still exists.
    Immortal<State>().pipeline.reset();
    Immortal<State>().offscreen.reset();
}

}  // namespace lanehop::Renderer
