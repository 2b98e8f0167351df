// Knows which levels open with a tutorial.
#pragma once

#include "core/game/manager.h"
#include "core/tutorial/tutorial.h"

namespace lanehop {

class Manager_Tutorial : public Component, public IManager {
public:
    /// A new, inactive instance of the current level's tutorial, on the popup layer; null if it has none.
    Tutorial* Get();
};

}  // namespace lanehop
