// Buying a pack: the rows the player was shown travel with the purchase, so that what was paid for is granted,
// and counted on the pack, exactly once, also when the app dies before the grant.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common_ui/store/iap_manager.h"
#include "player/records/stored_record.h"
#include "player/rewards/reward_extensions.h"
#include "shop/packs/wrapper_pack.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {

/// Kept with the purchase, in the request's `offer`.
struct PackOffer {
    std::vector<RewardInfo> rewards;  // as shown when the player paid
    bool byBanner = false;            // bought through a pack's banner, which the starter pack counts
    bool doubleGold = false;          // the starter pack's day of doubled gold, as shown when the player paid
};
BOOST_DESCRIBE_STRUCT(PackOffer, (), (rewards, byBanner, doubleGold))

namespace PackPurchase {

/// Asks the store for the pack's product. On completion its rows are granted and its purchase counted, in that
/// frame, and then `onBought` shows the player what they got.
void Buy(const IPack& pack, const std::string& where, const std::string& why, Action onBought, bool byBanner = false);
/// The same for a pack that bends its product, and may start a day of doubled gold, as the player was shown.
void BuyAs(const IPack& pack, const std::string& product, bool doubleGold, const std::string& where,
           const std::string& why, Action onBought, bool byBanner = false);
/// The same for the product and rows a popup shows, which may be fewer than the pack's.
void BuyShown(const std::pair<std::string, RewardList>& shown, const std::string& where, const std::string& why,
              Action onBought);
/// What the purchase carries; a default one when it carries none that can be read.
PackOffer OfferOf(const PurchaseRequest& paid);

/// The rows of a pack purchase. Empty when the request carries none that can be read.
std::vector<RewardInfo> RowsOf(const PurchaseRequest& paid);
/// Grants the rows, each as its kind of reward, with the purchase's reason and place.
void GrantRows(const PurchaseRequest& paid);

/// What stood just before the last pack was granted, for the animations that follow: a granted slot makes the bonus
/// slot run, so only this tells whether the purchase started it.
struct BeforeGrant {
    bool bonusSlot = false;  // a bonus slot was running
};
const BeforeGrant& StateBeforeLastGrant();
/// The rows, and the purchase through a banner counted for the starter pack. Notes what stood before.
void GrantPackRows(const PurchaseRequest& paid);

/// Purchases counted on a pack's saved record while the pack was not there to tell the server, by its key.
int UnsentPurchases(const std::string& key);
void SetUnsentPurchases(const std::string& key, int count);

/// The granter of pack W: the rows, then one more purchase on the pack, registered or only saved.
template <class W>
void Grant(const PurchaseRequest& paid) {
    GrantPackRows(paid);
    if (W* pack = GameDataCenter::Get<W>()) return pack->ModifyBuyPack();
    // A pack that its server message has not made in this run yet still counts the purchase in its record, and
    // notes that the server has yet to hear of it.
    using PackData = std::remove_cvref_t<decltype(*std::declval<W&>().data)>;
    if (auto record = LoadRecord<PackData>(W::Key())) {
        ++record->buy;
        ++record->sequence;
        StoreRecord(W::Key(), *record);
        SetUnsentPurchases(W::Key(), UnsentPurchases(W::Key()) + 1);
    }
}

/// After the pack's server copy, given whether it replaced the device's: the purchases the server had not heard of
/// are counted on it again, if it did, and sent.
template <class W>
void AfterServerCopy(W& pack, bool serverWon) {
    const int unsent = UnsentPurchases(W::Key());
    if (unsent <= 0) return;
    SetUnsentPurchases(W::Key(), 0);
    if (!serverWon) return pack.SaveAndSend();
    for (int i = 0; i < unsent; ++i) pack.ModifyBuyPack();
}

/// Hands pack W the server's copy, and counts again the purchases that the copy overwrote.
template <class W, class Record>
void SyncFromServer(const Record& server) {
    W& pack = GameDataCenter::GetOrCreate<W>();
    const bool serverWins = W::ServerWins(pack.data, server);
    pack.SyncFromServer(server);
    AfterServerCopy(pack, serverWins);
}

}  // namespace PackPurchase

/// A pack's server message: it makes the pack, hands it the server's copy, and makes sure each of `Groups`, the
/// offers built on the pack, exists.
///
///     struct SCRevival : SCPack<SCRevival, WrapperRevival, RevivalData, WrapperGroupRevivalPack> {};
template <class Self, class Wrapper, class Record, class... Groups>
struct SCPack : WithFields<Self, SCMessage> {
    void OnData() override {
        PackPurchase::SyncFromServer<Wrapper>(data);
        (GameDataCenter::GetOrCreate<Groups>(), ...);
    }
    Record data;
};

}  // namespace lanehop
