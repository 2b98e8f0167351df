/*
 * Checks the scene tree from three sides: the order of a component's callbacks, the arithmetic of
 * moving a node to another parent, and the loading of scenes. Handles watch objects without
 * keeping them alive, which shows that destroying and loading take effect during a later frame and
 * not in the call itself.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

struct Scene : EngineTest {
    std::string trace;
};

class Diary : public Component {
public:
    explicit Diary(std::string& trace) : trace_(trace) {}

private:
    void OnCreated() override { trace_ += "created "; }
    void OnEnabled() override { trace_ += "enabled "; }
    void OnStarted() override { trace_ += "started "; }
    void OnUpdate() override { trace_ += "update "; }
    void OnLateUpdate() override { trace_ += "late "; }
    void OnDisabled() override { trace_ += "disabled "; }
    void OnDestroyed() override { trace_ += "destroyed "; }

    std::string& trace_;
};

TEST_F(Scene, AComponentLivesItsLifeInOrder) {
    Node& parent = Root().AddChild();
    const Handle diary = parent.AddChild().Add<Diary>(trace);
    RunFrames(1);
    parent.SetActive(false);
    RunFrames(1);
    parent.SetActive(true);
    parent.Destroy();
    EXPECT_TRUE(diary);
    RunFrames(2);
    EXPECT_FALSE(diary);
    // "started" comes once in a lifetime, whereas "enabled" and "disabled" follow the parent's
    // state. The destroyed node still gets an update and a late update before it goes.
    EXPECT_EQ(trace, "created enabled started update late disabled enabled update late disabled destroyed ");
}

TEST_F(Scene, ReparentingKeepsTheWorldPose) {
    Node& board = Root().AddChild();
    board.SetLocalEuler({90, 0, 0});
    Node& car = board.AddChild();
    car.SetLocalPosition({1, 2, 3});
    car.SetLocalEuler({0, 0, 90});
    Node& lot = board.AddChild();
    lot.SetLocalPosition({4, 0, 0});
    lot.SetLocalEuler({0, 0, 200});
    lot.SetLocalScale(2);

    car.SetParent(lot);
    // The board's quarter turn about X takes (1, 2, 3) to (1, -3, 2), and that must survive the
    // move.
    EXPECT_LT(glm::distance(car.Position(), Vec3(1, -3, 2)), 1e-5f);
    EXPECT_LT(glm::distance(car.Right(), kForward), 1e-5f);
    // 90 degrees under a parent turned by 200 leaves -110, which reads as 250.
    EXPECT_LT(glm::distance(car.LocalEuler(), Vec3(0, 0, 250)), 1e-3f);
    EXPECT_EQ(car.WorldScale(), Vec3(1));
    // The car now hangs below the lot and so below the board, which would make a loop.
    EXPECT_THROW(board.SetParent(car), std::logic_error);
}

TEST_F(Scene, LoadingClosesOtherScenesUnlessAdditiveAndSparesPersistentNodes) {
    for (const char* name : {"Home", "Loading"}) Scenes::Register(name, [] {});
    const Handle local = Root().AddChild();
    const Handle lasting = Root().AddChild();
    lasting->SetParent(Scenes::PersistentRoot());

    Scenes::Load("Home");
    Scenes::LoadAdditive("Loading");
    // Both loads are only requested so far; the old scene stays until the next frame.
    EXPECT_TRUE(local);
    RunFrames(1);
    EXPECT_THAT(Scenes::Loaded(), testing::ElementsAre("Home", "Loading"));
    EXPECT_FALSE(local);
    EXPECT_TRUE(lasting);
}

}  // namespace
}  // namespace lanehop
