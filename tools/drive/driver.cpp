/*
 * Plays a script against the game in this process, on a virtual clock and a simulated phone. Play
 * launches the game, then takes one line at a time and lets Execute find the command, which mostly
 * moves the game on through RunFrames. What must outlast the process, such as the script, the
 * count of lines done and the phone's settings, is kept in `run_`: Restart fills it and hands it
 * over, and Launch reads it back. A failure is thrown as an exception and ends the run in Play,
 * and an exception that the game logs is turned into one by CheckLog.
 */
#include "drive/driver.h"

#include <chrono>
#include <ctime>

#include "app/boot.h"
#include "app/editor_wiring.h"
#include "app/start/check_internet.h"
#include "app/start/start_behavior.h"
#include "core/level/level_messages.h"
#include "core/level/load_level_extensions.h"
#include "drive/gallery.h"
#include "drive/server_link.h"
#include "drive/subjects/subjects.h"
#include "editor/editor_start_scene.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/prefs.h"
#include "engine/io/record.h"
#include "engine/io/settings.h"
#include "engine/loop/application.h"
#include "engine/render/screen.h"
#include "platform/ad_market.h"
#include "player/config/game_context.h"
#include "player/progress/wrapper_level.h"
#include "player/records/stored_record.h"

/// Present only in a build with a sanitizer.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace lanehop::drive {
namespace {

constexpr std::int64_t kFirstLaunchMilliseconds = 1'767'614'400'000;  // Monday 2026-01-05 12:00 UTC
constexpr int kTapFrames = 4;
constexpr int kLongestSide = 8192;
/// Under random ad modes, a new mode comes about every two seconds of play; most ads fill.
constexpr float kAdModeChancePerFrame = 1.f / 120;
// Repeats act as weights: four of the ten entries are Fill, and each other mode stands here once.
constexpr AdMode kRandomAdModes[] = {AdMode::Fill,        AdMode::Fill,    AdMode::Fill,       AdMode::Fill,
                                     AdMode::NoFill,      AdMode::Silence, AdMode::LateReward, AdMode::DisplayFailure,
                                     AdMode::DoubleClose, AdMode::Expiry};

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The processor time that the calling thread has taken so far.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Hands the level to the game as a level download, with a version one above the one the game
// holds.
void InstallLevel(int level, const std::filesystem::path& file) {
    SCUpdateAllLevels download;
    download.last_version = GameContext::versionOfLevel + 1;
    download.levels_data = {{level, StoredLevelText(level, file)}};
    download.OnData();
}

/// As the play button would, but with neither logo nor loading screen.
void OpenLevelDirectly() {
    StartBehavior::CreateFeatures();
    CheckInternet::Instance();
    const auto text = LoadLevelExtensions::GetTextLevel();
    if (!text) Fail("there is no such level");
    // The text has to be in place before the scene loads, because the board is built from it as
    // the scene opens.
    LoadLevelExtensions::LevelText() = *text;
    LoadLevelExtensions::CacheLevelText();
    Scenes::Load(SceneNames::kGame);
}

/// The virtual clock is kept with the saves, so it never runs backwards for them.
std::filesystem::path ClockFile(const Run& run) { return std::filesystem::path(run.dataDir) / "driver-clock"; }

void LoadClock(const Run& run) {
    // A missing or unreadable file gives the fixed first launch time, so a run on a new folder
    // does not depend on the machine's clock.
    const auto saved = TryFromJson<std::int64_t>(Files::Read(ClockFile(run)).value_or(""));
    WallClock::UseVirtual(saved.value_or(kFirstLaunchMilliseconds));
}

void SaveClock(const Run& run) {
    if (!Files::Write(ClockFile(run), ToJson(WallClock::NowMilliseconds()))) Fail("cannot write to {}", run.dataDir);
}

/// For a save that the game has not loaded yet.
void SetSavedLevel(int level) {
    // Reads the whole save and changes one field, so the rest of the player's progress is kept;
    // with no save it starts from the defaults.
    PlayerData saved = LoadRecord<PlayerData>(WrapperLevel::Key).value_or(PlayerData{});
    saved.currentLevel = level;
    StoreRecord(WrapperLevel::Key, saved);
}

/// The script's line under way, for a sanitizer's report, which ends the process without unwinding.
const std::string* placeUnderWay = nullptr;

// The callback takes no arguments, so it finds the place through the static pointer, which is null
// outside Play.
void ReportPlaceOnDeath() {
    if (placeUnderWay) fmt::print(stderr, "lanehop-drive died at {}\n", *placeUnderWay);
}

/// A usage is a name and its parameters, the optional ones in brackets. A last one that ends in "..." takes the rest.
bool Fits(const Words& usage, const Words& words) {
    // The command's own name counts on both sides: a usage "name A [B]" has two required words and
    // takes two or three.
    const auto required = std::ranges::count_if(usage, [](const std::string& word) { return !word.starts_with('['); });
    return std::ssize(words) >= required && (words.size() <= usage.size() || usage.back().ends_with("..."));
}

}  // namespace

