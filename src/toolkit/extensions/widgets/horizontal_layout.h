// Lays the children of any node out in a centred row along x.
#pragma once

#include "engine/scene/node.h"

namespace lanehop::inline KivVesparToolkit {

class HorizontalLayout : public Component {
public:
    HorizontalLayout(Node& content, float childWidth, float spacing, bool includeInactive = false)
        : content_(content), step_(childWidth + spacing), includeInactive_(includeInactive) {}

    /// Nothing moves until this is called.
    void UpdateLayout();

private:
    Handle<Node> content_;
    float step_;
    bool includeInactive_;
};

}  // namespace lanehop::inline KivVesparToolkit
