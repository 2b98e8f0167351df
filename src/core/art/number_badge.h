// The round navy badge that shows a number on the board: a garage's vehicles, a belt's, an obstacle's moves left.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace lanehop {

/// Puts a badge `diameter` world units across on `node`, facing the camera, and gives the empty text that shows the
/// number. `fontSize` and `textBox` are in the badge's own units, in which it is 104 across.
ui::Text& AddNumberBadge(Node& node, float diameter, float fontSize, Vec2 textBox = {76, 100});

}  // namespace lanehop
