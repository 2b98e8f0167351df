// Stands in for the sheet on which a phone's store takes the payment. Nothing is charged: "Buy" pays at once.
#pragma once

#include "platform/store.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupStoreCheckout : public BasePopup<PopupStoreCheckout> {
public:
    /// `answer` hears once: true for "Buy", false for "Cancel", the back key or any other close.
    static void Ask(const StoreProduct& product, Callback<void(bool)> answer);

private:
    void Build(ui::Node& root) override;
    void OnHidePopup() override;
    void Answer(bool buy);

    ui::Text* product_ = nullptr;
    ui::Text* price_ = nullptr;
    Callback<void(bool)> answer_;
    bool bought_ = false;
};

}  // namespace lanehop
