// A seasonal sale: two packs whose products and contents the game itself defines, each with a bubble of its own on
// the home screen, and one popup that shows the pack of the bubble tapped. The server only opens the sale, with the
// end of its season, and keeps the count of each pack's purchases. The sales are one design over their terms:
//
//     class WrapperChristmasSale : public SeasonalSale<WrapperChristmasSale, ChristmasSalePackData,
//                                                      CSChristmasSalePackUpdate> {
//     public:
//         static const SaleTerms& Terms();
//     };
//     struct SCChristmasSalePack : SCSale<SCChristmasSalePack, WrapperChristmasSale, ChristmasSalePackData> {};
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common_ui/store/iap_manager.h"
#include "engine/render/sprite.h"
#include "net/message.h"
#include "player/records/wrapper_event.h"
#include "player/rewards/rewards.h"
#include "toolkit/kit/tone.h"

namespace lanehop {

/// A sale sells two packs: 0 and 1.
inline constexpr int kSalePacks = 2;

/// One pack of a sale.
struct SalePack {
    std::string productId;
    int saleOff = 0;                   // the saving its popup states, in percent; at 0, what its contents are worth
    std::vector<RewardInfo> contents;  // the gold first, then the boosters
};

/// How a sale looks: its popup and its bubbles.
struct SaleLook {
    std::string title;  // "Christmas Sale {0}", with the pack's number counted from 1
    std::string blurb;
    Sprite picture;  // the popup's
    kit::Tone tone;
    /// Whether the popup warns of the sale's last days (fewer than SalePopupView::kLastDays left).
    bool warnsLastDays = false;

    std::array<std::string, kSalePacks> buttons;  // the bubbles' button node names, by pack: "ChristmasSale1"
    std::string caption;                          // until the countdown fills it
    kit::Tone bubbleTone;
    std::array<Sprite, kSalePacks> icons;  // the bubbles' pictures, by pack
    /// When named, each bubble carries both pictures as skins of these names and wears that of its pack; otherwise
    /// each bubble is made with its own.
    std::array<std::string, kSalePacks> skins;
    std::string introClip, idleClip;  // the first plays once, then the second loops for a while, and again
};

/// All that sets one sale apart from another.
struct SaleTerms {
    std::string why, where;  // the reason and place of its purchases and their grants
    std::array<SalePack, kSalePacks> packs;
    SaleLook look;
};

/// Kept with a purchase, in the request's `offer`: which pack, and what it was shown to hold.
/// The record of a sale: its run, its end, and the purchases of each of its two packs. Each sale has a record type of
/// its own on this base.
struct SaleData : EData {
    int buy = 0;   // purchases of pack 0
    int buy2 = 0;  // purchases of pack 1
};
BOOST_DESCRIBE_STRUCT(SaleData, (EData), (buy, buy2))

/// What a purchase carries of the pack it buys. The contents are the game's own, never the stored request's.
struct SaleOffer {
    int index = 0;
};
BOOST_DESCRIBE_STRUCT(SaleOffer, (), (index))

/// Purchases counted on a sale's stored record while the sale was not there to tell the server, with the run of the
/// sale they were made in.
struct SalePurchasesUnsent {
    int id = 0;
    std::array<int, kSalePacks> buy{};
};
BOOST_DESCRIBE_STRUCT(SalePurchasesUnsent, (), (id, buy))

namespace SalePurchase {

/// Asks the store for pack `index` of the sale, with what it holds as shown. `onBought` only shows the result.
void Buy(const SaleTerms& terms, int index, Action onBought, Action onFailed = {});
/// What the purchase carries; nothing, logged, when it carries nothing that can be read.
/// The pack that the purchase names, if it is one of the sale's and the product paid for is that pack's.
std::optional<SaleOffer> OfferOf(const PurchaseRequest& paid, const SaleTerms& terms);
/// Grants the contents, each as its kind of reward, with the sale's reason and place.
void GrantContents(const SaleTerms& terms, const SalePack& pack);

void NoteUnsent(const std::string& key, int id, int index);
/// Takes the note of the sale under `key`: its counts by pack, for run `id` only; none for another run.
std::array<int, kSalePacks> TakeUnsent(const std::string& key, int id);

}  // namespace SalePurchase

template <class W, std::derived_from<EData> Data, std::derived_from<CSEvent<Data>> CS>
class SeasonalSale : public WrapperEvent<W, Data, CS>, public IBubbleLeft {
    using Base = WrapperEvent<W, Data, CS>;

public:
    /// Sent on the messenger in the frame pack `index` is bought: that pack's bubble hides, and the popup closes.
    struct EndTimeEvent {
        int index = 0;
    };

