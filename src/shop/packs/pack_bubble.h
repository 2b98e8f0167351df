// The base of a pack's bubble in the home screen's left column: a glossy square button with the pack's picture and
// a caption, whose tap opens the pack's popup, and an animator for its idle clips.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/pool.h"
#include "toolkit/kit/tone.h"

namespace lanehop {

struct PackBubbleLook {
    const char* button;  // the node name of the button, which scripts tap: "GreatPack"
    Sprite picture;
    kit::Tone tone;
    const char* caption;
    std::vector<std::shared_ptr<const Clip>> clips;  // played by the bubble, over the button
};

class PackBubble : public Component {
public:
    /// The bubble's node, with a component B on it: PackBubble::Build<EBubbleGreatPack>(area, look).
    template <std::derived_from<PackBubble> B>
    static Node& Build(Node& area, const PackBubbleLook& look) {
        Node& bubble = BuildNode(area, look);
        bubble.Add<B>();
        return bubble;
    }

    /// The button's tap: the click sound, then the pack's popup.
    virtual void OnClick() = 0;

protected:
    void OnCreated() override;

    /// Null for a bubble without one; it then stands still.
    Animator* skeletonGraphic_ = nullptr;
    RoutineHandle idle_;

private:
    static Node& BuildNode(Node& area, const PackBubbleLook& look);
};

}  // namespace lanehop
