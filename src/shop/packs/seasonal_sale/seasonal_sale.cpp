/*
 * Takes a sale's purchase from the store request to its grant, and remembers purchases the server
 * has yet to hear of. The chosen pack travels as JSON inside the request and is read back when the
 * purchase is granted. `NoteUnsent` and `TakeUnsent` share one stored note per sale: the first
 * adds to it while no sale object exists, the second empties it when the server's copy arrives.
 */
#include "shop/packs/seasonal_sale/seasonal_sale.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/io/prefs.h"
#include "engine/io/record_check.h"
#include "player/records/record_rules.h"
#include "player/records/stored_record.h"
#include "player/rewards/reward_extensions.h"

namespace lanehop::SalePurchase {
namespace {

std::string UnsentKey(const std::string& key) { return key + "Unsent"; }

/// Each of these was paid for, and no player pays that often before the server is heard from again: a stored note
/// that says more has been tampered with.
constexpr int kMostUnsent = 100;

}  // namespace

void Buy(const SaleTerms& terms, int index, Action onBought, Action onFailed) {
    const SalePack& pack = terms.packs[index == 0 ? 0 : 1];
    const SaleOffer offer{.index = index, .contents = pack.contents};
    IAPManager::Instance().BuyProduct({pack.productId, terms.where, terms.why, ToJson(offer)}, std::move(onBought),
                                      std::move(onFailed));
}

std::optional<SaleOffer> OfferOf(const PurchaseRequest& paid) {
    // A `JsonError` from the parsing or the checks ends here as an empty result, on which the
    // granter stops before it claims or counts.
    try {
        return FromCheckedJson<SaleOffer>(Json::Parse(paid.offer), GameRecordRules());
    } catch (const JsonError& failure) {
        Log::Error("[SalePurchase] The purchase of {} names no pack of {} [{}]", paid.productId, paid.detail,
                   failure.what());
        return std::nullopt;
    }
}

void GrantContents(const SaleTerms& terms, const SaleOffer& offer) {
    const ResourceInfo info{terms.why, terms.where};
    for (const RewardInfo& row : offer.contents)
        if (const auto reward = RewardExtensions::CastToReward(row)) BaseCollector::Claim(*reward, info);
}

void NoteUnsent(const std::string& key, int id, int index) {
    // Any other index would write outside the two counters.
    if (index < 0 || index >= kSalePacks) return;
    SalePurchasesUnsent unsent = LoadRecord<SalePurchasesUnsent>(UnsentKey(key)).value_or(SalePurchasesUnsent{});
    // A note of an earlier run is of no use to this one.
    if (unsent.id != id) unsent = {.id = id};
    ++unsent.buy[index];
    StoreRecord(UnsentKey(key), unsent);
}

std::array<int, kSalePacks> TakeUnsent(const std::string& key, int id) {
    const std::optional<SalePurchasesUnsent> unsent = LoadRecord<SalePurchasesUnsent>(UnsentKey(key));
    if (!unsent) return {};
    // Deleted before the run is compared, so a note of another run goes too, and a second call
    // cannot count the same purchases again.
    Prefs::DeleteKey(UnsentKey(key));
    if (unsent->id != id) return {};
    std::array<int, kSalePacks> counts{};
    // The caller loops this many times: a stored 250 comes back as 100, and -3 as 0.
    for (int index = 0; index < kSalePacks; ++index) counts[index] = std::clamp(unsent->buy[index], 0, kMostUnsent);
    return counts;
}

}  // namespace lanehop::SalePurchase
