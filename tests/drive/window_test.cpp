// The game's window on an X server of the test's own: out of sight, it runs and draws nothing.
#include "engine/window/window.h"

#include <chrono>
#include <functional>
#include <thread>

#include <SDL.h>

#include "drive/x_server.h"
#include "engine/base/time.h"
#include "engine/loop/application.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

constexpr float kAwaySeconds = 1;
constexpr float kSettleSeconds = 0.3f;

void Xdotool(const char* action) {
    EXPECT_EQ(std::system(fmt::format("xdotool search --name Away {}", action).c_str()), 0) << action;
}

/// As SDL reports what a window manager does; the test's X server has none.
void Tell(SDL_WindowEventID change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&event);
}

using AwayWindow = EngineTest;

// The loop draws only after a frame has run, so frames that do not run are frames that are not drawn.
TEST_F(AwayWindow, NeitherRunsNorDrawsWhileHiddenOrMinimised) {
    const XServer server;
    Window window("Away");
    KeepTheGlDriverLoaded();
    const struct {
        const char* way;
        std::function<void()> leave, comeBack;
    } ways[] = {
        {"unmapped", [] { Xdotool("windowunmap"); }, [] { Xdotool("windowmap"); }},
        {"hidden", [] { Tell(SDL_WINDOWEVENT_HIDDEN); }, [] { Tell(SDL_WINDOWEVENT_SHOWN); }},
        {"minimised", [] { Tell(SDL_WINDOWEVENT_MINIMIZED); }, [] { Tell(SDL_WINDOWEVENT_RESTORED); }},
    };

    std::jthread returner;
    owner.StartRoutine([&]() -> Routine {
        for (const auto& [way, leave, comeBack] : ways) {
            co_await WaitRealSeconds(kSettleSeconds);
            const std::int64_t before = Time::Frame();
            leave();
            returner = std::jthread([&comeBack] {
                std::this_thread::sleep_for(std::chrono::duration<float>(kAwaySeconds));
                comeBack();
            });
            co_await WaitRealSeconds(kAwaySeconds + kSettleSeconds);
            // Running on, it would have shown some 80 frames.
            EXPECT_LT(Time::Frame() - before, 60 * kAwaySeconds / 2) << way;
        }
        Application::Quit();
    });
    owner.After(WaitRealSeconds(30), Application::Quit);
    window.Run();
}

}  // namespace
}  // namespace lanehop
