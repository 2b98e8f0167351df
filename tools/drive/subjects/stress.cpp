#include <cstdio>
#include <set>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "drive/subjects/board.h"
#include "drive/subjects/soundness.h"
#include "drive/subjects/subjects.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "platform/ad_market.h"
#include "player/config/game_context.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop::drive {
namespace {

constexpr int kLongestGapFrames = 40;
constexpr int kLongestDoubleTapFrames = 6;
constexpr float kLongestPauseSeconds = 600;
/// And at the end: each such wait costs as many frames as some forty inputs.
constexpr int kInputsBetweenQuiets = 250;
constexpr int kFramesBetweenLooks = 12;
constexpr double kLongestGoingOn = 120;
/// Once a second, so that what lives in GL is made and dropped as in play.
constexpr int kMarathonFramesPerDrawing = 60;

Vec2 AnyPixel(Rng& random) { return Screen::Size() * Vec2{random.Value(), random.Value()}; }

Vec2 AnyControl(Rng& random) {
    const std::vector<ui::TapTarget> targets = ui::TapTargets();
    return targets.empty() ? AnyPixel(random) : random.Pick(targets).pixel;
}

Vec2 AnyVehicle(Rng& random) {
    const Manager_Level* level = GameManager::Get<Manager_Level>();
    if (!level || level->DictionaryBus.empty()) return AnyControl(random);
    return PixelOf(*random.Pick(level->DictionaryBus).second);
}

void DoubleTap(Driver& driver) {
    const Vec2 pixel = AnyControl(driver.random);
    Input::PostTap(pixel);
    driver.RunFrames(driver.random.Range(0, kLongestDoubleTapFrames));
    Input::PostTap(pixel);
}

/// Sits through the full-screen ad that is up, to its reward or until it may close, and closes it; taps a control if
/// none is up.
void WatchAd(Driver& driver) {
    if (!AdMarket::Current().Showing()) return Input::PostTap(AnyControl(driver.random));
    driver.Execute({"ad-watch"});
}

constexpr struct Antic {
    int weight;
    void (*play)(Driver&);
} kAntics[] = {
    {8, [](Driver& driver) { Input::PostTap(AnyControl(driver.random)); }},
    {6, [](Driver& driver) { Input::PostTap(AnyPixel(driver.random)); }},
    {12, [](Driver& driver) { Input::PostTap(AnyVehicle(driver.random)); }},
    {3, DoubleTap},
    {2, [](Driver&) { Input::Post(Input::KeyEvent{Key::Back}); }},
    {2, WatchAd},
    {1, [](Driver& driver) { driver.Suspend(driver.random.Range(0.f, kLongestPauseSeconds)); }},
};

/// The scenes, popups and kinds of full-screen ad that the monkey has been in, this process.
std::set<std::string>& Seen() {
    static std::set<std::string> seen;
    return seen;
}

void NoteWhatIsSeen() {
    if (const Json scene = Driver::State("scene"); scene.IsString()) Seen().insert(scene.AsString());
    const Json popups = Driver::State("popups");
    for (const Json& popup : popups.Items())
        if (popup.IsString()) Seen().insert(popup.AsString());
    if (const TestAdShow* ad = AdMarket::Current().Showing()) Seen().insert(fmt::format("{} ad", KindName(ad->kind)));
}

Json MonkeySaw() {
    Json seen = Json::Array();
    for (const std::string& each : Seen()) seen.Add(each);
    return seen;
}

void Monkey(Driver& driver, const Words& arguments) {
    std::vector<Antic> hat;
    for (const Antic& antic : kAntics) hat.insert(hat.end(), antic.weight, antic);
    for (int done = 1; done <= ToCount(arguments[0]); ++done) {
        driver.random.Pick(hat).play(driver);
        driver.RunFrames(driver.random.Range(1, kLongestGapFrames));
        CheckSoundness();
        NoteWhatIsSeen();
        if (done % kInputsBetweenQuiets == 0) CheckAnswersAfterQuiet(driver);
    }
    CheckAnswersAfterQuiet(driver);
    CheckSoundness();
}

Json Summarise(std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    const auto percentile = [&](std::size_t percent) {
        return rounded(milliseconds[milliseconds.size() * percent / 100]);
    };
    return Json::Object({{"median", percentile(50)}, {"p99", percentile(99)}, {"max", rounded(milliseconds.back())}});
}

/// The processor time that all of the process's threads have taken so far, the rasteriser's included.
double ProcessorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

/// Runs the frames that `play` asks for with each drawn to completion, and prints their times.
void PrintTimes(Driver& driver, const std::function<void()>& play) {
    Renderer::DrawToCompletion();  // the first drawing opens the surface and loads the art
    driver.timing.emplace();
    const double processorBefore = ProcessorMilliseconds();
    play();
    const double processor = ProcessorMilliseconds() - processorBefore;
    const FrameTimes times = *std::exchange(driver.timing, std::nullopt);
    if (times.logicMs.empty()) Fail("no frame ran");
    const Json report = Json::Object(
        {{"frames", std::ssize(times.logicMs)},
         {"logicMs", Summarise(times.logicMs)},
         {"frameMs", Summarise(times.frameMs)},
         {"mainThreadMs", Summarise(times.mainThreadMs)},
         // Hardly moved by other programs on the machine, unlike the times above.
         {"processorMsPerFrame", std::round(processor / static_cast<double>(times.logicMs.size()) * 1000) / 1000},
         {"drawCalls", times.peak.drawCalls},
         {"triangles", times.peak.triangles}});
    fmt::print("{}\n", report.Dump());
}

void Bench(Driver& driver, const Words& arguments) {
    const int frames = ToCount(arguments[0]);
    PrintTimes(driver, [&] {
        for (int i = 0; i < frames; ++i) {
            PlayAStep();
            driver.RunFrames(1);
        }
    });
}

/// Commands parted by a word ";", one after another.
void ExecuteAll(Driver& driver, const Words& arguments) {
    for (auto first = arguments.begin(); first != arguments.end();) {
        const auto last = std::find(first, arguments.end(), ";");
        driver.Execute(Words(first, last));
        first = last == arguments.end() ? last : last + 1;
    }
}

void Time(Driver& driver, const Words& arguments) {
    PrintTimes(driver, [&] { ExecuteAll(driver, arguments); });
}

/// Under callgrind, the counts of the commands' frames alone: zeroed before them and written out after them.
void Count(Driver& driver, const Words& arguments) {
    const std::int64_t first = Time::Frame();
#if __has_include(<valgrind/callgrind.h>)
    CALLGRIND_ZERO_STATS;
#endif
    ExecuteAll(driver, arguments);
#if __has_include(<valgrind/callgrind.h>)
    CALLGRIND_DUMP_STATS_AT("count");
#endif
    fmt::print("{}\n", Json::Object({{"frames", Time::Frame() - first}}).Dump());
}

double Megabytes(double bytes) { return std::round(bytes / (1 << 20) * 10) / 10; }

/// The memory that the process holds now, the most it has held, and what of it is allocated on the heap.
Json Memory() {
    long pages = 0, resident = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Json::Object({{"rssMb", Megabytes(static_cast<double>(resident) * sysconf(_SC_PAGESIZE))},
                         {"peakRssMb", Megabytes(static_cast<double>(usage.ru_maxrss) * 1024)},
                         {"heapMb", Megabytes(static_cast<double>(mallinfo2().uordblks))}});
}

void Footprint(Driver& driver, const Words&) {
    Json report = Memory();
    report["levelBuildMs"] = std::round(driver.levelBuildMs * 1000) / 1000;
    fmt::print("{}\n", report.Dump());
}

/// After a win, on to the next level as a player would go, through home if need be.
void GoOn(Driver& driver, int won) {
    bool loading = false;  // every new level opens behind the loading screen
    const auto goingOn = [&] {
        loading = loading || Scenes::IsLoaded(SceneNames::kLoading);
        if (loading && BoardTakesTaps()) return true;
        if (Time::Frame() % kFramesBetweenLooks != 0 || LoadSceneManager::IsLoading()) return false;
        for (const char* name : {"Next", "Play", "Continue", "Claim", "OK", "Close", "Great"}) {
            if (const auto button = ui::FindTapTarget(name)) {
                Input::PostTap(button->pixel);
                break;
            }
        }
        return false;
    };
    if (!driver.RunUntil(goingOn, kLongestGoingOn)) Fail("level {} was won, and the next did not open", won);
}

void Marathon(Driver& driver, const Words& arguments) {
    driver.drawEvery = kMarathonFramesPerDrawing;
    for (int left = ToCount(arguments[0]); left > 0; --left) {
        const int level = GameContext::LevelCurrent();
        driver.Execute({"solve"});
        Json report = Memory();
        report["won"] = level;
        fmt::print("{}\n", report.Dump());
        std::fflush(stdout);
        if (left > 1) GoOn(driver, level);
    }
    driver.drawEvery = 0;
}

}  // namespace

Subject StressSubject() {
    return {.commands =
                {
                    {"monkey N", "makes N random inputs at random intervals; fails when a rule of play breaks", Monkey},
                    {"bench FRAMES", "lets the solver play, draws every frame and prints how long they took", Bench},
                    {"time COMMAND...",
                     "runs that command, or those parted by \";\", drawing every frame, and prints how long they took",
                     Time},
                    {"count COMMAND...",
                     "runs that command, or those parted by \";\", undrawn, and prints how many frames they took; "
                     "under callgrind, its counts of them alone are written out",
                     Count},
                    {"footprint", "prints the memory held, its peak, and how long --level took to build", Footprint},
                    {"marathon LEVELS", "wins that many levels one after another, printing the memory after each",
                     Marathon},
                },
            .state = {{"monkeySaw", MonkeySaw}}};
}

}  // namespace lanehop::drive
