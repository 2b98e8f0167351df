#include "drive/watched_store.h"

#include <regex>
#include <set>

#include "common_ui/store/iap_manager.h"
#include "drive/driver.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/record.h"
#include "platform/ad_market.h"
#include "sdk/facade/vocabulary.h"

namespace lanehop::drive {
namespace {

constexpr char kBookFile[] = "driver-purchases.json";

/// Of every five purchases, three are paid, one is cancelled and one fails.
constexpr StoreScript::Answer kRandomAnswers[] = {StoreScript::Answer::Buy, StoreScript::Answer::Buy,
                                                  StoreScript::Answer::Buy, StoreScript::Answer::Cancel,
                                                  StoreScript::Answer::Fail};

/// The reasons of grants that only a watched rewarded ad pays for.
const std::set<std::string, std::less<>>& AdReasons() {
    using namespace Why_SourceSink;
    static const std::set<std::string, std::less<>> reasons{WatchAdsBuyBooster, EndLevel_Ads, LiveShopAds,
                                                            DailyRewardAdsGold, PackGoldAds};
    return reasons;
}

std::filesystem::path BookPath() { return Paths::Data() / kBookFile; }

/// The game logs each resource it grants or takes with its reason; these lines are the grants.
std::optional<std::smatch> GrantIn(const std::string& line) {
    static const std::regex kGrant(
        R"(^LOG RESOURCE =+ flowType : Source - itemType : (\S*) - currency : (\S*) - +itemId : .* - amount : (-?\d+)$)");
    // The match keeps iterators into `line`, so the caller's string must outlive the result; Heard
    // makes a named copy for this.
    std::smatch match;
    return std::regex_match(line, match, kGrant) ? std::optional(match) : std::nullopt;
}

// The request's detail is also the reason its grants are logged with, which is how Finish and
// CheckGrants pair the two.
std::string DetailOf(const StorePurchase& purchase) {
    const auto request = TryFromJson<PurchaseRequest>(purchase.request);
    return request ? request->detail : "";
}

}  // namespace

// Starts from the market's present count, so rewards reported before this store existed are not
// added to the book.
WatchedStore::WatchedStore(Rng& random)
    : standIn_(IStore::MakeStandIn()), random_(random), rewardsNoted_(AdMarket::Current().RewardsReported()) {}

WatchedStore& WatchedStore::Current() {
    auto* watched = dynamic_cast<WatchedStore*>(&IStore::Current());
    if (!watched) Fail("the driver does not watch the store");
    return *watched;
}

void WatchedStore::Purchase(const std::string& productId, std::string request, Callback<void(StoreAnswer)> onEnded) {
    if (const auto asked = TryFromJson<PurchaseRequest>(request)) {
        // CheckGrants faults only reasons listed here, so the kind is saved before the purchase
        // can grant anything.
        std::vector<std::string>& kinds = Loaded().kinds;
        if (std::ranges::find(kinds, asked->detail) == kinds.end()) {
            kinds.push_back(asked->detail);
            Save();
        }
    }
    StoreScript& script = StandInScript();
    const StoreScript::Answer scripted = script.answer;
    if (randomAnswers) script.answer = random_.Pick(kRandomAnswers);
    // Set before the call, since an answer given inside it would clear the flag too early
    // otherwise.
    open_ = true;
    standIn_->Purchase(productId, std::move(request), Bind([this, onEnded](const StoreAnswer& answer) {
                           // The payment is booked and the flag cleared before the game hears the
                           // answer, so a purchase begun from onEnded keeps its own flag.
                           NotePayments();
                           open_ = false;
                           onEnded(answer);
                       }));
    // A random pick holds for this one call; the scripted answer is back afterwards.
    script.answer = scripted;
    NotePayments();
}

void WatchedStore::Finish(std::string_view transactionId) {
    NotePayments();
    const std::vector<StorePurchase> held = standIn_->Pending();
    if (std::ranges::none_of(held, [&](const StorePurchase& p) { return p.transactionId == transactionId; }))
        faults_.push_back(fmt::format("the game finished {}, which the store does not hold", transactionId));

    // One finished already and still held was cut short by a kill before the store heard of it: the game finishes it
    // again, and only a second grant would be a fault.
    PurchaseBook& book = Loaded();
    if (std::ranges::find(book.granted, transactionId) == book.granted.end()) {
        book.granted.emplace_back(transactionId);
        Save();
    }
    // The grant came just before, in the same call: what it gave with its own reason was paid for.
    const auto paid = std::ranges::find(book.paid, transactionId, &StorePurchase::transactionId);
    if (paid != book.paid.end()) {
        const std::scoped_lock lock(heardMutex_);
        std::erase_if(unclaimed_, [&](const Granted& granted) { return granted.reason == DetailOf(*paid); });
    }
    standIn_->Finish(transactionId);
}

// While a purchase is open, its payment may be held before its answer arrives, so each frame looks
// for it. Log lines heard between two calls share a frame number, which CheckAdGrants relies on.
void WatchedStore::AfterFrame() {
    if (open_) NotePayments();
    ++frame_;
    NoteAdRewards();
}

void WatchedStore::NoteAdRewards() {
    const int reported = AdMarket::Current().RewardsReported();
    if (reported == rewardsNoted_) return;
    // A fresh market counts from 0 again.
    Loaded().adRewards += reported > rewardsNoted_ ? reported - rewardsNoted_ : reported;
    // With 5 noted, a report of 7 adds 2, and a report of 2 from a fresh market also adds 2.
    rewardsNoted_ = reported;
    Save();
}

void WatchedStore::Heard(std::string_view line) {
    if (!line.starts_with("LOG RESOURCE")) return;
    const std::string text(line);
    if (const auto grant = GrantIn(text)) {
        Granted granted{(*grant)[1], (*grant)[2], std::stoll((*grant)[3]), frame_};
        const std::scoped_lock lock(heardMutex_);
        (AdReasons().contains(granted.reason) ? forAds_ : unclaimed_).push_back(std::move(granted));
    }
}

void WatchedStore::CheckGrants() {
    std::vector<Granted> unclaimed, forAds;
    {
        // The lists are emptied under the lock and judged outside it, so logging threads are not
        // held up and each grant is judged once.
        const std::scoped_lock lock(heardMutex_);
        unclaimed = std::exchange(unclaimed_, {});
        forAds = std::exchange(forAds_, {});
    }
    CheckAdGrants(forAds);
    const std::vector<std::string>& kinds = Book().kinds;
    for (const Granted& granted : unclaimed) {
        // A reason that no purchase has asked for belongs to ordinary play and is passed over.
        if (std::ranges::find(kinds, granted.reason) == kinds.end()) continue;
        faults_.push_back(fmt::format("{} {} was granted for {}, and no purchase of it was paid for", granted.amount,
                                      granted.resource, granted.reason));
    }
    // Faults gathered in Finish and above are reported together, and cleared so that the next
    // check starts afresh.
    if (!faults_.empty()) Fail("{}", fmt::join(std::exchange(faults_, {}), "; "));
}

void WatchedStore::CheckAdGrants(const std::vector<Granted>& granted) {
    if (granted.empty()) return;
    NoteAdRewards();
    PurchaseBook& book = Loaded();
    std::vector<std::string> reasons;
    for (auto grant = granted.begin(); grant != granted.end(); ++grant) {
        // One grant can log several lines, such as its worth in gold and the resource itself.
        // Neighbours with the same frame and reason count once: two lines for one reason in frame
        // 10 and one in frame 11 make 2 grants.
        const bool sameGrant =
            grant != granted.begin() && grant[-1].frame == grant->frame && grant[-1].reason == grant->reason;
        if (sameGrant) continue;
        ++book.adGrants;
        reasons.push_back(grant->reason);
    }
    Save();
    // Totals are compared over all launches: 3 rewards allow 3 grants, and a fourth is a fault.
    // Unused rewards are fine.
    if (book.adGrants > book.adRewards)
        faults_.push_back(
            fmt::format("the game has made {} grants for watched ads (the last for {}), and the ads "
                        "rewarded {}",
                        book.adGrants, fmt::join(reasons, ", "), book.adRewards));
}

PurchaseBook& WatchedStore::Loaded() {
    if (!book_) {
        const std::optional<std::string> text = Files::Read(BookPath());
        book_ = text ? FromJson<PurchaseBook>(*text) : PurchaseBook{};
    }
    return *book_;
}

void WatchedStore::NoteStock(Stock stock) {
    PurchaseBook& book = Loaded();
    book.counted = std::move(stock);
    // Payments are only ever appended, so with 4 booked now, those from index 4 on came after this
    // count.
    book.paidBeforeCount = static_cast<int>(book.paid.size());
    Save();
}

void WatchedStore::NotePayments() {
    PurchaseBook& book = Loaded();
    bool noted = false;
    for (const StorePurchase& held : standIn_->Pending()) {
        if (std::ranges::find(book.paid, held.transactionId, &StorePurchase::transactionId) != book.paid.end())
            continue;
        book.paid.push_back(held);
        noted = true;
    }
    if (noted) Save();
}

// Needs the book in memory, so callers go through Loaded first.
void WatchedStore::Save() {
    if (!Files::Write(BookPath(), ToJson(*book_))) Fail("cannot write {}", BookPath().string());
}

}  // namespace lanehop::drive
