// An OpenGL ES 3 context, current for as long as it lives, and the SDL window that it draws to.
#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace lanehop::gl {

/// Starts SDL's video with the system's own driver, or with the one that needs no display. Throws if it cannot.
class Video {
public:
    enum class Kind { Desktop, Offscreen };

    explicit Video(Kind kind);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// Needs a Video that outlives it. Throws if there is no GL.
class Context {
public:
    Context(const std::string& title, glm::ivec2 size, unsigned windowFlags);

    static bool AnyIsCurrent();
    SDL_Window* Window() const { return window_.get(); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace lanehop::gl
