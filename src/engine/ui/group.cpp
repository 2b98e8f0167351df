/*
 * Folds settings into the context a branch inherits; a group further in cannot undo grey or a
 * switch-off from above.
 */
#include "engine/ui/group.h"

#include "engine/ui/context.h"

namespace lanehop::ui {

void Group::Modify(Context& context) const {
    context.alpha *= Clamp01(alpha_);
    context.grey |= grey_;
    context.interactable &= interactable_;
    context.blocksTaps &= blocksTaps_;
}

void Mask::Modify(Context& context) const { context.clip = context.Clipped(GetNode().WorldRect()); }

}  // namespace lanehop::ui
