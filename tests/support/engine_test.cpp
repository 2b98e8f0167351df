/*
 * Sets up and takes down the engine around a test, and runs its frames on virtual time. Nothing
 * moves until a test asks for frames, each a sixtieth of a second. Log lines are gathered through
 * a listener under a lock, and exceptions among them fail the test at the end unless
 * TakeExceptions has fetched them.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/io/paths.h"
#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "engine/loop/application.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace lanehop {

EngineTest::EngineTest() {
    // mkdtemp writes the folder's real name over the X's, so it needs a buffer it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "lanehop-test-XXXXXX";
    tempDir_ = mkdtemp(pattern.data());
    Paths::SetData(tempDir_);
    // A screen that an earlier test has turned, or a quality it has lowered, is not this test's.
    Screen::Reset();
    Prefs::Close();
    ReloadSettings();

    Log::SetEnabled(false);
    Log::SetListener([this](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(logMutex_);
        log_.emplace_back(line);
        if (level == Log::Level::Exception) exceptions_.emplace_back(line);
    });
    WallClock::UseVirtual(kStartMilliseconds);
    Time::SetScale(1);
    SeedRandom(1);

    Scenes::Register("Test", [] {});
    Scenes::Load("Test");
    Scenes::ApplyChanges();
}

// Shutting down comes before the check, so exceptions logged on the way out count too. The
// listener refers to this object and must go before its members do.
EngineTest::~EngineTest() {
    owner.StopAllRoutines();
    Application::ShutDown();
    Prefs::Close();
    Log::SetListener({});
    EXPECT_THAT(exceptions_, testing::IsEmpty());
    std::filesystem::remove_all(tempDir_);
}

Node& EngineTest::Root() { return *Scenes::Root("Test"); }

void EngineTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Application::RunFrame(kFrameSeconds);
}

void EngineTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / kFrameSeconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Asks before each frame, so a condition that already holds runs none.
    for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0 && !condition(); --frames) RunFrames(1);
    return condition();
}

std::vector<std::string> EngineTest::TakeExceptions() {
    const std::scoped_lock lock(logMutex_);
    return std::exchange(exceptions_, {});
}

bool EngineTest::Logged(std::string_view text) {
    const std::scoped_lock lock(logMutex_);
    return std::ranges::any_of(log_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace lanehop