std::string StoredLevelText(int level, const std::filesystem::path& file) {
    auto text = Files::Read(file);
    // An absolute path replaces everything to the left of the slash, so the second try reads the
    // same file again and then fails.
    if (!text) text = Files::Read(std::filesystem::canonical(Paths::Assets()) / "../tests/journeys" / file);
    if (!text) Fail("cannot read {}", file.string());
    return LoadLevelExtensions::Compress(std::to_string(level), *text).value();
}

// The order of the members matters. `options` is declared before `random` and `trail_`, which read
// the member because the parameter has been moved from, and `random` comes before `run_`, so
// `run.restarts` is read before `run` is moved. Adding the restarts to the seed gives each process
// its own draws, which the same seed repeats.
Driver::Driver(Options options, Run run)
    : options(std::move(options)),
      random(this->options.seed + run.restarts),
      run_(std::move(run)),
      trail_(this->options.trail) {
    Log::SetEnabled(false);
    Log::SetListener([this](Log::Level level, std::string_view line) {
        // Lines may be logged from other threads, so the lock guards `firstException_`, which
        // CheckLog reads under the same lock.
        const std::scoped_lock lock(logMutex_);
        // The first exception is kept, since later ones may be mere consequences of it.
        if (level == Log::Level::Exception && firstException_.empty()) firstException_ = line;
        // The store is null until Launch sets it; lines logged before that go to the trail alone.
        if (WatchedStore* store = store_) store->Heard(line);
        trail_.Heard(line);
    });
}

Driver::~Driver() {
    ServerLink::Instance().Close();
    // The listener captures `this`, so it has to go before the members it writes to are destroyed.
    Log::SetListener({});
}

bool Driver::Play() {
    std::string place = "launch";
    // Points to a local variable, so both ways out of this method clear it again.
    placeUnderWay = &place;
    // A weak symbol that nothing defines has a null address, so without a sanitizer this is
    // skipped.
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(ReportPlaceOnDeath);
    try {
        // Another program may read each answer before it writes the next line.
        if (options.script == "-") std::setvbuf(stdout, nullptr, _IOLBF, 0);
        Launch();
        lines_ = SplitLines(run_.script);
        // `linesDone` comes with the run, so after a restart the loop goes on where the last
        // process stopped.
        while (run_.linesDone < std::ssize(lines_) || ReadScriptLine()) {
            // The line is copied because a command may append to `lines_` and move its strings. It
            // is counted as done before it runs, so a command that restarts the game is not run
            // again by the next process.
            const std::string line = lines_[run_.linesDone++];
            place = fmt::format("line {}: {}", run_.linesDone, line);
            Execute(SplitWords(line));
            // Also catches what was logged by a command that ran no frame.
            CheckLog();
            store_.load()->CheckGrants();
        }
        place = "quit";
        Quit();
        placeUnderWay = nullptr;
        return true;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n  {}\n", place, failure.what());
        // Reading the state of a game that has just failed may fail as well; the guard keeps that
        // from cutting the report and the shutdown short.
        Guarded("reporting the state", [] { fmt::print(stderr, "{}\n", State().Dump()); });
        ShutDownGame();
        placeUnderWay = nullptr;
        return false;
    }
}

