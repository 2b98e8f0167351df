#include <chrono>

#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "drive/subjects/board.h"
#include "drive/subjects/soundness.h"
#include "drive/subjects/subjects.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"

namespace lanehop::drive {
namespace {

constexpr int kLongestGapFrames = 40;
constexpr int kLongestDoubleTapFrames = 6;
constexpr float kLongestPauseSeconds = 600;
/// And at the end: each such wait costs as many frames as some forty inputs.
constexpr int kInputsBetweenQuiets = 250;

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

constexpr struct Antic {
    int weight;
    void (*play)(Driver&);
} kAntics[] = {
    {8, [](Driver& driver) { Input::PostTap(AnyControl(driver.random)); }},
    {6, [](Driver& driver) { Input::PostTap(AnyPixel(driver.random)); }},
    {12, [](Driver& driver) { Input::PostTap(AnyVehicle(driver.random)); }},
    {3, DoubleTap},
    {2, [](Driver&) { Input::Post(Input::KeyEvent{Key::Back}); }},
    {1, [](Driver& driver) { driver.Suspend(driver.random.Range(0.f, kLongestPauseSeconds)); }},
};

void Monkey(Driver& driver, const Words& arguments) {
    std::vector<Antic> hat;
    for (const Antic& antic : kAntics) hat.insert(hat.end(), antic.weight, antic);
    for (int done = 1; done <= ToCount(arguments[0]); ++done) {
        driver.random.Pick(hat).play(driver);
        driver.RunFrames(driver.random.Range(1, kLongestGapFrames));
        CheckSoundness();
        if (done % kInputsBetweenQuiets == 0) CheckAnswersAfterQuiet(driver);
    }
    CheckAnswersAfterQuiet(driver);
    CheckSoundness();
}

Json Summarise(std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    const auto percentile = [&](std::size_t percent) {
        return std::round(milliseconds[milliseconds.size() * percent / 100] * 1000) / 1000;
    };
    return Json::Object({{"median", percentile(50)}, {"p99", percentile(99)}});
}

void Bench(Driver& driver, const Words& arguments) {
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const int frames = ToCount(arguments[0]);
    if (frames == 0) Fail("a benchmark needs a frame");

    Renderer::DrawToCompletion();  // the first drawing opens the surface and loads the art
    std::vector<double> logicMs, frameMs;
    FrameStats peak;
    for (int i = 0; i < frames; ++i) {
        PlayAStep();
        const Clock::time_point start = Clock::now();
        driver.RunFrames(1);
        logicMs.push_back(Milliseconds(Clock::now() - start).count());
        const FrameStats drawn = Renderer::DrawToCompletion();
        frameMs.push_back(Milliseconds(Clock::now() - start).count());
        peak = {std::max(peak.drawCalls, drawn.drawCalls), std::max(peak.triangles, drawn.triangles)};
    }
    const Json report = Json::Object({{"logicMs", Summarise(logicMs)},
                                      {"frameMs", Summarise(frameMs)},
                                      {"drawCalls", peak.drawCalls},
                                      {"triangles", peak.triangles}});
    fmt::print("{}\n", report.Dump());
}

}  // namespace

Subject StressSubject() {
    return {.commands = {
                {"monkey N", "makes N random inputs at random intervals; fails when a rule of play breaks", Monkey},
                {"bench FRAMES", "draws every frame and prints how long they took", Bench},
            }};
}

}  // namespace lanehop::drive
