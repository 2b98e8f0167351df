// The round badge on which an obstacle shows its moves left. It always faces the camera.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace lanehop {

class TurnCounter : public Component {
public:
    /// On a new child of `parent`, named "Counter".
    static TurnCounter& AddTo(Node& parent, Vec3 position, float diameter = 0.36f);

    /// Never shows less than 0.
    void Show(int turns);
    /// Draws itself in, and is gone after `seconds`.
    void Shrink(float seconds);

private:
    void OnEnabled() override { GetNode().SetLocalScale(1); }

    ui::Text* number_ = nullptr;
};

}  // namespace lanehop
