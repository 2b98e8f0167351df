/*
 * Sends a pack's reward rows to the store as JSON inside the purchase request, and later grants
 * from that JSON without asking the pack again. The buying functions differ in where the product
 * and rows come from, and all end in BuyProduct. On the way back GrantPackRows notes the level's
 * state, claims the rows and then counts a banner purchase. Separately, a saved map keeps the
 * number of unsent purchases by pack key.
 */
#include "shop/packs/pack_purchase.h"

#include "engine/base/log.h"
#include "engine/io/prefs.h"
#include "engine/io/record_check.h"
#include "player/records/record_rules.h"
#include "shop/packs/pack_purchase_counter.h"
#include "toolkit/reward/reward.h"

namespace lanehop::PackPurchase {
namespace {

// One shared value that the next grant overwrites; StateBeforeLastGrant returns a reference to it,
// so copy what must outlast a wait.
BeforeGrant& LastGrant() { return Immortal<BeforeGrant>(); }

constexpr char kUnsentKey[] = "PackPurchasesUnsent";
using Unsent = std::map<std::string, int>;
/// More than anyone buys before the server has heard of it: a note that says more was tampered with.
constexpr int kMostUnsent = 100;

bool ByBanner(const PurchaseRequest& paid) {
    // An offer that cannot be read counts as not bought through a banner.
    const auto offer = TryFromJson<PackOffer>(paid.offer);
    return offer && offer->byBanner;
}

}  // namespace

void Buy(const IPack& pack, const std::string& where, const std::string& why, Action onBought, bool byBanner) {
    BuyAs(pack, pack.GetPack().first, false, where, why, std::move(onBought), byBanner);
}

void BuyAs(const IPack& pack, const std::string& product, bool doubleGold, const std::string& where,
           const std::string& why, Action onBought, bool byBanner) {
    PackOffer offer{.byBanner = byBanner, .doubleGold = doubleGold};
    for (const auto& reward : pack.GetPack().second)
        if (reward) offer.rewards.push_back({reward->Name(), reward->Amount(), ""});
    IAPManager::Instance().BuyProduct({product, where, why, ToJson(offer)}, std::move(onBought));
}

void BuyShown(const std::pair<std::string, RewardList>& shown, const std::string& where, const std::string& why,
              Action onBought) {
    // Product and rows come from the caller's pair, and byBanner stays false, so the starter pack
    // does not count this purchase.
    PackOffer offer;
    for (const auto& reward : shown.second)
        if (reward) offer.rewards.push_back({reward->Name(), reward->Amount(), ""});
    IAPManager::Instance().BuyProduct({shown.first, where, why, ToJson(offer)}, std::move(onBought));
}

PackOffer OfferOf(const PurchaseRequest& paid) { return TryFromJson<PackOffer>(paid.offer).value_or(PackOffer{}); }

std::vector<RewardInfo> RowsOf(const PurchaseRequest& paid) {
    try {
        // Held to the bounds of a pack's record from the server, as what the player was shown came from one.
        return FromCheckedJson<PackOffer>(Json::Parse(paid.offer), GameRecordRules()).rewards;
    } catch (const JsonError& failure) {
        // One parse or bounds error drops the whole list, so GrantRows then claims nothing.
        Log::Error("[PackPurchase] The purchase of {} names no rows [{}]", paid.productId, failure.what());
        return {};
    }
}

void GrantRows(const PurchaseRequest& paid) {
    const ResourceInfo info{paid.detail, paid.where};
    // A row that yields no reward is skipped, and the rows after it are still claimed.
    for (const RewardInfo& row : RowsOf(paid))
        if (const auto reward = RewardExtensions::CastToReward(row)) BaseCollector::Claim(*reward, info);
}

const BeforeGrant& StateBeforeLastGrant() { return LastGrant(); }

int UnsentPurchases(const std::string& key) {
    const Unsent unsent = TryFromJson<Unsent>(Prefs::GetString(kUnsentKey)).value_or(Unsent{});
    const auto found = unsent.find(key);
    // The limit applies on reading, not on saving: a stored 101 reads as 100, a stored -3 as 0.
    return found == unsent.end() ? 0 : std::clamp(found->second, 0, kMostUnsent);
}

void SetUnsentPurchases(const std::string& key, int count) {
    // The whole map is read and written back, so the other packs' counts survive. If the text
    // cannot be read, the new map holds at most this key.
    Unsent unsent = TryFromJson<Unsent>(Prefs::GetString(kUnsentKey)).value_or(Unsent{});
    if (count > 0) {
        unsent[key] = count;
    } else {
        unsent.erase(key);
    }
    Prefs::SetString(kUnsentKey, ToJson(unsent));
}

void GrantPackRows(const PurchaseRequest& paid) {
    // Must come before GrantRows: a granted slot would make IsBonusSlot true and hide whether one
    // was already running.
    LastGrant() = {.bonusSlot = GameContext::WrapperLevel().IsBonusSlot()};
    GrantRows(paid);
    if (ByBanner(paid)) StarterPackManager::BuyRandomPack();
}

}  // namespace lanehop::PackPurchase
