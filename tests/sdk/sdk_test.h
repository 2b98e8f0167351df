// The fixture for tests that start the SDK, restart it, or wait for its threads.
#pragma once

#include <thread>

#include "engine/loop/application.h"
#include "platform/simulated_phone.h"
#include "sdk/host/vespar_main.h"
#include "sdk/http_test_server.h"
#include "sdk/threads/workers.h"
#include "sdk/vespar.h"
#include "support/engine_test.h"

namespace lanehop {

class SdkTest : public EngineTest {
protected:
    SdkTest() { Vespar::Reset(); }
    ~SdkTest() override { Quit(); }

    /// Starts the SDK and runs until it is up, and what is due then has happened.
    static void Launch() {
        Vespar::Start();
        ASSERT_TRUE(Await(VesparMain::InitComplete));
        Settle();
    }
    /// Afterwards, only what is on disk remains.
    static void Quit() {
        Application::ShutDown();
        Vespar::Reset();
        Application::SetFocused(true);
        Application::SetPaused(false);
    }

    /// Runs a third of a second, in which whatever is due starts and ends.
    static void Settle() {
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames(1);
            while (!Workers::Idle()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    /// Runs frames at a pace that other threads can follow, until the condition holds.
    static bool Await(const std::function<bool()>& condition) {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return condition();
            },
            600);
    }

    SimulatedPhone phone;
    HttpTestServer server;
};

}  // namespace lanehop
