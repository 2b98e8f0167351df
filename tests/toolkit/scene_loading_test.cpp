/*
 * Loads scenes with and without a loading scene in between and checks the order of trips, the
 * cover, the input lock and the scenes left at the end. Scene builders and a test curtain write
 * what happens into the fixture, and the cases compare those records while a load is under way and
 * after it. A case that wants the curtain must register the loading scene before its first
 * request; otherwise the load is direct.
 */
#include <gmock/gmock.h>

#include "toolkit/scene/additive_loading_manager.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/toolkit_test.h"

namespace lanehop {
namespace {

using namespace testing;

struct SceneLoading : ToolkitTest {
    struct Curtain : AdditiveLoadingManager {
        explicit Curtain(SceneLoading& test) : test(test) {}

        // The trip is noted before the failure, so broken trips are recorded too. This is a plain
        // function that returns the base's routine, so the exception leaves the call itself,
        // before there is a routine to resume.
        Routine EntryFade() override {
            test.trips.push_back(Origin() + ">" + Destination());
            if (test.broken) throw std::runtime_error("broken");
            return AdditiveLoadingManager::EntryFade();
        }
        void SetFade(float alpha) override { test.fade = alpha; }
        void SetProgress(float value) override { test.progress = value; }

        SceneLoading& test;
    };

    SceneLoading() {
        for (const std::string name : {"Home", "Game"})
            Scenes::Register(name, owner.Bind([this, name] { built.push_back(name); }));
    }
    void UseLoadingScene() {
        Scenes::Register(SceneNames::kLoading, owner.Bind([this](Node& root) { root.Add<Curtain>(*this); }));
    }
    static bool Finish() {
        return RunUntil([] { return !LoadSceneManager::IsLoading(); });
    }

    std::vector<std::string> built, trips;
    float fade = 0, progress = 0;
    bool broken = false;
};

TEST_F(SceneLoading, IsDirectWithoutALoadingSceneAndGivesInputBack) {
    EXPECT_THROW(LoadSceneManager::LoadScene("Nowhere"), std::invalid_argument);
    // Input is locked by hand first, to show that a finished load releases it.
    LoadSceneManager::EnableEventSystem(false);
    EXPECT_TRUE(InputLock::IsLocked());
    LoadSceneManager::LoadScene("Home");
    // The repeated destination is dropped, so Home is built once.
    LoadSceneManager::LoadScene("Home");
    ASSERT_TRUE(Finish());
    EXPECT_THAT(built, ElementsAre("Home"));
    EXPECT_FALSE(InputLock::IsLocked());
}

TEST_F(SceneLoading, SwapsScenesUnderCoverEvenWhilePaused) {
    UseLoadingScene();
    // With game time stopped, a fade that ran on scaled time would never finish.
    Time::SetScale(0);
    LoadSceneManager::LoadScene("Game");
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Game"); }));
    // Both scenes are loaded at this moment and the curtain is opaque, so the swap cannot be seen.
    // Input stays locked until the load has finished.
    EXPECT_THAT(Scenes::Loaded(), ElementsAre(SceneNames::kLoading, "Game"));
    EXPECT_EQ(fade, 1);
    RunFrames(1);
    EXPECT_TRUE(InputLock::IsLocked());

    ASSERT_TRUE(Finish());
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("Game"));
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(fade, 0);
    EXPECT_FALSE(InputLock::IsLocked());
}

TEST_F(SceneLoading, ARequestDuringALoadWaitsItsTurn) {
    UseLoadingScene();
    LoadSceneManager::LoadScene("Game");
    // Lets the first load get under way, so the next two requests meet it in progress. Game is
    // dropped as its own destination, and Home waits and then starts from Game.
    RunFrames(5);
    LoadSceneManager::LoadScene("Game");
    LoadSceneManager::LoadScene("Home");
    ASSERT_TRUE(Finish());
    EXPECT_THAT(trips, ElementsAre("Test>Game", "Game>Home"));
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("Home"));
}

TEST_F(SceneLoading, AFailingStepStillEndsAtTheDestination) {
    UseLoadingScene();
    broken = true;
    LoadSceneManager::LoadScene("Game");
    ASSERT_TRUE(Finish());
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("Game"));
    // The failure is reported once and costs only the fade, not the arrival.
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

}  // namespace
}  // namespace lanehop
