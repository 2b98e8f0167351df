// What the prize chests of the races share: they open with a sound, float their icons out a little smaller and
// quicker than other chests, and fade in as they jump into the frame. A hidden race chest keeps its icons.
#pragma once

#include "common_ui/rewards/ui_chest_open.h"

namespace lanehop {

class RaceChestOpen : public UIChestOpen {
protected:
    float IconScale(int numReward) const override;
    float FloatWait(int numReward) const override;
    /// "OpenChest", the open clip, and half a second.
    Routine CoAnimOpen() override;
    void OnDisabled() override {}

    /// 0 transparent, 1 opaque, at once.
    void SetChestAlpha(float alpha);
};

}  // namespace lanehop
