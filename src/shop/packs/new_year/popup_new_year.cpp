/*
 * Offers the new year pack with a single reward, read from the registry on opening. A purchase
 * outside a level sends the end message, which hides the bubble and reaches this popup's own
 * OnEndEvent while it listens.
 */
#include "shop/packs/new_year/popup_new_year.h"

#include "player/config/game_context.h"
#include "shop/packs/new_year/new_year.h"
#include "toolkit/context/messenger.h"

namespace lanehop {

PackPopupLook PopupNewYear::Look() const {
    return {"New Year Sale", kit::Blue, Sprite("packs/new_year"),
            "Fireworks over the town! Start the year with a pile of gold at a party price."};
}

std::string PopupNewYear::Why() const { return Why_SourceSink::NewYearSale; }

void PopupNewYear::OnOpened() {
    if (read_) return;
    const WrapperNewYear* pack = GameDataCenter::Get<WrapperNewYear>();
    // read_ is still false here, so a later opening tries again.
    if (!pack) return;
    auto [product, reward] = pack->GetPackOneReward();
    RewardList rewards;
    // Without a first reward the list stays empty, and the offer carries only the product.
    if (reward) rewards.push_back(std::move(reward));
    SetData({std::move(product), std::move(rewards)}, 1);
    read_ = true;
}

void PopupNewYear::OnFilled(PackOfferView& offer) {
    // A saving of 0 hides both the burst and the earlier price that SetPack may have shown.
    offer.ShowSaving(0, "");
    for (const Handle<UIReward>& widget : offer.RewardWidgets())
        if (widget && widget->RewardData && widget->TextAmount)
            widget->TextAmount->SetText(std::to_string(widget->RewardData->Amount()));
}

void PopupNewYear::OnClaimed() {
    if (GameContext::GameProcess() == GameProcess::OutGame) Messenger::Send<EndEventNewYear>();
}

void PopupNewYear::Listen(bool on) {
    if (on) {
        Messenger::Subscribe<EndEventNewYear>(Bind(&PopupNewYear::OnEndEvent));
    } else {
        Messenger::UnSubscribe<EndEventNewYear>(Bind(&PopupNewYear::OnEndEvent));
    }
}

}  // namespace lanehop
