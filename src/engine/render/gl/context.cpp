/*
 * Starts SDL's video and opens a window with an OpenGL ES 3 context in it. Video settles the
 * driver through hints and environment variables before SDL starts; Context then asks for its
 * attributes and creates window and context. Either constructor reports failure by throwing.
 */
#include "engine/render/gl/context.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

namespace lanehop::gl {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
constexpr const char* kNoDisplay = "there is no display to open a window on";

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

}  // namespace

Video::Video(Kind kind) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool driverChosen = IsSet("SDL_VIDEODRIVER");
    if (kind == Kind::Desktop && !driverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
        throw std::runtime_error(kNoDisplay);

    // SDL would go on to try Wayland, whose library complains aloud when there is none.
    if (kind == Kind::Desktop && !IsSet("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The override priority beats even SDL_VIDEODRIVER, which a plain hint would not.
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint is meant for this one start, so it is dropped whether or not the start worked.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw std::runtime_error(fmt::format("{} ({})", kNoDisplay, SDL_GetError()));

    // Left to itself SDL falls back on drawing to nowhere.
    if (kind == Kind::Desktop && !driverChosen && std::string_view(SDL_GetCurrentVideoDriver()) == kOffscreenDriver) {
        // The destructor does not run when the constructor throws, so the subsystem is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(kNoDisplay);
    }
}

Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Context::Context(const std::string& title, glm::ivec2 size, unsigned windowFlags)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes while it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // frames are drawn in targets of our own

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   windowFlags | SDL_WINDOW_OPENGL));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // One check covers both failures, as without a window the context stays null. A window that
    // did open is destroyed by its member during the throw.
    if (!context_) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
}

bool Context::AnyIsCurrent() { return SDL_GL_GetCurrentContext() != nullptr; }

}  // namespace lanehop::gl