void Driver::Launch() {
    // The clock, screen, phone, folders and store are all set up before Boot, so that the game
    // finds them from its first step.
    LoadClock(run_);
    Resize(run_.size);
    phone.network.reachable = run_.online;
    phone.storeScript = {static_cast<StoreScript::Answer>(run_.storeAnswer), run_.storeDelaySeconds};
    phone.device.region = run_.region.empty() ? std::nullopt : std::optional(run_.region);
    phone.consentScript.failure = static_cast<ConsentScript::Failure>(run_.consentFailure);
    phone.attributionScript.conversion = run_.conversion;
    phone.attributionScript.fails = run_.conversionFails;
    if (!run_.adMarket.empty()) AdMarket::Current().ReadSettings(run_.adMarket);
    adModesAtRandom = run_.adModesAtRandom;
    Paths::SetData(run_.dataDir);
    if (OpensEditor()) UseEditorFolders({.data = run_.editorDir, .levels = run_.levelsDir});
    if (!run_.appVersion.empty()) Settings().version = run_.appVersion;
    WatchedStore& store = IStore::Use<WatchedStore>(random);
    store.randomAnswers = run_.storeAnswersAtRandom;
    store_ = &store;
    ServerLink::Instance().Open(options, run_.serverAheadMs);
    Scenes::Register(kGalleryScene, BuildGallery);
    // After a restart the game launches as usual, on the save as the script has left it.
    const int level = run_.restarts == 0 ? std::max(options.level, options.progress) : 0;
    // Only --level opens the board directly; --progress alone sets the saved level and launches as
    // usual. With level 5 and progress 8 the save gets the larger, 8, and the board opens
    // directly.
    const bool direct = level > 0 && options.level > 0;
    const std::string firstScene = OpensEditor() ? EditorStartScene::kScene : options.scene;
    // With an empty first scene the choice is left to OpenLevelDirectly, which loads the game
    // scene itself.
    Boot({.seed = options.seed + run_.restarts, .firstScene = direct ? "" : firstScene});
    // Comes after Boot but before the first frame, while the save has not been loaded.
    if (level > 0) SetSavedLevel(level);
    if (level > 0 && !options.levelFile.empty()) InstallLevel(level, options.levelFile);
    // One frame opens the first scene, and the next starts it. The level's board is built as the scene opens.
    if (direct) {
        const Clock::time_point start = Clock::now();
        OpenLevelDirectly();
        RunFrames(1);
        levelBuildMs = Milliseconds(Clock::now() - start).count();
    } else {
        RunFrames(1);
    }
    RunFrames(1);
}

bool Driver::ReadScriptLine() {
    if (options.script != "-") return false;
    const auto line = ReadInputLine();
    if (!line) return false;
    // The line goes into the run's script as well, because the next process splits that script
    // anew and `linesDone` counts its lines.
    run_.script += *line + '\n';
    lines_.push_back(*line);
    return true;
}

// A blank line does nothing. Otherwise the first command whose usage starts with the same word is
// taken, and it gets the words after its name.
void Driver::Execute(const Words& words) {
    if (words.empty()) return;
    for (const Subject& subject : AllSubjects()) {
        for (const Command& command : subject.commands) {
            const Words usage = SplitWords(command.usage);
            if (usage.front() != words.front()) continue;
            if (!Fits(usage, words)) Fail("usage: {}", command.usage);
            return command.run(*this, Words(words.begin() + 1, words.end()));
        }
    }
    Fail("there is no command \"{}\"; --help lists them", words.front());
}

void Driver::Quit() {
    ShutDownGame();
    SaveClock(run_);
    // Checked last, so that an exception logged during the shutdown fails the run too.
    CheckLog();
}

