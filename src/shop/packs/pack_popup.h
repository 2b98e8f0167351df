// The popup of an offer that sells one pack at a time from its bubbles: the offer's picture and line over the pack's
// tiles, saving and price (PackOfferView), under a title that names which of its packs it shows. The purchase is
// granted when the store answers; the notice then takes the popup's place, and its closing flies the rewards home and
// lets the offer take the pack off sale (OnClaimed). Offers differ only in their look, reason and end.
//
//     class PopupLunar : public PackPopup<PopupLunar> {
//         PackPopupLook Look() const override { return {"Lunar New Year", kit::Red, Sprite("packs/lunar"), "..."}; }
//     };
//     PopupLunar::Get().SetData(pack.GetPack(), 1).ShowPopup();
#pragma once

#include <string>
#include <utility>

#include "common_ui/store/iap_manager.h"
#include "engine/anim/animator.h"
#include "sdk/facade/vocabulary.h"
#include "shop/banners/banner_lists.h"
#include "shop/packs/pack_offer_view.h"
#include "shop/packs/pack_purchase.h"
#include "shop/reward_flight.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/context/messenger.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/popup/base_popup.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

struct PackPopupLook {
    std::string title;  // of the ribbon; the number of the pack shown follows it, if the offer has several
    kit::Tone tone;
    Sprite picture;
    std::string body;
};

/// The background's clips: "appear" once, and "idle" from then on.
std::shared_ptr<const Clip> PackPopupAppearClip();
std::shared_ptr<const Clip> PackPopupIdleClip();

template <class T>
class PackPopup : public BasePopup<T> {
public:
    /// The pack shown, as its product and rewards, and which of the offer's packs it is, from 1.
    T& SetData(std::pair<std::string, RewardList> data, int indexPack) {
        data_ = std::move(data);
        indexPack_ = indexPack;
        if (panel_) {
            panel_->title->SetText(TitleOf(indexPack_));
            picture_->SetSprite(PictureOf(indexPack_));
        }
        return static_cast<T&>(*this);
    }

    /// The pay button: the shown product, with the shown rows, for the shown pack's reason.
    void OnClickBuyPack() {
        SoundManager::Play(SoundKey::TapButton);
        if (data_.first.empty()) return NotifierCommon::Show("Pack error, contact admin");
        PackPurchase::BuyShown(data_, Where_SourceSink::ShopIAP, Why(), this->Bind(&PackPopup::ClaimReward));
    }

    int IndexPack() const { return indexPack_; }
    const std::string& ShownProduct() const { return data_.first; }
    const PackOfferView& Offer() const { return *offer_; }

protected:
    static constexpr float kPictureHeight = 340;
    static constexpr float kAppearSeconds = 2.833f;

    virtual PackPopupLook Look() const = 0;
    /// The ribbon's words for that pack.
    virtual std::string TitleOf(int indexPack) const { return Look().title + " " + std::to_string(indexPack); }
    /// The picture of that pack: the offer's own, unless its packs differ.
    virtual Sprite PictureOf(int) const { return Look().picture; }
    /// The reason of the shown pack's purchases.
    virtual std::string Why() const = 0;
    /// The notice has closed and the rewards are on their way: the offer takes its pack off sale.
    virtual void OnClaimed() = 0;
    /// Each time it opens, before it is filled.
    virtual void OnOpened() {}
    /// It hears the offer's ends while it is open.
    virtual void Listen(bool on) = 0;
    /// Once the offer shows the pack: for what this popup shows otherwise than every pack's.
    virtual void OnFilled(PackOfferView&) {}

    /// The offer has ended under the player's eyes: a word, and a second later the popup closes.
    void CloseAsEnded() {
        NotifierCommon::Show("Event ended!");
        this->StartRoutine(CloseSoon());
    }

