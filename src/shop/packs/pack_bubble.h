// The base of a pack's bubble in the home screen's left column: a glossy square button with the pack's picture and
// a caption, whose tap opens the pack's popup, and an animator for its idle clips. A pack on sale for a while shows
// its countdown in the caption:
//
//     void EBubbleNewYear::OnEnabled() { ShowWhileOnSale(GameDataCenter::Get<WrapperNewYear>(), WrapperNewYear::Key());
//     } void EBubbleNewYear::OnDisabled() { DetachCountdown(); }
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/pool.h"
#include "engine/ui/ui.h"
#include "shop/packs/wrapper_pack.h"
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
    /// The bubble's node, with a component B made of `arguments`: PackBubble::Build<EBubbleGreatPack>(area, look).
    template <std::derived_from<PackBubble> B, class... Arguments>
    static Node& Build(Node& area, const PackBubbleLook& look, Arguments&&... arguments) {
        Node& bubble = BuildNode(area, look);
        bubble.Add<B>(std::forward<Arguments>(arguments)...);
        return bubble;
    }

    /// The button's tap: the click sound, then the pack's popup.
    virtual void OnClick() = 0;

protected:
    void OnCreated() override;

    /// Follows the countdown of that name in the caption, from now on; false, and nothing changes, when there is no
    /// such countdown.
    bool AttachCountdown(std::string key);
    void DetachCountdown();
    /// A pack's bubble shows only while the pack is here and not bought: then it follows the pack's countdown, of
    /// that name, and says true; otherwise it hides.
    bool ShowWhileOnSale(const IPack* pack, std::string key);
    /// Each second of the countdown: the time left in the caption, and the bubble hidden at 0.
    virtual void DoCountTimer(std::int64_t seconds);

    /// Null for a bubble without one; it then stands still.
    Animator* skeletonGraphic_ = nullptr;
    /// The caption.
    ui::Text* textTime = nullptr;
    RoutineHandle idle_;

private:
    std::string countdown_;  // the key of the countdown followed, if any
    static Node& BuildNode(Node& area, const PackBubbleLook& look);
};

}  // namespace lanehop
