/*
 * A single pass that spaces a node's children evenly about its origin.
 */
#include "toolkit/extensions/widgets/horizontal_layout.h"

namespace lanehop::inline KivVesparToolkit {

void HorizontalLayout::UpdateLayout() {
    std::vector<Node*> children = content_->Children();
    if (!includeInactive_) std::erase_if(children, [](const Node* child) { return !child->IsActiveInScene(); });
    const int count = static_cast<int>(children.size());
    // Three children with a step of 100 land at -100, 0 and 100.
    for (int i = 0; i < count; ++i) children[i]->SetLocalPosition({step_ * i - step_ * (count - 1) / 2, 0, 0});
}

}  // namespace lanehop::inline KivVesparToolkit
