/*
 * Builds the fixed offers once in the constructor, and hands out their rewards when a purchase
 * completes. OnInitialize loads the saved ad count, refills it on a new day and saves it again.
 * The ShopGrants functions fetch the shop through GameDataCenter, so a purchase pays out from the
 * same packs that the shop lists.
 */
#include "shop/wrapper_shop.h"

#include "ads/ads_manager.h"
#include "player/config/game_context.h"
#include "player/records/client_data.h"
#include "player/records/stored_record.h"
#include "shop/remove_ads/remove_ads_pack.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

constexpr std::string_view kSaveKey = "SaveShopData";

constexpr struct {
    std::string_view key;
    int gold;
} kGoldPacks[] = {{WrapperShop::kAdsKey, 200}, {"inapp_2_usd", 2000},   {"inapp_8_usd", 10000},
                  {"inapp_15_usd", 21000},     {"inapp_30_usd", 46000}, {"inapp_50_usd", 90000},
                  {"inapp_100_usd", 200000}};

constexpr int kRemoveAdsGold = 1000;

}  // namespace

WrapperShop::WrapperShop() {
    for (const auto& [key, gold] : kGoldPacks)
        ListGoldPack.push_back({{std::string(key), {std::make_shared<GoldReward>(gold)}}});

    using enum BoosterReward::Enum;
    RemoveAdsPack.key = IAPCatalog::Name(IAPCatalog::Enum::inapp_remove_ads);
    RemoveAdsPack.lsRewards = {std::make_shared<GoldReward>(kRemoveAdsGold)};
    for (const auto booster : {SortBooster, ShuffleBooster, VIPBooster, MergeBooster})
        RemoveAdsPack.lsRewards.push_back(std::make_shared<BoosterReward>(1, booster));
    // Read once, at construction: a value that changes in GameContext later does not reach the
    // pack.
    RemoveAdsPack.levelShow = GameContext::GetDataAB(KeyDataConfig::levelShowRemoveAds);
}

void WrapperShop::OnInitialize() {
    // With no record, day is 0, so the check below sees a new day and fills the ad packs.
    data_ = LoadRecord<ShopData>(kRecordName<ShopData>).value_or(ShopData{});
    // A clock set back gives no fresh packs: a stored day of 120 against a current 119 leaves the
    // count as it was.
    if (data_.day < WrapperTime::CurrentDay()) {
        data_.goldAdsTime = kAdsPacksPerDay;
        data_.day = WrapperTime::CurrentDay();
    }
    SaveOnClient();
    GameDataCenter::GetOrCreate<WrapperRemoveAdsPack>();
}

void WrapperShop::BuyGoldPackAds() {
    data_.goldAdsTime = std::max(data_.goldAdsTime - 1, 0);
    SaveOnClient();
}

void WrapperShop::SaveOnClient() {
    // The action reads data_ when it runs, not when it is queued, so a delayed save writes the
    // latest count.
    DoAllTheSameThingOneTime::DoAction(std::string(kSaveKey), {},
                                       Bind([this] { StoreRecord(kRecordName<ShopData>, data_); }));
}

const GoldPack* WrapperShop::FindGoldPack(std::string_view key) const {
    // The result points into ListGoldPack, so it is good only until that vector changes.
    const auto found = std::ranges::find(ListGoldPack, key, &GoldPack::key);
    return found == ListGoldPack.end() ? nullptr : &*found;
}

// With levelShow 10 the offer starts at LevelCurrent 9.
bool WrapperShop::IsRemoveAdsShown() const {
    // The next level to play, which a stored record may put at the very end of an int.
    return std::int64_t{GameContext::LevelCurrent()} + 1 >= RemoveAdsPack.levelShow && !AdsManager::IsRemoveAds();
}

void ShopGrants::GoldPack(const PurchaseRequest& paid) {
    // Inside this function the plain name GoldPack means the function itself, hence the qualified
    // type.
    const lanehop::GoldPack* pack = GameDataCenter::GetOrCreate<WrapperShop>().FindGoldPack(paid.productId);
    if (!pack) return Log::Error("[WrapperShop] No gold pack sells {}", paid.productId);
    BaseCollector::Claim(pack->lsRewards, {paid.detail, paid.where});
}

void ShopGrants::RemoveAds(const PurchaseRequest& paid) {
    BaseCollector::Claim(GameDataCenter::GetOrCreate<WrapperShop>().RemoveAdsPack.lsRewards, {paid.detail, paid.where});
    AdsManager::SetRemoveAds(true);
    ClientData::ChangeUserInfo([](UserInfo& user) { user.isRemoveAds = 1; });
}

}  // namespace lanehop