    /// The purchases of each pack: [buy, buy2].
    std::array<int, kSalePacks> BuyNum() const {
        return this->data ? std::array{this->data->buy, this->data->buy2} : std::array<int, kSalePacks>{};
    }
    /// Pack 0, and for any other index pack 1.
    static const SalePack& GetPack(int index) { return W::Terms().packs[index == 0 ? 0 : 1]; }
    /// Whole days until the end, rounded down.
    int GetDatLeft() const {
        if (!this->data) return 0;
        return static_cast<int>((this->data->endTime - WrapperTime::CurrentSecond()) / WrapperTime::SecondOneDay);
    }

    /// One more purchase of pack 0 or 1; any other index counts nothing. Saved and sent either way.
    void ModifyBuyPack(int index) {
        if (this->data) Count(*this->data, index);
        this->SaveAndSend();
    }

    /// The sale is over: it leaves the registry, and its countdown goes. Its bubbles have hidden themselves at 0.
    void EndEvent() {
        WrapperTime::Remove(Base::Key());
        GameDataCenter::Remove<W>();
    }

    /// The granter: the contents shown, then the purchase counted, in the frame it completes. On a sale that its
    /// server message has not made in this run yet, the count goes into its stored record, and the server hears of
    /// it when the sale comes.
    static void Grant(const PurchaseRequest& paid) {
        const std::optional<SaleOffer> offer = SalePurchase::OfferOf(paid, W::Terms());
        if (!offer) return;
        SalePurchase::GrantContents(W::Terms(), GetPack(offer->index));
        Messenger::Send(EndTimeEvent{offer->index});
        if (W* sale = GameDataCenter::Get<W>()) return sale->ModifyBuyPack(offer->index);
        Data record = LoadRecord<Data>(Base::Key()).value_or(Data{});
        Count(record, offer->index);
        ++record.sequence;
        StoreRecord(Base::Key(), record);
        SalePurchase::NoteUnsent(Base::Key(), record.id, offer->index);
    }

    /// What the server message does: makes the sale, hands it the server's copy, and counts again what that copy
    /// overwrote of purchases the server had not heard of.
    static void SyncFromServerMessage(const Data& server) {
        W& sale = GameDataCenter::GetOrCreate<W>();
        // As WrapperEvent::SyncFromServer decides.
        const bool serverWins = !sale.data || server.sequence >= sale.data->sequence || server.id != sale.data->id;
        sale.SyncFromServer(server);
        const std::array unsent = SalePurchase::TakeUnsent(Base::Key(), server.id);
        if (unsent == std::array<int, kSalePacks>{}) return;
        if (serverWins)
            for (int index = 0; index < kSalePacks; ++index)
                for (int i = 0; i < unsent[index]; ++i) Count(*sale.data, index);
        sale.SaveAndSend();
    }

protected:
    void OnSyncFromServerComplete() override {
        WrapperTime::Add(Base::Key(), this->data->endTime, {}, this->Bind(&SeasonalSale::EndEvent));
    }
    void OnInitNewDay() override {}
    /// Counts nothing and ends at once, until the server says otherwise.
    std::optional<Data> OnInitClient() override {
        Data record;
        record.day = WrapperTime::CurrentDay();
        return record;
    }

private:
    static void Count(Data& record, int index) {
        if (index == 0) ++record.buy;
        if (index == 1) ++record.buy2;
    }
};

/// A sale's server message: makes the sale and hands it the server's copy.
template <class Self, class W, class Record>
struct SCSale : WithFields<Self, SCMessage> {
    void OnData() override { W::SyncFromServerMessage(data); }
    Record data;
};

}  // namespace lanehop
