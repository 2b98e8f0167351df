#include "toolkit/popup/popup_ui_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/context.h"
#include "engine/ui/group.h"
#include "toolkit/extensions/transform_extension.h"
#include "toolkit/popup/popup_fade_manager.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

constexpr float kFadeAllSeconds = 0.1f;
/// Art is prepared ahead once the scene has settled. What grows in within a popup may start at an eighth of its size.
constexpr float kPrepareAfterSeconds = 1;
constexpr int kPreparedHalvings = 3;

/// Hides a showing popup, or its backdrop, while another popup lies over it: one popup shows at a time, and the one
/// beneath comes back as it was when that one closes. It stays open, and it still hears the back key.
class Covered : public ui::Element {
public:
    bool covered = false;

private:
    void Modify(ui::Context& context) const override {
        if (covered) context.alpha = 0;
    }
};

void SetCovered(Node& node, bool covered) { node.GetOrAdd<Covered>().covered = covered; }

void MoveUnder(ui::Node& node, ui::Node& parent) {
    node.SetParent(parent, Keep::LocalPose);
    ResetTransform(node);
    node.Stretch();
}

}  // namespace

void PopupUIManager::OnCreated() {
    fadeManager_ = &GetNode().Add<PopupFadeManager>();
    poolPopupTrans_ = &ui::AddNode(GetNode(), "PoolPopup").Stretch();
    stackPopupTrans_ = &ui::AddGroup(GetNode(), "StackPopup").GetNode();
}

ui::Node& PopupUIManager::AddPopupNode(std::type_index type) {
    return ui::AddNode(*poolPopupTrans_, TypeName(type)).Stretch().Shown(false);
}

void PopupUIManager::PrepareArtOf(const std::vector<Popup*>& popups) {
    std::vector<Handle<ui::Element>> elements;
    for (Popup* popup : popups) std::ranges::copy(ui::ElementsOfClosed(popup->GetNode()), std::back_inserter(elements));
    StartRoutine([](std::vector<Handle<ui::Element>> elements) -> Routine {
        co_await WaitSeconds(kPrepareAfterSeconds);
        co_await ui::PrepareGrowingArt(std::move(elements), Popup::kMostOpeningScale, kPreparedHalvings);
    }(std::move(elements)));
}

void PopupUIManager::ShowPopup(std::type_index type) {
    if (!popups_.contains(type)) return;
    Popup& popup = *popups_.at(type);
    fadeManager_->ShowBackdrop(popup, *stackPopupTrans_);
    MoveUnder(popup, *stackPopupTrans_);
    popup.GetNode().SetActive(true);

    std::erase(showing_, type);
    showing_.push_back(type);
    CoverAllButTop();
    CallbackShowPopup.RaiseGuarded("after showing a popup");
}

void PopupUIManager::CoverAllButTop() {
    for (const std::type_index type : showing_) {
        Popup& popup = *popups_.at(type);
        const bool covered = type != showing_.back();
        SetCovered(popup.GetNode(), covered);
        if (ui::Image* backdrop = fadeManager_->BackdropOf(popup)) SetCovered(backdrop->GetNode(), covered);
    }
}

void PopupUIManager::HidePopup(std::type_index type) {
    if (!fadeManager_->IsLive()) return;  // the scene is closing
    if (!IsShowing(type)) return Log::Error("{} is not showing", TypeName(type));
    Popup& popup = *popups_.at(type);
    MoveUnder(popup, *poolPopupTrans_);
    popup.GetNode().SetActive(false);

    std::erase(showing_, type);
    SetCovered(popup.GetNode(), false);
    CoverAllButTop();
    CallbackHidePopup.RaiseGuarded("after hiding a popup");
    if (!IsShowing(type)) fadeManager_->ReturnBackdrop(popup);  // a callback may have shown it again
}

void PopupUIManager::HideAllPopup() {
    while (Popup* top = CurrentPopup()) {
        top->HidePopup();
        if (CurrentPopup() == top) return;  // it will not go, and asking again would never end
    }
}

Routine PopupUIManager::CoHideAllPopupFadeOut() {
    // On this host, so that the stack comes back even if whoever asked is stopped, as a closing popup is.
    co_await StartRoutine([this]() -> Routine {
        auto& group = *stackPopupTrans_->Get<ui::Group>();
        co_await Tween::Fade(group, 0, kFadeAllSeconds);
        HideAllPopup();
        co_await WaitSeconds(kFadeAllSeconds);
        group.SetAlpha(1);
    });
}

void PopupUIManager::ShowNextPopup() {
    if (const auto type = std::exchange(next_, std::nullopt)) StartRoutine(popups_.at(*type)->CoShowPopup());
}

}  // namespace lanehop::inline KivVesparToolkit
