/*
 * Sends one coin whose callback starts the count-up, and a trailing shower for the rest of the
 * gain.
 */
#include "common_ui/widgets/ui_resource_gold.h"

#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

void UIResourceGold::DoCollectAnim(Vec3 start, float, Action callback) {
    // A delta of 10 counts up over 10 * 0.06 + 0.3 = 0.9 s, and a negative one over 0.3 s.
    durationDOText = std::max(delta, 0) * 0.06f + 0.3f;
    UICollectEffect& effects = UICollectEffect::Instance();
    effects.DoFloatText(start, fmt::format("+{}", currentAmount - cacheAmount));
    effects.DoCollectGold(start, iconResource->GetNode(), 0, Bind([this, callback] {
                              DoAnimForceValue(currentAmount, callback);
                              PlaySFX();
                          }));
    // One coin is already sent above, so a delta of 10 leaves 9, and a delta of 1 or less leaves
    // none.
    StartRoutine(Shower(start, delta - 1));
}

Routine UIResourceGold::Shower(Vec3 start, int coins) {
    co_await WaitSeconds(0.05f);
    SoundManager::Play(SoundKey::PreCollectCoin);
    for (int i = 0; i < coins; ++i) {
        UICollectEffect::Instance().DoCollectGold(start, iconResource->GetNode(), i * 0.015f,
                                                  Bind(&UIResourceGold::PlaySFX));
        co_await WaitSeconds(0.04f);
    }
}

}  // namespace lanehop
