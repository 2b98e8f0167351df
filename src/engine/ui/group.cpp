#include "engine/ui/group.h"

#include "engine/ui/traversal.h"

namespace lanehop::ui {

void Group::Modify(Context& context) const {
    context.alpha *= Clamp01(alpha_);
    context.interactable &= interactable_;
    context.blocksTaps &= blocksTaps_;
}

void Mask::Modify(Context& context) const {
    const Rect box = GetNode().WorldRect();
    context.clip = context.clip ? Overlap(*context.clip, box) : box;
}

}  // namespace lanehop::ui
