// The sunny town behind the logo and the first loading bar.
#pragma once

#include "engine/ui/node.h"

namespace lanehop {

/// Fills its parent.
ui::Node& AddTitleBackdrop(Node& parent);

}  // namespace lanehop
