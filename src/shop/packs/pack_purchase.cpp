#include "shop/packs/pack_purchase.h"

#include "engine/base/log.h"
#include "engine/io/record_check.h"
#include "toolkit/reward/reward.h"

namespace lanehop::PackPurchase {

void Buy(const IPack& pack, const std::string& where, const std::string& why, Action onBought) {
    const auto [product, rewards] = pack.GetPack();
    PackOffer offer;
    for (const auto& reward : rewards)
        if (reward) offer.rewards.push_back({reward->Name(), reward->Amount(), ""});
    IAPManager::Instance().BuyProduct({product, where, why, ToJson(offer)}, std::move(onBought));
}

std::vector<RewardInfo> RowsOf(const PurchaseRequest& paid) {
    try {
        return FromCheckedJson<PackOffer>(Json::Parse(paid.offer), RecordRules()).rewards;
    } catch (const JsonError& failure) {
        Log::Error("[PackPurchase] The purchase of {} names no rows [{}]", paid.productId, failure.what());
        return {};
    }
}

void GrantRows(const PurchaseRequest& paid) {
    const ResourceInfo info{paid.detail, paid.where};
    for (const RewardInfo& row : RowsOf(paid))
        if (const auto reward = RewardExtensions::CastToReward(row)) BaseCollector::Claim(*reward, info);
}

}  // namespace lanehop::PackPurchase
