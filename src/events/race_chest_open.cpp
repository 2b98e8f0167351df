/*
 * Supplies the steps in which a race's prize chest departs from its base: icon scale, the gap
 * between icons, the open clip with its sound, and a fade.
 */
#include "events/race_chest_open.h"

#include "engine/ui/group.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kIconScale = 1.1f;
constexpr float kFloatGapSeconds = 0.2f;
constexpr float kOpenSeconds = 0.5f;

}  // namespace

float RaceChestOpen::IconScale(int) const { return kIconScale; }

float RaceChestOpen::FloatWait(int numReward) const {
    // The gap is shared out, so 4 icons wait 0.05 s each; the floor of 1 avoids dividing by zero.
    return kFloatGapSeconds / static_cast<float>(std::max(numReward, 1));
}

Routine RaceChestOpen::CoAnimOpen() {
    SoundManager::Play(SoundKey::OpenChest);
    chestSkeleton->Clips().Play("open", {.loop = false});
    co_await WaitSeconds(kOpenSeconds);
}

void RaceChestOpen::SetChestAlpha(float alpha) {
    Node& chest = chestSkeleton->GetNode();
    auto* fade = chest.Get<ui::Group>();
    if (!fade) fade = &chest.Add<ui::Group>();
    fade->SetAlpha(alpha);
}

}  // namespace lanehop