void Driver::Restart(Ending ending, std::int64_t clockSetSeconds) {
    // A killed app gets no shutdown: its saves stay as they are on disk, and only the driver's
    // clock is written.
    ending == Ending::Killed ? SaveClock(run_) : Quit();
    if (clockSetSeconds != 0) {
        WallClock::Skip(static_cast<double>(clockSetSeconds));
        SaveClock(run_);
        // The server's lead is measured against the phone's clock, so it moves the other way. With
        // the phone set back by 3600 seconds, the lead grows by 3,600,000 ms and the server's time
        // stays put.
        run_.serverAheadMs -= clockSetSeconds * 1000;
    }
    // Removed after Quit, since a shutdown that saves would bring the files back.
    if (ending == Ending::SavesLost) {
        std::filesystem::remove(Prefs::File());
        std::filesystem::remove(Prefs::BackupFile());
    }
    ServerLink::Instance().Close();
    // The phone lives in this process, so its present settings are copied into the run. A setting
    // added here needs its counterpart in Launch, or it is lost on a restart.
    run_.online = phone.network.reachable;
    run_.storeAnswer = static_cast<int>(phone.storeScript.answer);
    run_.storeDelaySeconds = phone.storeScript.delaySeconds;
    run_.region = phone.device.region.value_or("");
    run_.consentFailure = static_cast<int>(phone.consentScript.failure);
    run_.conversion = phone.attributionScript.conversion;
    run_.conversionFails = phone.attributionScript.fails;
    run_.storeAnswersAtRandom = store_.load()->randomAnswers;
    run_.adMarket = AdMarket::Current().SettingsText();
    run_.adModesAtRandom = adModesAtRandom;
    // Changes the seeds of the next process and stops its Launch from applying --level and
    // --progress again.
    ++run_.restarts;
    HandOver(run_);
}

void Driver::SwitchTo(bool editor) {
    if (editor && run_.editorDir.empty()) Fail("a script opens the editor only with --editor among its options");
    run_.opens = editor ? "editor" : "game";
    Restart(Ending::Quit);
}

void Driver::KillWithin(double seconds) {
    if (killFrame_) Fail("a kill is set already");
    const auto isMarker = [](const std::string& line) {
        const Words words = SplitWords(line);
        return !words.empty() && words.front() == "kill-by-now";
    };
    // Searches afresh on each call, because reading another line may move the vector and
    // invalidate its iterators.
    const auto nextMarker = [&] { return std::find_if(lines_.begin() + run_.linesDone, lines_.end(), isMarker); };
    // A script that comes line by line is read on up to the marker.
    while (nextMarker() == lines_.end() && ReadScriptLine()) continue;
    const auto marker = nextMarker();
    if (marker == lines_.end()) Fail("no line \"kill-by-now\" follows");
    linesAfterKill_ = static_cast<int>(marker - lines_.begin()) + 1;
    // The frame counts from the present one: with 2 seconds the range is built from 120 frames. An
    // offset of 0 kills before the next frame runs.
    killFrame_ = Time::Frame() + random.Range(0, RoundToInt(seconds / kFrameSeconds) + 1);
}

void Driver::KillByNow() {
    if (!killFrame_) Fail("no kill was set");
    run_.linesDone = linesAfterKill_;
    Restart(Ending::Killed);
}

void Driver::CheckLog() {
    const std::scoped_lock lock(logMutex_);
    if (!firstException_.empty()) Fail("the game logged an exception: {}", firstException_);
}

void Driver::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Tested before the frame, so the frame chosen for the kill does not run.
        if (killFrame_ && Time::Frame() >= *killFrame_) KillByNow();
        DrawAdMode();
        const Clock::time_point start = Clock::now();
        const double threadStart = ThreadMilliseconds();
        Application::RunFrame(kFrameSeconds);
        ServerLink::Instance().AfterFrame(kFrameSeconds);
        // The ad networks' threads finish what the frame gave them, so that their answers come at the same frame of
        // the virtual clock however slow the machine (or a sanitizer) makes them.
        AdMarket::Current().WaitForWorkers();
        if (timing) {
            // Includes the wait for the ad workers above.
            timing->logicMs.push_back(Milliseconds(Clock::now() - start).count());
            const FrameStats drawn = Renderer::DrawToCompletion();
            timing->frameMs.push_back(Milliseconds(Clock::now() - start).count());
            timing->mainThreadMs.push_back(ThreadMilliseconds() - threadStart);
            // The two maxima are kept apart, so they may come from different frames.
            timing->peak = {std::max(timing->peak.drawCalls, drawn.drawCalls),
                            std::max(timing->peak.triangles, drawn.triangles)};
        } else if (drawEvery > 0 && Time::Frame() % drawEvery == 0) {
            Renderer::DrawToCompletion();
        }
        store_.load()->AfterFrame();
        trail_.Note(Time::Frame());
        KeepClockAhead();
        // Checked after each frame, so a long run stops at the frame in which the exception was
        // logged.
        CheckLog();
    }
}

