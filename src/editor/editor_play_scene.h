// The two buttons of the test-play scene, which plays the level last loaded into the editor.
#pragma once

#include "engine/scene/node.h"

namespace lanehop {

class EditorPlayScene : public Component {
public:
    /// The gold of a test player, who is never short of boosters.
    static constexpr int kTestGold = 3333333;

    /// The current level again, by the game's own lookup, with the gold filled up.
    void OnReplay();
    /// Back to the editor.
    void OnBack();

private:
    void OnCreated() override;
};

}  // namespace lanehop
