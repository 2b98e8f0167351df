// The short step in front of every rewarded ad that the player asks for.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupAds : public BasePopup<PopupAds> {
public:
    /// With no ad ready these only show a toast, and run neither action.
    static void ShowAndOpenAds(Action onReward, Action onFail, std::string where);
    /// The same in place of the current popup, which does not return.
    static void ShowReplaceAndOpenAds(Action onReward, Action onFail, std::string where);

    PopupAds& SetAdsAction(Action onReward, Action onFail, std::string where);

    /// A wiggle for any video icon that has an Animator, on the child named "Icon".
    static constexpr char kAdsClip[] = "ads";
    static Clip AdsClip();

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnBackKey() override {}

    Animator* adsAnimation_ = nullptr;
    Action adsCallback_, adsCallbackFail_;
    std::string adsWhere_;
};

}  // namespace lanehop
