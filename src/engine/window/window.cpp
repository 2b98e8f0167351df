/*
 * Owns the desktop window and drives the game from it. Each round of Run handles the waiting
 * events, measures the window, runs a frame, brings the keyboard and the pointer in line, and then
 * draws and swaps. Measure sets both the screen size that the frame uses and the placement with
 * which Handle converts pointer events, so events are read against the measurement last taken.
 * While the application runs no frames, the loop only waits for events.
 */
#include "engine/window/window.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/loop/application.h"
#include "engine/render/gl/context.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/window/cursor.h"
#include "engine/window/input_events.h"

namespace lanehop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr glm::ivec2 kPreferredSize{540, 1170};
constexpr glm::ivec2 kSmallestSize{180, 320};
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
/// The view's width over its height stays between these; the rest of the window is margin.
constexpr float kWidestView = 3.f / 4;
constexpr float kNarrowestView = 9.f / 22;
/// How often a minimised game looks whether a signal has asked it to quit.
constexpr int kPausedPollMilliseconds = 100;

glm::ivec2 SizeThatFitsDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kPreferredSize;
    // The tighter side decides, and the 1 below keeps the window from exceeding the preferred
    // size. A desktop of 1920 x 1000 gives a factor of about 0.79, and so a window of about 424 x
    // 920.
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Vec2(kPreferredSize);
    return glm::max(glm::ivec2(Vec2(kPreferredSize) * std::min({room.x, room.y, 1.f})), kSmallestSize);
}

}  // namespace

class Window::Desktop {
public:
    explicit Desktop(const std::string& title)
        : context_(title, SizeThatFitsDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
        SDL_SetWindowMinimumSize(context_.Window(), kSmallestSize.x, kSmallestSize.y);
        SDL_GL_SetSwapInterval(1);
        // Run handles events before it first measures, so they need a placement from here.
        Measure();
    }
    // The body runs before the members are destroyed, so the cursor and the renderer let go while
    // the context still exists.
    ~Desktop() {
        Cursor::Release();
        Renderer::Release();
    }

    void Run(int frames) {
        Clock::time_point lastFrame = Clock::now(), due = lastFrame;
        // With `frames` at 0 the count never matches, and the loop runs until the application
        // quits.
        for (int shown = 0; !Application::IsQuitting();) {
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            if (!Application::RunsFrames()) {
                // Given no event to fill, SDL leaves it in the queue, and the next round's poll
                // handles it.
                SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
                continue;
            }
            Measure();
            const Clock::time_point now = Clock::now();
            Application::RunFrame(Seconds(now - std::exchange(lastFrame, now)).count());
            OfferKeyboard();
            Cursor::ShowOnDesktop();
            Renderer::DrawToWindow(placement_.corner.x, placement_.corner.y);
            SDL_GL_SwapWindow(context_.Window());
            if (++shown == frames) return;

            // Where the swap waits for the display, the frame is due already and nothing is slept.
            const Seconds period(1.0 / std::max(Application::TargetFrameRate(), 1));
            // Steps from the last due time, so small delays do not add up. With a period of 20 ms
            // and `due` at 100, a frame begun at 105 is followed at 120. One begun at 150 moves
            // `due` to 150, so lost time is not made up with a burst of frames.
            due = std::max(due + std::chrono::duration_cast<Clock::duration>(period), now);
            std::this_thread::sleep_until(due);
        }
    }

private:
    /// Centres the game's view in the window.
    void Measure() {
        glm::ivec2 points, pixels;
        SDL_GetWindowSize(context_.Window(), &points.x, &points.y);
        SDL_GL_GetDrawableSize(context_.Window(), &pixels.x, &pixels.y);
        // The largest view within both limits: 1600 x 1000 pixels give 750 x 1000 with the corner
        // at (425, 0). A window that is too narrow for its height loses height instead.
        const glm::ivec2 view = glm::min(pixels, glm::ivec2(pixels.y * kWidestView, pixels.x / kNarrowestView));
        placement_ = {.windowPoints = points, .windowPixels = pixels, .corner = (pixels - view) / 2};
        Screen::SetSize(view.x, view.y);

        SDL_DisplayMode mode;
        // SDL reports a rate of 0 when it does not know it, and then the previous one stays.
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(context_.Window()), &mode) == 0 &&
            mode.refresh_rate > 0)
            Screen::SetRefreshRate(mode.refresh_rate);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Application::Quit();
            case SDL_APP_WILLENTERBACKGROUND: return Application::SetPaused(true);
            case SDL_APP_DIDENTERFOREGROUND: return Application::SetPaused(false);
            case SDL_WINDOWEVENT: return HandleWindowChange(event.window);
        }
        if (const auto input = ToInputEvent(event, placement_)) Input::Post(*input);
    }

    static void HandleWindowChange(const SDL_WindowEvent& change) {
        switch (change.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
        }
    }

    static void OfferKeyboard() {
        // Called on every frame, so SDL is only told when its state differs from what the game
        // wants.
        if (Input::WantsText() == static_cast<bool>(SDL_IsTextInputActive())) return;
        Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    // Members are built in this order and destroyed in reverse, so the video outlives the context.
    gl::Video video_{gl::Video::Kind::Desktop};
    gl::Context context_;
    ViewPlacement placement_;
};

Window::Window(const std::string& title) {
    // What the renderer holds from before is let go before the new context is made.
    Renderer::Release();
    desktop_ = std::make_unique<Desktop>(title);
    // The handler only asks to quit. Run notices at the top of its loop, so the frame in hand is
    // finished first.
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { Application::Quit(); });
}

// Desktop is complete only in this file, and the unique_ptr needs that to destroy it.
Window::~Window() = default;

void Window::Run(int frames) { desktop_->Run(frames); }

}  // namespace lanehop
