// The store's word to the player: a purchase under way, then its success or failure.
//
//     PopupPurchaseNotify::Get().SetLoading().ShowPopup();
//     PopupPurchaseNotify::Get().SetContent(PopupPurchaseNotify::State::Success, Bind(&Popup::FloatReward));
#pragma once

#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupPurchaseNotify : public BasePopup<PopupPurchaseNotify> {
public:
    enum class State { Success = 0, Failed = 1 };

    /// The result. `callback` runs once, when the player closes it.
    PopupPurchaseNotify& SetContent(State state, Action callback);
    /// The purchase is under way. Closing it in this state runs nothing.
    PopupPurchaseNotify& SetLoading();
    bool IsLoading() const;

private:
    void Build(ui::Node& root) override;
    void OnHidePopup() override;
    /// The store decides when a purchase ends, and a result is closed by its button.
    void OnBackKey() override {}

    Node* goResult_ = nullptr;
    Node* goSuccess_ = nullptr;
    Node* goFail_ = nullptr;
    Node* goLoading_ = nullptr;
    Action callback_;
};

}  // namespace lanehop
