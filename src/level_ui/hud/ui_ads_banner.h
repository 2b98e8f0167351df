// The strip along the bottom of a level that is kept free for the banner ad, with the button that removes ads.
#pragma once

#include "common_ui/widgets/rect_size_limiter.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

/// Add it to a ui::Node. It shows nothing until the ad facade sets a banner up.
class UIAdsBanner : public MMSingleton<UIAdsBanner> {
public:
    static constexpr float kHeight = 170;
    /// In density-independent pixels: on a phone, and on a tablet.
    static constexpr glm::ivec2 SmallBannerSize{320, 50}, BigBannerSize{728, 90};

    void UpdateRectBannerAds();
    void SetupRectBannerAds(ui::Node& rectPanelAds);
    /// It stays hidden while the shop has no such offer.
    void UpdateStateBtnCloseAds(bool state);
    void OnClickBtnRemoveAds();

private:
    void OnCreated() override;

    ui::Node *rectPanelAds_ = nullptr, *btnCloseAds_ = nullptr;
    RectSizeLimiter* rectSizeLimiter_ = nullptr;
};

}  // namespace lanehop
