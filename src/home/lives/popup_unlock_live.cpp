/*
 * Shows what lives are and hands over a timed gift of unlimited ones. Build fills the panel and
 * lists its parts in listShow from top to bottom; closing it by any route that reaches OnClickBack
 * claims the gift and starts its flight.
 */
#include "home/lives/popup_unlock_live.h"

#include "home/screen/home_tab_manager.h"

namespace lanehop {
namespace {

// Feeds both the label and the reward, so the two cannot disagree.
constexpr int kGiftSeconds = 3600;

}  // namespace

void PopupUnlockLive::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Lives", {.spacing = 22});
    const auto rule = [&](Icon icon, std::string text) {
        ui::Node& row = kit::ListRow(panel, icon, std::move(text));
        row.GetInChildren<ui::Text>()->StretchX(150, 30);
        listShow.push_back(&row);
    };
    rule(Icon::LifeBroken, "Losing costs a life");
    rule(Icon::Clock, "Lives refill over time");

    ui::Image& heart = kit::Showcase(panel, Icon::LifeUnlimited);
    goHeart_ = &heart.GetNode();
    kit::Label(*goHeart_->Parent(), RewardExtensions::ToRewardTime(kGiftSeconds), 88).Anchor(ui::Bottom).At(0, 66);
    listShow.push_back(goHeart_->Parent());
    listShow.push_back(&kit::Body(panel, "Enjoy unlimited lives!").GetNode());

    auto& claim = kit::Button(panel, "Claim", kit::Green, Bind(&PopupUnlockLive::OnClickBack)).Pulsing();
    listShow.push_back(&claim.GetNode());
    closeBtn = &claim.Control();
}

void PopupUnlockLive::OnClickBack() {
    // Ignores a second press once the popup is no longer showing, which would otherwise claim the
    // gift twice.
    if (!IsShowing() || PopupStack::IsWaiting) return;
    const auto gift = std::make_shared<UnlimitedLiveReward>(kGiftSeconds);
    BaseCollector::Claim(*gift, {"Unlock Live", "Home"});
    // The exchange leaves onBack empty, so the base call below cannot run the action early; it
    // runs once, when the flight completes.
    HomeTabManager::Instance().HomeCollectResource->DoAnimClaimRewardClone(gift, goHeart_->Position(),
                                                                           std::exchange(onBack, {}));
    Popup::OnClickBack();
}

}  // namespace lanehop
