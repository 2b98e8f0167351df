/*
 * Runs a small board for set stretches of time and checks what the emoji bubbles, the effect pool
 * and the combo compliments have left on screen. The fixture opens the level in its constructor,
 * and its static helpers reach the managers through GameManager, so a test can call them from its
 * first line. Combos are fed straight into the compliment manager's callback, without moving a
 * passenger. The waits are chosen to land on one side or the other of a delay, so changing one can
 * move a check past the event it looks for. Several tests also save pictures, and one reads
 * brightness back from them.
 */
#include "core/board_test.h"
#include "core/feedback/manager_compliment.h"
#include "core/feedback/manager_effect.h"
#include "core/feedback/manager_emoji.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/picture.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {
namespace {

class Feedback : public BoardTest {
protected:
    // The vehicles take ids 0, 1 and 2 in the order they are added. No vehicle is pink or yellow,
    // so the 20 passengers at the back keep a queue standing after red and blue have boarded.
    Feedback() {
        Open(TestLevel()
                 .Bus(kRed, -1, 0)
                 .Van(kBlue, 0, 0)
                 .Car(kGreen, 1, 0)
                 .Passengers({{kRed, 6}, {kBlue, 3}, {kPink, 8}, {kYellow, 12}}));
    }

    static Manager_Emoji& Emoji() { return *GameManager::Get<Manager_Emoji>(); }
    static Manager_Compliment& Combo() { return *GameManager::Get<Manager_Compliment>(); }
    static int Bubbles(const char* tag) { return static_cast<int>(Emoji().EmojiDictionary[tag].size()); }
    static int QueueBubbles() { return Bubbles(Manager_Emoji::PASSENGER_QUEUE_EMOJI_ID); }
    // Reports the same vehicle as full again and again, which raises the combo without any play on
    // the board.
    static void Fill(int vehicles) {
        while (vehicles-- > 0) Combo().CallbackGetCarFull(Vehicle(2));
    }
};

TEST_F(Feedback, WaitingAndSeatedPassengersShowBubblesAndASecondStartRunsASecondPairOfLoops) {
    Play({0, 1});
    // Red and blue passengers have just boarded, so the two picked to show an emoji are expected
    // to differ in colour.
    const auto seated = Emoji().PassengerInBusToShowEmoji(2).passengers;
    ASSERT_EQ(seated.size(), 2u);
    EXPECT_NE(seated[0]->Data.color, seated[1]->Data.color);

    // Stopping first leaves the next call's loop as the only one, and the 10.5 seconds count from
    // its start.
    Emoji().ForceStopAllEmoji();
    Emoji().ShowEmojiLooping();
    RunSeconds(10.5);
    EXPECT_EQ(QueueBubbles(), 1) << "one loop, its first bubble";
    Emoji().ForceStopAllEmoji();
    // Twice the wait that gave a running loop its first bubble, so a loop that outlived the stop
    // would have had time to show one.
    RunSeconds(21);
    EXPECT_EQ(QueueBubbles(), 0) << "the stop ends the loops";

    Emoji().ShowEmojiLooping();
    Emoji().ShowEmojiLooping();
    RunSeconds(10.5);
    EXPECT_EQ(QueueBubbles(), 2) << "two loops, a first bubble each";
    RunSeconds(10);
    EXPECT_EQ(Bubbles(Manager_Emoji::BUS_PASSENGER_EMOJI_ID), 2);
    while (!Emoji().GetEmoji(Vehicle(2))) Emoji().AddEmoji(Vehicle(2));
    // The count serves as the condition here, so a nonzero count is enough. The result is not
    // asserted because this only prepares the picture.
    RunUntil(QueueBubbles, 2);
    RunSeconds(0.3);
    SaveShot("bubbles");
}

TEST_F(Feedback, BubblesAndSparksDoNotFollowAPassengerThroughThePool) {
    ASSERT_TRUE(RunUntil(QueueBubbles));
    Passengers().SortQueueForAllBusOnParking();
    RunFrames(3);
    EXPECT_EQ(QueueBubbles(), 0);
    // The manager's count alone would miss a bubble still hanging under a passenger that was put
    // back into the queue.
    EXPECT_EQ(Level().PassengerStart->GetInChildren<Behavior_Emoji>(), nullptr);

    RunSeconds(0.7);
    Passengers().SortQueueForAllBusOnParking();
    RunSeconds(3);
    EXPECT_EQ(Pool::Named(Pool::kEffect).SpawnedCount(), 0);
}

TEST_F(Feedback, BurstsReturnToThePoolAndTrailsWaitToBeHandedBack) {
    Manager_Effect& effects = *GameManager::Get<Manager_Effect>();
    float x = -2.6f;
    for (const EffectType burst : {EffectType::BusImpact, EffectType::BusFull, EffectType::BusShuffle,
                                   EffectType::BusShowColor, EffectType::SlotOpen}) {
        // x is advanced before it is used, so the five bursts stand from -1.73 to 1.75. The parity
        // of the enum value picks one of two rows, which keeps them apart in the picture.
        const Vec3 place{x += 0.87f, 0.3f, static_cast<int>(burst) % 2 == 0 ? -1.8f : -3.6f};
        EXPECT_EQ(effects.GetEffectAndPlay(burst, nullptr, place)->Position(), place);
    }
    // The handles are kept because a trail stays spawned until it is passed to DeSpawn.
    const Handle trail = effects.GetEffectAndPlay(EffectType::BusMove, &Vehicle(2).GetNode());
    const Handle goldTrail = effects.GetEffectAndPlay(EffectType::BusVIPMove, &Vehicle(0).GetNode());
    for (int localId : {0, 2}) Tween::LocalMoveY(Vehicle(localId).GetNode(), 2.4f, 0.2f).Ease(Ease::Linear);
    RunSeconds(0.2);
    SaveShot("effects");

    RunSeconds(2);
    // The five bursts have gone back by now, and the two left are the trails.
    EXPECT_EQ(Pool::Named(Pool::kEffect).SpawnedCount(), 2);
    effects.DeSpawn(trail);
    effects.DeSpawn(goldTrail);
    EXPECT_EQ(Pool::Named(Pool::kEffect).SpawnedCount(), 0);
}

TEST_F(Feedback, CombosClimbTheTiersAndStayOnTheLast) {
    EXPECT_FALSE(Combo().MaxStickerSprite());
    for (int tier = 0; tier < std::ssize(Manager_Compliment::kTiers); ++tier) {
        // Checks both sides of each threshold. The combo is not restarted between tiers, so
        // CarNeeded counts from the tier before. For tier 0 the level before the threshold is -1.
        Fill(Manager_Compliment::kTiers[tier].CarNeeded - 1);
        EXPECT_EQ(Combo().MaxLevel(), tier - 1);
        Fill(1);
        EXPECT_EQ(Combo().MaxLevel(), tier);
        RunSeconds(0.35);
        SaveShot(fmt::format("compliment_{}", tier));
        // With the 0.35 above this makes 2.35 seconds, short enough for the combo to live on into
        // the next tier.
        RunSeconds(2);
    }
    Fill(10);
    EXPECT_EQ(Combo().MaxScore(), Manager_Compliment::kTiers.back().Score);
}

/// Any popup, with the usual backdrop.
struct Curtain : BasePopup<Curtain> {
    void Build(ui::Node&) override {}
};

// Finds the word by its tier's sprite among the direct children of the screen layer, and gives
// null when none shows it.
const ui::Node* ComplimentShowing(int tier) {
    for (Node* child : SceneUi::Instance().ScreenLayer().Children())
        if (const auto* word = child->Get<ui::Image>();
            word && word->GetSprite() == Sprite(Manager_Compliment::kTiers[tier].picture))
            return &word->GetNode();
    return nullptr;
}

/// Of the pixels in the box around that node, the highest channel of the brightest. Screen pixels count up from the
/// bottom; a picture's rows run down.
int Brightest(const Picture& shot, const ui::Node& node) {
    const Rect box = node.WorldRect();
    // Either corner may come out lower on the screen, so the lines below sort them before clamping
    // to the picture.
    const Vec2 corner = ui::CanvasToScreen(box.min), opposite = ui::CanvasToScreen(box.max);
    const glm::ivec2 from = glm::max(glm::min(corner, opposite), Vec2(0));
    const glm::ivec2 to = glm::min(glm::max(corner, opposite), Vec2(shot.width, shot.height) - 1.f);
    // A box wholly outside the picture leaves the loops nothing to visit, and the answer stays 0.
    int brightest = 0;
    for (int y = from.y; y <= to.y; ++y)
        for (int x = from.x; x <= to.x; ++x) {
            const Picture::Pixel pixel = shot.At(x, shot.height - 1 - y);
            brightest = std::max({brightest, int{pixel.r}, int{pixel.g}, int{pixel.b}});
        }
    return brightest;
}

TEST_F(Feedback, AComplimentIsDimmedWithTheBoardWhileAPopupShows) {
    Fill(Manager_Compliment::kTiers[0].CarNeeded);
    RunSeconds(0.3);
    const ui::Node* word = ComplimentShowing(0);
    ASSERT_NE(word, nullptr);
    // Shows that the word is bright to begin with; without this the check under the popup could
    // pass on a word that was never drawn.
    EXPECT_GT(Brightest(SaveShot("compliment_bare"), *word), 200);
    Curtain::Show();
    RunFrames(1);
    EXPECT_LT(Brightest(SaveShot("compliment_under_popup"), *word), 100);
}

TEST_F(Feedback, AComboRunsOutUnlessABoosterHoldsItsTimer) {
    Fill(2);
    RunSeconds(3);
    Combo().PauseRevokeCompliment();
    RunSeconds(10);
    Combo().ResumeRevokeCompliment();
    // 3 seconds before the pause and 2 after it make 5, and the 10 in between do not count. One
    // more second ends the combo.
    RunSeconds(2);
    EXPECT_EQ(Combo().ComboCount(), 2);
    RunSeconds(1);
    EXPECT_EQ(Combo().ComboCount(), 0);
    // Running out clears the count but keeps the highest tier reached.
    EXPECT_EQ(Combo().MaxLevel(), 0);
}

}  // namespace
}  // namespace lanehop
