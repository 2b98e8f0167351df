/*
 * Explains the status in three rules and leads on to the pack. The close button and the green
 * button both end in OnClickBack, which closes the popup and leaves the pack to a delayed call on
 * the popup manager.
 */
#include "shop/super_vip/popup_super_vip_tutorial.h"

#include "shop/packs/super_vip_pack/popup_super_vip_pack.h"
#include "shop/super_vip/wrapper_super_vip.h"

namespace lanehop {
namespace {

constexpr float kPackDelaySeconds = 0.1f;

}  // namespace

void PopupSuperVIPTutorial::Build(ui::Node& root) {
    auto& panel = kit::Panel(
        root, "Super VIP", {.onClose = Bind(&PopupSuperVIPTutorial::OnClickBack), .tone = kit::Purple, .spacing = 22});
    listShow.push_back(kit::Showcase(panel, Icon::SuperVip, 360).GetNode().Parent());
    const auto rule = [&](Icon icon, std::string text) {
        ui::Node& row = kit::ListRow(panel, icon, std::move(text));
        row.GetInChildren<ui::Text>()->StretchX(150, 30);
        listShow.push_back(&row);
    };
    rule(Icon::Trophy, fmt::format("Win {} levels from level {}", WrapperSuperVIP::kWinsForStatus,
                                   WrapperSuperVIP::LevelUnlockSuperVIP));
    rule(Icon::Vip, "The VIP helicopter lifts two vehicles");
    rule(Icon::LifeBroken, "A lost level ends the status");

    auto& ok = kit::Button(panel, "Got It", kit::Green, Bind(&PopupSuperVIPTutorial::OnClickBack));
    listShow.push_back(&ok.GetNode());
    closeBtn = &ok.Control();
}

void PopupSuperVIPTutorial::OnClickBack() {
    // Taps that come when it is not showing, or while the stack waits, must not schedule the pack
    // again.
    if (!IsShowing() || PopupStack::IsWaiting) return;
    PopupEventTutorialBase::OnClickBack();
    PopupUIManager::Instance().After(WaitSeconds(kPackDelaySeconds), &ShowPopupBuySuperVip);
}

void PopupSuperVIPTutorial::ShowPopupBuySuperVip() {
    // Checked after the delay, at the moment of showing. Get is used rather than GetOrCreate, so a
    // missing record means no offer.
    const auto* status = GameDataCenter::Get<WrapperSuperVIP>();
    if (status && !status->IsSuperVIP() && GameDataCenter::Get<WrapperSuperVipPack>()) PopupSuperVipPack::Show();
}

}  // namespace lanehop
