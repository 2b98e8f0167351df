// Introduces the VIP booster: a helicopter flies in across the screen and becomes its button.
#pragma once

#include "core/tutorial/tutorial.h"

namespace lanehop {

class Behavior_Booster;

/// Its node stands on the button. It starts by itself.
class Tutorial_Level_4 : public Tutorial {
public:
    explicit Tutorial_Level_4(Handle<Behavior_Booster> booster) : booster_(std::move(booster)) {}

private:
    void OnCreated() override;
    Routine Fly();

    Handle<Behavior_Booster> booster_;
};

}  // namespace lanehop
