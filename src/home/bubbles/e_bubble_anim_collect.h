// Shows an event's new points hopping into its bubble.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lanehop {

/// Add it to the bubble. An Animator there is held still while the bubble bounces.
class EBubbleAnimCollect : public ui::Element {
public:
    EBubbleAnimCollect(Sprite spriteCollect, Vec2 sizeImage) : spriteCollect_(spriteCollect), sizeImage_(sizeImage) {}

    /// The item appears on the side of the bubble that faces the screen's middle; `feature` says which that is.
    /// A single item that is not doubled has no label.
    Routine CoCollect(int quantity, bool isDouble, const Object& feature);

private:
    void CreateParts();
    Routine Double(int quantity, float side);
    Routine HopIn(bool labelled);

    Sprite spriteCollect_;
    Vec2 sizeImage_;
    ui::Image *imageCollect_ = nullptr, *imageDouble_ = nullptr;
    ui::Text* textQuantity_ = nullptr;
};

}  // namespace lanehop
