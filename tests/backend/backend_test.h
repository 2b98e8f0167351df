// A running back end with a folder, a clock and a log of the test's own.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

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

    /// The last line of the back end's log that holds the text; empty if none does.
    std::string Complaint(std::string_view text = {}) {
        const std::lock_guard lock(logMutex_);
        for (auto line = lines_.rbegin(); line != lines_.rend(); ++line)
            if (line->find(text) != line->npos) return *line;
        return {};
    }

    std::atomic<std::int64_t> now = kStartMilliseconds;
    std::atomic<int> complaints = 0;
    Options options{.stateFile = TempDir() / "state" / "backend.db",
                    .levelsFolder = TempDir() / "levels",
                    .abFile = TempDir() / "ab.json",
                    .clock = [this] { return now.load(); },
                    .log =
                        [this](const std::string& line) {
                            const std::lock_guard lock(logMutex_);
                            lines_.push_back(line);
                            ++complaints;
                        }};
    std::optional<Backend> server;
    Ports ports;

private:
    std::mutex logMutex_;
    std::vector<std::string> lines_;
};

}  // namespace lanehop::backend