void Driver::DrawAdMode() {
    // Nothing is drawn from `random` while the feature is off, so the driver's other choices for a
    // seed are not shifted.
    if (adModesAtRandom.empty() || !random.Chance(kAdModeChancePerFrame)) return;
    AdMarket::Current().SetMode(adModesAtRandom, random.Pick(kRandomAdModes));
}

void Driver::KeepClockAhead() {
    // A process killed from outside cannot save its clock at the end, so the clock on disk is kept up to a second
    // ahead of every save: after a kill the next launch resumes it a little later, never earlier.
    if (WallClock::NowMilliseconds() < clockSavedUntil_) return;
    // Rounds up to the next whole second: at 5,300 ms it stores 6,000 and writes again once the
    // clock gets there. From 6,000 exactly it goes on to 7,000, so the stored time is ahead of the
    // clock when it is written.
    clockSavedUntil_ = (WallClock::NowMilliseconds() / 1000 + 1) * 1000;
    std::ignore =
        Files::Write(ClockFile(run_), ToJson(clockSavedUntil_));  // a folder that cannot be written fails at the end
}

// Rounds to whole frames: 0.3 seconds are 18 frames, and less than half a frame runs none.
void Driver::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / kFrameSeconds)); }

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and once more after the last, so with 0
    // seconds it is still tested once.
    for (int frames = RoundToInt(seconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrames(1);
    }
    return true;
}

void Driver::Tap(Vec2 pixel) {
    Input::PostTap(pixel);
    RunFrames(kTapFrames);
}

void Driver::Suspend(double seconds) {
    Application::SetFocused(false);
    Application::SetPaused(true);
    // No frame runs while the app is away: the wall clock alone moves on, and the frame after the
    // return lets the game react to the gap.
    WallClock::Skip(seconds);
    Application::SetPaused(false);
    Application::SetFocused(true);
    RunFrames(1);
}

void Driver::Resize(const std::string& size) {
    const auto cross = size.find('x');
    if (cross == size.npos) Fail("\"{}\" is not a size such as 540x1170", size);
    const int width = ToCount(size.substr(0, cross)), height = ToCount(size.substr(cross + 1));
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) Fail("no screen is {}", size);
    Screen::SetSize(width, height);
    // Stored once the size has passed the checks, so that a restart opens the same screen.
    run_.size = size;
}

Json Driver::State() {
    Json state = Json::Object();
    for (const Subject& subject : AllSubjects())
        for (const StateMember& member : subject.state) state[member.key] = member.read();
    return state;
}

Json Driver::State(std::string_view key) {
    // "editor.state" is the member "state" of the member "editor".
    const std::string_view top = key.substr(0, key.find('.'));
    for (const Subject& subject : AllSubjects()) {
        for (const StateMember& member : subject.state) {
            if (member.key != top) continue;
            Json value = member.read();
            for (std::string_view rest = key.substr(top.size()); !rest.empty();) {
                rest.remove_prefix(1);
                const std::string_view name = rest.substr(0, rest.find('.'));
                const Json* inner = value.IsObject() ? value.Find(std::string(name)) : nullptr;
                if (!inner) Fail("the state has no member \"{}\"", key);
                // `inner` points into `value`, so it is copied before the assignment replaces what
                // it points to.
                value = Json(*inner);
                rest.remove_prefix(name.size());
            }
            return value;
        }
    }
    Fail("the state has no member \"{}\"", key);
}

}  // namespace lanehop::drive
