// The home page's display: avatar, lives, gold and settings along the top, and the play button.
#pragma once

#include "common_ui/widgets/ui_resource_gold.h"
#include "home/lives/ui_live_bar.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

class HomeUI : public ui::Widget<HomeUI> {
public:
    /// The play button's area: its centre above the page's bottom, and its size.
    static constexpr float kPlayY = 236;
    static constexpr Vec2 kPlaySize{720, 268};
    /// Above the page's bottom, the top of the play button with the level's difficulty tag over it.
    static constexpr float kPlayTop = kPlayY + kPlaySize.y / 2 + 50;

    /// Counts to the player's gold.
    void UpdateGold();
    void UpdateUIBonusSlot();
    void UpdateProfile();
    void UpdateUIButtonPlay();

    void OnClickPlay();
    void OnClickBtnSetting();
    void OnClickBtnProfile();

    /// The parent of all that vanishes while a popup is open. Gold and lives stay.
    ui::Node& FadingGroup() const { return groupHomeCanHide_->GetNode(); }
    void ShowGroupHide() { groupHomeCanHide_->SetAlpha(1); }
    /// Starts one more loop of the play button's wiggle.
    void ShowHintPlay();

    UIResourceGold* Gold = nullptr;
    UI_Live_Bar* Live = nullptr;
    /// The play button with its frame: where boosters and timed rewards fly to.
    ui::Node* BPlay = nullptr;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void BuildTopBar();
    void BuildPlayButton();
    void ShowBonusTime(std::int64_t secondsLeft);
    void CallbackShowPopup() { groupHomeCanHide_->SetAlpha(0); }
    void CallbackHidePopup();

    ui::Group* groupHomeCanHide_ = nullptr;
    ui::Image *uiAvatar_ = nullptr, *imageOutlineButtonPlay_ = nullptr;
    kit::PushButton* play_ = nullptr;
    kit::AmountView *difficulty_ = nullptr, *goBonusTime_ = nullptr;
};

}  // namespace lanehop
