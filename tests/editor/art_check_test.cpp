/*
 * Runs the art check command on a board and reads the paint back from the vehicles' renderers:
 * refused without a board or with a colour name in the wrong case, it otherwise gives each painted
 * part the green of the game's own material.
 */
#include "core/board_test.h"
#include "core/game/resource_game.h"
#include "editor/tools/editor_commands.h"
#include "support/picture.h"

namespace lanehop {
namespace {

using ArtCheck = BoardTest;

// Also leaves build/shots/art_check.png: every kind of vehicle in one paint, at its plain model's scale.
TEST_F(ArtCheck, PaintsEveryVehicleOfTheBoardInOneColour) {
    EXPECT_FALSE(EditorCommands::ArtCheck("Green", false)) << "no board is open";

    TestLevel level;
    // None of the five is green, so a green part can only come from the command.
    level.Car(kRed, -1.2f, 1)
        .Van(kYellow, 0, 1)
        .Bus(kPurple, 1.4f, 1)
        .Car(kBlue, -0.6f, -0.6f, 0)
        .Bus(kPink, 0.8f, -0.8f, 0);
    Open(level);
    EXPECT_FALSE(EditorCommands::ArtCheck("green", false));
    EXPECT_TRUE(EditorCommands::ArtCheck("Green", true));

    const Color green = ResourceGame::Instance().DictionaryMaterial.at(ColorEnum::Green).paint;
    const std::vector<Behavior_Bus*> vehicles = Level().BusArea->GetAllInChildren<Behavior_Bus>();
    ASSERT_EQ(vehicles.size(), 5u);
    for (const Behavior_Bus* vehicle : vehicles)
        for (const MeshRenderer* renderer : vehicle->Model.Painted) EXPECT_EQ(renderer->material.paint, green);
    RunSeconds(0.5);
    SaveShot("art_check");
}

}  // namespace
}  // namespace lanehop
