/*
 * Builds a popup with a waiting panel beside a group of two result panels, and shows one of the
 * three at a time. SetLoading and SetContent only switch nodes that Build has made, so Build must
 * have run before either. The callback given with a result waits in `callback_` until the popup
 * hides.
 */
#include "common_ui/store/popup_purchase_notify.h"

namespace lanehop {
namespace {

constexpr float kSecondsPerTurnWhileWaiting = 1.5f;

}  // namespace

void PopupPurchaseNotify::Build(ui::Node& root) {
    goLoading_ = &kit::Panel(root, "Please Wait", {.tone = kit::Blue}).GetNode();
    kit::Spin(kit::Picture(*goLoading_, Icon::Clock, 220).GetNode(), kSecondsPerTurnWhileWaiting);
    kit::Body(*goLoading_, "Talking to the store...");

    goResult_ = &ui::AddGroup(root, "Result").GetNode();
    goSuccess_ = &kit::Panel(*goResult_, "Thank You!", {.tone = kit::Green}).GetNode();
    kit::Showcase(*goSuccess_, Icon::Check, 300);
    kit::Body(*goSuccess_, "Your purchase is complete.");
    kit::Button(*goSuccess_, "Great", kit::Green, Bind(&PopupPurchaseNotify::OnClickBack));

    goFail_ = &kit::Panel(*goResult_, "Purchase Failed", {.tone = kit::Red}).GetNode();
    kit::Showcase(*goFail_, Icon::Close, 260);
    kit::Body(*goFail_, "Nothing was charged. Please try again later.");
    kit::Button(*goFail_, "OK", kit::Orange, Bind(&PopupPurchaseNotify::OnClickBack));
}

// A callback still held from an earlier result is replaced here without being run.
PopupPurchaseNotify& PopupPurchaseNotify::SetContent(State state, Action callback) {
    goResult_->SetActive(true);
    goLoading_->SetActive(false);
    goSuccess_->SetActive(state == State::Success);
    goFail_->SetActive(state == State::Failed);
    callback_ = std::move(callback);
    return *this;
}

PopupPurchaseNotify& PopupPurchaseNotify::SetLoading() {
    goResult_->SetActive(false);
    goLoading_->SetActive(true);
    callback_ = {};
    return *this;
}

bool PopupPurchaseNotify::IsLoading() const { return goLoading_->IsActive(); }

// The member is emptied before the call, so a callback that sets new content on this same popup
// does not have its new callback wiped afterwards.
void PopupPurchaseNotify::OnHidePopup() {
    // At most once: a later close of the same result, or of a loading state, runs nothing.
    if (Action callback = std::exchange(callback_, {})) callback();
}

}  // namespace lanehop
