// The six class packs together: a carousel of their banners, from Economy to President, inside one popup, which
// shows the rewards of a purchase made there arriving at home.
#pragma once

#include <vector>

#include "common_ui/rewards/ui_reward.h"
#include "shop/banners/banner_carousels.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupGreatPack : public BasePopup<PopupGreatPack> {
public:
    /// One reward of a purchase made here: gold flies into the home counter, anything else floats up over the popup.
    void AnimateReward(UIReward& widget);

    /// The floating icons out of the pool.
    const std::vector<Handle<UIReward>>& FloatingIcons() const { return lsItemFloat; }

private:
    void Build(ui::Node& root) override;
    /// The icons still afloat go back to the pool; their routines stopped with the popup.
    void OnDisabled() override;
    Routine FloatReward(Handle<UIReward> icon);

    Prefab rewardFloatPrefab = UIReward::Template();
    std::vector<IBannerPack*> _bannerBases;
    std::vector<Handle<UIReward>> lsItemFloat;
};

}  // namespace lanehop
