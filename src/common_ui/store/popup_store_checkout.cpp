/*
 * Asks the player to pay or not and passes the answer on as a bool. Ask stores the callback and
 * opens the sheet; the buttons only record the choice and close it, so OnHidePopup is where a
 * shown sheet answers, whichever way it closes.
 */
#include "common_ui/store/popup_store_checkout.h"

#include "common_ui/store/iap_manager.h"

namespace lanehop {

void PopupStoreCheckout::Build(ui::Node& root) {
    auto& panel =
        kit::Panel(root, "Test Store", {.onClose = Bind(&PopupStoreCheckout::OnClickBack), .tone = kit::Blue});
    kit::Showcase(panel, Icon::Shop, 260);
    product_ = &kit::Body(panel, "");
    price_ = &kit::Label(panel, "", 96);
    kit::Caption(panel, "A stand-in for the phone's store: nothing is charged.");
    kit::Button(panel, "Buy", kit::Green, Bind([this] { Answer(true); }));
    kit::Button(panel, "Cancel", kit::Grey, Bind([this] { Answer(false); }));
}

void PopupStoreCheckout::Ask(const StoreProduct& product, Callback<void(bool)> answer) {
    PopupStoreCheckout& sheet = Get();
    // An earlier question that is somehow still open is cancelled first: each gets one answer.
    if (sheet.answer_) std::exchange(sheet.answer_, {})(false);
    sheet.answer_ = std::move(answer);
    // Closing by the back key reports `bought_` as it stands, so a "Buy" left from the last sheet
    // would count as a payment.
    sheet.bought_ = false;
    const std::string offer = IAPManager::TryInstance() ? IAPManager::Instance().OpenOffer() : std::string();
    sheet.product_->SetText(offer.empty() ? std::string("Purchase") : IAPCatalog::OfferTitle(offer));
    sheet.price_->SetText(product.priceText);
    sheet.ShowPopup();
    // A sheet that did not open will never hide, so the question is answered with a no here.
    if (!sheet.IsShowing() && sheet.answer_) std::exchange(sheet.answer_, {})(false);
}

void PopupStoreCheckout::Answer(bool buy) {
    bought_ = buy;
    OnClickBack();
}

void PopupStoreCheckout::OnHidePopup() {
    if (answer_) std::exchange(answer_, {})(bought_);
}

}  // namespace lanehop
