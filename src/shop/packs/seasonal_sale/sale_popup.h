// The popup of a seasonal sale: the pack of the bubble tapped, on the kit's pack offer, with the title of its number,
// the saving the sale states (or else the one its contents are worth), and for a sale that warns of them, its last
// days. Each sale names its own:
//
//     class PopupChristmasSalePack final : public SalePopup<PopupChristmasSalePack, WrapperChristmasSale> {};
//     PopupChristmasSalePack::Get().SetIndex(1).ShowPopup();
#pragma once

#include <string>
#include <vector>

#include "shop/packs/pack_offer_view.h"
#include "shop/packs/seasonal_sale/seasonal_sale.h"
#include "toolkit/context/messenger.h"
#include "toolkit/popup/base_popup.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

/// What every sale's popup shows, whichever the sale.
class SalePopupView {
public:
    /// Fewer whole days left than this, and a sale that warns of them says so.
    static constexpr int kLastDays = 4;

    void Build(ui::Node& root, const SaleLook& look, Action onClose, Action onBuy);
    /// Pack `index` of the sale: its title, price, saving and contents.
    void Show(const SaleTerms& terms, int index);
    /// The warning of the last days, for a sale that gives one.
    void ShowLastDays(bool shown);

    /// The widgets of the contents, gold first: the claim flies their icons.
    std::vector<Handle<UIReward>> RewardWidgets() const { return offer_->RewardWidgets(); }
    const PackOfferView& Offer() const { return *offer_; }
    bool ShowsLastDays() const;

    /// The contents fly from their tiles to where they are kept.
    static void FlyHome(const std::vector<Handle<UIReward>>& widgets);

private:
    kit::PanelView* panel_ = nullptr;
    PackOfferView* offer_ = nullptr;
    ui::Node* lastDays_ = nullptr;
};

template <class Self, class W>
class SalePopup : public BasePopup<Self> {
public:
    /// Shows pack `index` of the sale from now on.
    Self& SetIndex(int index) {
        index_ = index;
        view_.Show(W::Terms(), index);
        return static_cast<Self&>(*this);
    }
    int Index() const { return index_; }
    const SalePopupView& View() const { return view_; }

    void OnClickBuyPack() {
        SoundManager::Play(SoundKey::TapButton);
        buying_ = true;
        SalePurchase::Buy(W::Terms(), index_, this->Bind(&SalePopup::ClaimReward),
                          this->Bind([this] { buying_ = false; }));
    }

protected:
    void Build(ui::Node& root) override {
        view_.Build(root, W::Terms().look, this->Bind(&SalePopup::OnClickBack), this->Bind(&SalePopup::OnClickBuyPack));
    }
    void OnEnabled() override { Messenger::Subscribe<typename W::EndTimeEvent>(this->Bind(&SalePopup::OnEndEvent)); }
    void OnDisabled() override { Messenger::UnSubscribe<typename W::EndTimeEvent>(this->Bind(&SalePopup::OnEndEvent)); }
    Routine OnShowPopup() override {
        buying_ = false;
        const W* sale = GameDataCenter::Get<W>();
        view_.ShowLastDays(W::Terms().look.warnsLastDays && sale && sale->GetDatLeft() < SalePopupView::kLastDays);
        co_return;
    }
    void OnBackKey() override {
        // While the store is asked, the key belongs to its sheet.
        if (!IAPManager::Instance().IsBuying()) this->OnClickBack();
    }

private:
    /// The purchase has been granted: the notice takes the popup's place, and its closing plays the claim.
    void ClaimReward() {
        buying_ = false;
        IAPManager::ShowSuccessReplace(this->Bind(&SalePopup::AnimationClaim));
    }
    /// Only shows what was granted.
    void AnimationClaim() { SalePopupView::FlyHome(view_.RewardWidgets()); }
    /// A pack bought: this popup has nothing more to sell. Bought here, the success notice takes its place.
    void OnEndEvent() {
        if (this->IsShowing() && !buying_) this->OnClickBack();
    }

    SalePopupView view_;
    int index_ = 0;
    bool buying_ = false;  // from the tap on its pay button until the store has answered
};

}  // namespace lanehop
