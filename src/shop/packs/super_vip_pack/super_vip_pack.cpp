/*
 * Holds the price, contents and purchase state of the three Super VIP tiers. The static lookups
 * turn a tier from 1 to 3 into its product, rows or reason, and give an empty result for other
 * numbers. Grant() activates the status, hands out the rows and marks the tier, through
 * UpdateBuyCount() when the pack is registered or else straight in the stored record. Both ways
 * clear the marks once all three are set.
 */
#include "shop/packs/super_vip_pack/super_vip_pack.h"

#include "player/records/client_data.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/pack_purchase.h"
#include "shop/super_vip/wrapper_super_vip.h"

namespace lanehop {
namespace {

constexpr std::array<const char*, WrapperSuperVipPack::kTiers> kFirstPurchasePrice = {"inapp_1_usd", "inapp_2_usd",
                                                                                      "inapp_3_usd"};
constexpr std::array<const char*, WrapperSuperVipPack::kTiers> kPurchasedPrice = {"inapp_2_usd", "inapp_3_usd",
                                                                                  "inapp_4_usd"};
constexpr std::array<const char*, WrapperSuperVipPack::kTiers> kWhy = {
    Why_SourceSink::SuperVipPack1, Why_SourceSink::SuperVipPack2, Why_SourceSink::SuperVipPack3};

bool IsTier(int tier) { return tier >= 1 && tier <= WrapperSuperVipPack::kTiers; }

}  // namespace

void SCSuperVipPack::OnData() { GameDataCenter::GetOrCreate<WrapperSuperVipPack>().SyncFromServer(data); }

// For tier 2 a player without VIP points gets "inapp_2_usd", and one with points "inapp_3_usd".
std::string WrapperSuperVipPack::GetKeyPrice(int tier) {
    if (!IsTier(tier)) return {};
    const bool firstBuyer = ClientData::UserInfo().vipPoint <= 0;
    return (firstBuyer ? kFirstPurchasePrice : kPurchasedPrice)[tier - 1];
}

const std::vector<RewardInfo>& WrapperSuperVipPack::ItemsOf(int tier) {
    // Indexed by the tier itself: slot 0 serves numbers that are no tier, and slot 1 is empty
    // because tier 1 gives the status alone. Being static, the lists can be returned by reference.
    static const std::array<std::vector<RewardInfo>, kTiers + 1> items = {{
        {},
        {},
        {{"Gold", 1000, ""}, {"Shuffle", 1, ""}},
        {{"Gold", 2000, ""}, {"Merge", 2, ""}, {"Vip", 2, ""}},
    }};
    return items.at(IsTier(tier) ? tier : 0);
}

std::string WrapperSuperVipPack::WhyOf(int tier) { return IsTier(tier) ? kWhy[tier - 1] : ""; }

void WrapperSuperVipPack::UpdateBuyCount(int index) {
    if (!data || index < 0 || index >= kTiers) return;
    data->buyCount[index] = 1;
    // With marks 1, 1, 0 and index 2 the set becomes 1, 1, 1 and is cleared to 0, 0, 0 before
    // saving, so a full set is not what gets stored or sent.
    if (CheckBuyAll()) data->buyCount.fill(0);
    SaveAndSend();
}

bool WrapperSuperVipPack::CheckBuyAll() const {
    return data && std::ranges::all_of(data->buyCount, [](int count) { return count != 0; });
}

void WrapperSuperVipPack::Grant(int tier, const PurchaseRequest& paid) {
    GameDataCenter::GetOrCreate<WrapperSuperVIP>().ActiveSuperVipImmediately();
    PackPurchase::GrantRows(paid);
    // UpdateBuyCount() counts from 0, so tier 3 is passed as 2.
    if (auto* pack = GameDataCenter::Get<WrapperSuperVipPack>()) return pack->UpdateBuyCount(tier - 1);
    // Bought before the server's message came in this run: the mark goes into the stored record.
    if (auto record = LoadRecord<SuperVipPackData>(Key()); record && IsTier(tier)) {
        record->buyCount[tier - 1] = 1;
        if (std::ranges::all_of(record->buyCount, [](int count) { return count != 0; })) record->buyCount.fill(0);
        // This path bypasses SaveAndSend(), so the sequence is raised and the record stored by
        // hand. With no stored record, no mark is made.
        ++record->sequence;
        StoreRecord(Key(), *record);
    }
}

// The marks start at 0, so a record made on the device has all three tiers on sale.
std::optional<SuperVipPackData> WrapperSuperVipPack::OnInitClient() {
    SuperVipPackData record;
    record.day = WrapperTime::CurrentDay();
    record.endTime = WrapperTime::SecondNextDay();
    return record;
}

}  // namespace lanehop
