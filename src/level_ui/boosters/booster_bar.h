// The HUD's row of booster buttons, and what they need of the level's popups and banners.
#pragma once

#include "mechanics/boosters/behavior_shuffle_booster.h"
#include "mechanics/boosters/behavior_sort_booster.h"
#include "mechanics/boosters/booster_hint.h"
#include "mechanics/boosters/merge/behavior_merge_booster.h"
#include "mechanics/boosters/vip/behavior_vip_booster.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

/// Add it to the HUD's row.
class BoosterBar : public MMSingleton<BoosterBar>, public IBoosterScreen {
public:
    void ToggleBoosterHint(std::optional<bool> isActivate, Behavior_Booster* booster) override;

    Behavior_SortBooster* SortBooster = nullptr;
    Behavior_ShuffleBooster* ShuffleBooster = nullptr;
    Behavior_VIPBooster* VIPBooster = nullptr;
    Behavior_MergeBooster* MergeBooster = nullptr;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OfferToBuy(Behavior_Booster& booster) override;
    Routine AnnounceShuffle() override;
    Routine AnnounceSort() override;

    BoosterHint* hint_ = nullptr;
};

}  // namespace lanehop
