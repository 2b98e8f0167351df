// Runs the game frame by frame on a simulated phone, and a script's commands against it.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "drive/options.h"
#include "drive/run.h"
#include "drive/trail.h"
#include "drive/watched_store.h"
#include "engine/base/random.h"
#include "engine/io/json.h"
#include "engine/render/renderer.h"
#include "platform/simulated_phone.h"

namespace lanehop::drive {

/// Fails the command under way, and with it the run.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// That file's level in the form in which it is stored as level N. A relative path is looked for among the journeys
/// too, so that they run from any folder.
std::string StoredLevelText(int level, const std::filesystem::path& file);

/// Frames that were drawn to completion as they ran, in milliseconds of real time.
struct FrameTimes {
    std::vector<double> logicMs;
    /// Logic and drawing.
    std::vector<double> frameMs;
    /// The processor time of the main thread alone in each frame, logic and drawing: what other programs on the
    /// machine move least, as it leaves out the rasteriser's threads.
    std::vector<double> mainThreadMs;
    /// Of any one frame.
    FrameStats peak;
};

class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    Driver(Options options, Run run);
    ~Driver();

    /// Launches the game, plays the rest of the script and quits. False, with a report on standard error, if it failed.
    bool Play();
    /// Runs one line of the script.
    void Execute(const Words& words);

    /// These fail as soon as the game has logged an exception.
    void RunFrames(int frames);
    void RunSeconds(double seconds);
    /// False if the condition still does not hold after that long.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// A finger's tap on a view pixel (y upwards), and the few frames in which it acts.
    void Tap(Vec2 pixel);
    /// Sends the app to the background for that long.
    void Suspend(double seconds);
    /// "WxH"
    void Resize(const std::string& size);

    enum class Ending { Quit, Killed, SavesLost };
    /// The script goes on at its next line, in a new process. While the app is away the owner may set the phone's
    /// clock by `clockSetSeconds` (back if negative); the server keeps its own time.
    [[noreturn]] void Restart(Ending ending, std::int64_t clockSetSeconds = 0);
    /// Kills the app at a random frame (from the seed) of the next `seconds` of play, or else at the next line
    /// "kill-by-now"; either way the script goes on after that line.
    void KillWithin(double seconds);
    /// The kill that KillWithin promised, if it has not come yet.
    [[noreturn]] void KillByNow();

    /// The editor, or else the game: as the options say until the script switches with SwitchTo.
    bool OpensEditor() const { return run_.opens.empty() ? options.editor : run_.opens == "editor"; }
    /// The script goes on at its next line in the editor, or in the game on the player's folder.
    [[noreturn]] void SwitchTo(bool editor);
    /// The run's folders and notes, which outlast the process.
    Run& CurrentRun() { return run_; }

    /// The version the game is installed as, from the next launch on.
    void InstallVersion(std::string version) { run_.appVersion = std::move(version); }

    static Json State();
    /// One member of it. Fails for an unknown key.
    static Json State(std::string_view key);

    const Options options;
    SimulatedPhone phone;
    /// For the driver's own choices, which must not disturb the game's.
    Rng random;
    /// While set, every frame is drawn to completion as soon as it has run, and timed here.
    std::optional<FrameTimes> timing;
    /// Otherwise, while above 0, one frame in that many is drawn to completion.
    int drawEvery = 0;
    /// The ad unit, network or "*" whose mode the driver draws afresh at random moments of play; empty for none.
    std::string adModesAtRandom;
    /// From the level's text to its built board, for the level that --level opened; 0 for none.
    double levelBuildMs = 0;

private:
    void Launch();
    /// Adds the next line of a script that comes line by line on standard input to the run's script; false at its
    /// end, or for a script from a file.
    bool ReadScriptLine();
    void Quit();
    void CheckLog();
    void KeepClockAhead();
    /// Under adModesAtRandom, now and then a new mode for the market.
    void DrawAdMode();

    Run run_;
    /// The run's script, as far as it has come.
    std::vector<std::string> lines_;
    Trail trail_;
    /// Set at launch.
    std::atomic<WatchedStore*> store_ = nullptr;
    /// The frame of a kill that KillWithin set, and the line the script goes on at.
    std::optional<std::int64_t> killFrame_;
    int linesAfterKill_ = 0;
    /// The clock on disk is at least this far on.
    std::int64_t clockSavedUntil_ = 0;
    std::mutex logMutex_;
    std::string firstException_;
};

}  // namespace lanehop::drive
