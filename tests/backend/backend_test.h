// A running back end with a folder, a clock and a log of the test's own.
#pragma once

#include <atomic>

#include "backend/backend.h"
#include "backend/wire_client.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace lanehop::backend {

class BackendTest : public EngineTest {
protected:
    BackendTest() { Restart(); }

    void Restart() { ports = server.emplace(options).GetPorts(); }

    static void Put(const std::filesystem::path& file, std::string_view text) { ASSERT_TRUE(Files::Write(file, text)); }

    std::atomic<std::int64_t> now = kStartMilliseconds;
    std::atomic<int> complaints = 0;
    Options options{.stateFile = TempDir() / "state" / "backend.db",
                    .levelsFolder = TempDir() / "levels",
                    .abFile = TempDir() / "ab.json",
                    .clock = [this] { return now.load(); },
                    .log = [this](const std::string&) { ++complaints; }};
    std::optional<Backend> server;
    Ports ports;
};

}  // namespace lanehop::backend
