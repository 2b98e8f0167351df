// Buying a pack: the rows the player was shown travel with the purchase, so that what was paid for is granted,
// and counted on the pack, exactly once, also when the app dies before the grant.
#pragma once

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
};
BOOST_DESCRIBE_STRUCT(PackOffer, (), (rewards))

namespace PackPurchase {

/// Asks the store for the pack's product. On completion its rows are granted and its purchase counted, in that
/// frame, and then `onBought` shows the player what they got.
void Buy(const IPack& pack, const std::string& where, const std::string& why, Action onBought);

/// The rows of a pack purchase. Empty when the request carries none that can be read.
std::vector<RewardInfo> RowsOf(const PurchaseRequest& paid);
/// Grants the rows, each as its kind of reward, with the purchase's reason and place.
void GrantRows(const PurchaseRequest& paid);

/// The granter of pack W: the rows, then one more purchase on the pack, registered or only saved.
template <class W>
void Grant(const PurchaseRequest& paid) {
    GrantRows(paid);
    if (W* pack = GameDataCenter::Get<W>()) return pack->ModifyBuyPack();
    // A pack that its server message has not made in this run yet still counts the purchase in its record.
    using PackData = std::remove_cvref_t<decltype(*std::declval<W&>().data)>;
    if (auto record = LoadRecord<PackData>(W::Key())) {
        ++record->buy;
        ++record->sequence;
        StoreRecord(W::Key(), *record);
    }
}

}  // namespace PackPurchase

}  // namespace lanehop
