// The scene between levels: the street, the pages over it, and the queue of popups.
#pragma once

#include "engine/scene/node.h"

namespace lanehop {

void BuildHomeScene(Node& root);

}  // namespace lanehop
