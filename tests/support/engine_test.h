// The fixture under every test that runs frames: a virtual clock, a fixed seed, an empty scene and a captured log.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/node.h"

namespace lanehop {

class EngineTest : public testing::Test {
public:
    // Fixtures that a test holds as members run the time too.
    static void RunFrames(int frames);
    static void RunSeconds(double seconds);
    /// Runs frames until the condition holds; false if it still does not after that many seconds.
    static bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

protected:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr std::int64_t kStartMilliseconds = 1'767'614'400'000;  // Monday 2026-01-05 12:00 UTC

    EngineTest();
    /// Fails the test if a guard caught an exception that TakeExceptions did not collect.
    ~EngineTest() override;

    /// The root of the open scene, "Test".
    static Node& Root();

    /// The exceptions that guards have caught and logged since the last call.
    std::vector<std::string> TakeExceptions();
    /// Whether some line of the log contains the text.
    bool Logged(std::string_view text);

    /// An empty folder of this test's own, which is also the data folder. The preference store starts empty, in memory.
    const std::filesystem::path& TempDir() const { return tempDir_; }

    /// An owner for the test's callbacks and routines.
    Object owner;

private:
    std::mutex logMutex_;
    std::vector<std::string> log_, exceptions_;
    std::filesystem::path tempDir_;
};

}  // namespace lanehop
