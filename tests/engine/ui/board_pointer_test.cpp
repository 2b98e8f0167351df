#include "engine/input/picking.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "support/ui_test.h"

namespace lanehop {
namespace {

/// Writes what it hears: "p" press, "d" drag, "r" release, "+" enter, "-" exit.
struct Follower : Component, IPressReceiver, IPointerReceiver {
    void OnPress() override { heard += 'p'; }
    void OnDrag() override { heard += 'd'; }
    void OnRelease() override { heard += 'r'; }
    void OnPointerEnter() override { heard += '+'; }
    void OnPointerExit() override { heard += '-'; }
    std::string heard;
};

class BoardPointer : public UiTest {
protected:
    BoardPointer() { Root().AddChild().Add<Camera>(); }

    Node& Box(Vec3 position) {
        Node& node = Root().AddChild();
        node.SetPosition(position);
        node.Add<BoxCollider>();
        return node;
    }
    static Vec2 On(const Node& node) { return ui::BoardToCanvas(node.Position()); }
    static void Hover(Vec2 point) { Touch(Phase::Move, point, Input::kMouse); }
};

// A press that began on a collider is dragged every frame and released where the pointer then is.
TEST_F(BoardPointer, APressIsDraggedAndReleasedByItsOwnCollider) {
    Node &a = Box({-2, 3, 1}), &b = Box({2, 3, 1});
    Follower &first = a.Add<Follower>(), &second = a.Add<Follower>(), &other = b.Add<Follower>();

    Touch(Phase::Down, On(a));
    RunFrames(2);
    Touch(Phase::Move, On(b));
    Touch(Phase::Up, On(b));
    RunFrames(2);
    // Held for the frame of the press, two idle ones and the move: four drags. The finger left a for b while held.
    EXPECT_EQ(first.heard, "p+ddd-dr");
    EXPECT_EQ(second.heard, first.heard);
    EXPECT_EQ(other.heard, "+-");

    // A press on nothing drags nothing.
    Touch(Phase::Down, {0, -700});
    Touch(Phase::Up, {0, -700});
    EXPECT_EQ(first.heard, "p+ddd-dr");
}

TEST_F(BoardPointer, TheMouseEntersAndLeavesWithoutAPress) {
    Node &a = Box({-2, 3, 1}), &b = Box({2, 3, 1});
    Follower &onA = a.Add<Follower>(), &onB = b.Add<Follower>();
    Hover(On(a));
    RunFrames(3);
    Hover(On(b));
    Hover({0, -700});
    EXPECT_EQ(onA.heard, "+-");
    EXPECT_EQ(onB.heard, "+-");

    // A node switched off under the pointer hears neither drag nor exit; switched on, it is entered again.
    Hover(On(a));
    Touch(Phase::Down, On(a), Input::kMouse);
    a.SetActive(false);
    RunFrames(2);
    a.SetActive(true);
    RunFrames(1);
    Touch(Phase::Up, On(a), Input::kMouse);
    EXPECT_EQ(onA.heard, "+-+pd+dr");
}

TEST_F(BoardPointer, NothingIsPickedEachFrameWhileNoReceiverLives) {
    const int before = IPointerReceiver::Count();
    {
        Node& a = Box({0, 3, 1});
        Follower& follower = a.Add<Follower>();
        EXPECT_EQ(IPointerReceiver::Count(), before + 1);
        Hover(On(a));
        EXPECT_EQ(follower.heard, "+");
        a.Destroy();
        RunFrames(1);
    }
    EXPECT_EQ(IPointerReceiver::Count(), before);
}

}  // namespace
}  // namespace lanehop