    void Build(ui::Node& root) override {
        const PackPopupLook look = Look();
        panel_ =
            &kit::Panel(root, TitleOf(indexPack_), {.onClose = this->Bind(&Popup::OnClickBack), .tone = look.tone});
        picture_ = &kit::Showcase(*panel_, PictureOf(indexPack_), kPictureHeight);
        picture_->Named("Background");
        background_ = &picture_->GetNode().Add<Animator>();
        background_->Add(PackPopupAppearClip());
        background_->Add(PackPopupIdleClip());
        kit::Body(*panel_, look.body);
        offer_ = &ui::AddWidget<PackOfferView>(*panel_, "Offer", this->Bind(&PackPopup::OnClickBuyPack));
    }

    void OnEnabled() override {
        Listen(true);
        OnOpened();
        this->StartRoutine(Fill());
        this->StartRoutine(PlayBackground());
    }

    void OnDisabled() override { Listen(false); }

    void OnBackKey() override {
        // While the store is asked, the key belongs to its sheet.
        if (!IAPManager::Instance().IsBuying()) this->OnClickBack();
    }

    std::pair<std::string, RewardList> data_;
    int indexPack_ = 1;

private:
    /// A frame after it opens: the price, and a tile for each reward of some amount.
    Routine Fill() {
        co_await NextFrame();
        offer_->SetPack(data_);
        OnFilled(*offer_);
    }

    Routine PlayBackground() {
        background_->Stop();
        background_->Play("appear", {.loop = false});
        co_await WaitSeconds(kAppearSeconds);
        background_->Play("idle", {.loop = true});
    }

    Routine CloseSoon() {
        co_await WaitSeconds(1);
        this->OnClickBack();
    }

    /// Granted already: the notice takes this popup's place.
    void ClaimReward() { IAPManager::ShowSuccessReplace(this->Bind(&PackPopup::AnimationClaim)); }

    void AnimationClaim() {
        std::vector<RewardFlight::Tile> tiles;
        for (const Handle<UIReward>& widget : offer_->RewardWidgets())
            if (widget && widget->RewardData) tiles.push_back({*widget->ImageReward, widget->RewardData});
        RewardFlight::Start(std::move(tiles), RewardFlight::Here());
        OnClaimed();
    }

    kit::PanelView* panel_ = nullptr;
    ui::Image* picture_ = nullptr;
    PackOfferView* offer_ = nullptr;
    Animator* background_ = nullptr;
};

/// The popup of an offer of two timed packs, a main one (1) and a bonus one (2), each with its own picture and reason.
/// Bought here, the pack shown is off sale for the rest of the run; the popup hears both packs' ends.
template <class T, class Main, class Bonus>
class PairedPackPopup : public PackPopup<T> {
protected:
    struct Pair {
        const char* mainPicture;
        const char* bonusPicture;
        std::string mainWhy, bonusWhy;
    };
    virtual Pair Packs() const = 0;
    /// After a pack has gone off sale here, before the shop's list is brought up to date.
    virtual void AfterClaimed() {}
    /// Either pack has ended while the popup is open.
    virtual void OnEndEvent() = 0;

    Sprite PictureOf(int indexPack) const override {
        return Sprite(indexPack == 2 ? Packs().bonusPicture : Packs().mainPicture);
    }
    std::string Why() const override { return ShowsBonus() ? Packs().bonusWhy : Packs().mainWhy; }

    void OnClaimed() override {
        if (ShowsBonus()) {
            TakeOffSale<Bonus>();
        } else {
            TakeOffSale<Main>();
        }
        AfterClaimed();
        if (MyBannerController* list = MyBannerController::TryInstance()) list->UpdateBannerActive();
    }

    void Listen(bool on) override {
        const auto heard = this->Bind(&PairedPackPopup::OnEndEvent);
        if (on) {
            Messenger::Subscribe<typename Main::EndMessage>(heard);
            Messenger::Subscribe<typename Bonus::EndMessage>(heard);
        } else {
            Messenger::UnSubscribe<typename Main::EndMessage>(heard);
            Messenger::UnSubscribe<typename Bonus::EndMessage>(heard);
        }
    }

private:
    bool ShowsBonus() const { return this->indexPack_ == 2; }

    template <class W>
    static void TakeOffSale() {
        Messenger::Send<typename W::EndMessage>();
        GameDataCenter::Remove<W>();
    }
};

}  // namespace lanehop
