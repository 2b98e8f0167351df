#include "sdk/update/vespar_popup_force_update.h"

#include "engine/io/settings.h"
#include "engine/render/layer.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "platform/browser.h"
#include "sdk/update/force_update_config.h"
#include "toolkit/kit/kit.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

/// Over the popups and the loading screen: no scene change may hide it.
constexpr int kOrder = LayerOrder::kLoading + 50;
constexpr Color kBackdrop = Rgb(0x0B1230);
constexpr float kBackdropAlpha = 0.85f;
constexpr float kOpenSeconds = 0.3f;

const Sprite kPicture("update/new_version");

ui::Node& ButtonRow(ui::Node& panel, const char* name) {
    ui::Layout& row = ui::AddRow(panel, 40).Named(name);
    return row.GetNode();
}

}  // namespace

VesparPopupForceUpdate& VesparPopupForceUpdate::Create() {
    return Scenes::PersistentRoot().AddChild("VesparPopupForceUpdate").Add<VesparPopupForceUpdate>();
}

void VesparPopupForceUpdate::OnCreated() {
    ui::Node& canvas = ui::AddCanvas(GetNode(), kOrder, "UpdateCanvas");
    ui::Image& backdrop = ui::AddImage(canvas, kBackdrop).Stretch({0, -500});
    backdrop.SetAlpha(kBackdropAlpha);
    backdrop.GetNode().Add<ui::Button>();  // takes the taps meant for what lies under it
    content_ = &ui::AddNode(canvas, "Content").Stretch();

    auto& panel = kit::Panel(*content_, "New Version!", {.tone = kit::Green});
    kit::Showcase(panel, kPicture);
    textBody_ = &kit::Body(panel, "");

    groupOk_ = &ButtonRow(panel, "groupOk");
    kit::Button(*groupOk_, "Update", kit::Green, Bind(&VesparPopupForceUpdate::ButtonUpdate)).Pulsing();

    groupOkCancel_ = &ButtonRow(panel, "groupOkCancel");
    kit::Button(*groupOkCancel_, "Later", kit::Blue, Bind(&VesparPopupForceUpdate::ButtonCancel)).Size(300, 160);
    kit::Button(*groupOkCancel_, "Update", kit::Green, Bind(&VesparPopupForceUpdate::ButtonUpdate))
        .Size(380, 160)
        .Pulsing();

    GetNode().SetActive(false);
}

void VesparPopupForceUpdate::ShowOkOnly() { Show(false); }
void VesparPopupForceUpdate::ShowOkCancel() { Show(true); }

void VesparPopupForceUpdate::Show(bool canCancel) {
    textBody_->SetText(canCancel ? "A new version of Lane Hop is ready for you. Update now?"
                                 : "This version of Lane Hop is no longer supported. Update to keep playing!");
    groupOk_->SetActive(!canCancel);
    groupOkCancel_->SetActive(canCancel);
    GetNode().SetActive(true);
    Tween::Scale(content_, 1.f, kOpenSeconds).From(0.8f).Ease(Ease::OutBack).Unscaled();
}

void VesparPopupForceUpdate::ButtonUpdate() {
    SoundManager::Play(SoundKey::TapButton);
    Browser::OpenUrl(ForceUpdate::StoreAddress(VesparConfig::Instance<ForceUpdateConfig>()));
}

void VesparPopupForceUpdate::ButtonCancel() {
    SoundManager::Play(SoundKey::TapButton);
    GetNode().SetActive(false);
}

Routine CorePopupForceUpdate::LoadResources() {
    const ForceUpdate::Offer offer =
        ForceUpdate::OfferFor(VesparConfig::Instance<ForceUpdateConfig>(), Settings().version);
    if (offer == ForceUpdate::Offer::None) co_return;
    co_await NextFrame();  // the notice is made as a template would load: after the scene has begun
    VesparPopupForceUpdate& popup = VesparPopupForceUpdate::Create();
    offer == ForceUpdate::Offer::Forced ? popup.ShowOkOnly() : popup.ShowOkCancel();
}

}  // namespace lanehop
