// The two buttons of the test-play scene, which plays the level last loaded into the editor.
#pragma once

#include <optional>

#include "core/level/data_level.h"
#include "engine/scene/node.h"

namespace lanehop {

class EditorPlayScene : public Component {
public:
    /// The gold of a test player, who is never short of boosters.
    static constexpr int kTestGold = 3333333;

    /// The level a test plays, kept from the editor's start of it: the game takes its own copy, and a won level moves
    /// the player's progress on, so neither can say which level was under test.
    static std::optional<Data_Level>& LevelUnderTest();

    /// The level under test again, with the gold filled up.
    void OnReplay();
    /// Back to the editor.
    void OnBack();

private:
    void OnCreated() override;
};

}  // namespace lanehop
