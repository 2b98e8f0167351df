// The store that the driver puts in the stand-in's place. It passes every call on, answers at random when told, and
// keeps a book of what the stand-in was paid, what the ad market rewarded and what the game granted, so that a script
// can hold each "Buy" and each watched ad against its grant, across kills too.
//
//     WatchedStore::Current().randomAnswers = true;  // "Buy", "Cancel" or a failure, from the driver's seed
//     WatchedStore::Current().CheckGrants();         // fails if anything was granted that nobody paid for
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>

#include "engine/base/object.h"
#include "engine/base/random.h"
#include "platform/store.h"

namespace lanehop::drive {

/// What a purchase can change, as it stands at one moment.
struct Stock {
    int gold = 0;
    std::map<std::string, int> boosters;
    std::map<std::string, int> packPurchases;  // each pack on sale: its `buy`
    int vipPoints = 0;
};
BOOST_DESCRIBE_STRUCT(Stock, (), (gold, boosters, packPurchases, vipPoints))

/// Kept in the data folder beside the stand-in's own ledger, which forgets what the game has finished.
struct PurchaseBook {
    /// Every purchase the stand-in took payment for, oldest first.
    std::vector<StorePurchase> paid;
    /// The transactions that the game has finished, in that order.
    std::vector<std::string> granted;
    /// The details of every request that the store was asked to pay for: the reasons that purchases grant with.
    std::vector<std::string> kinds;
    /// The stock that a script noted, and how many purchases had been paid by then.
    std::optional<Stock> counted;
    int paidBeforeCount = 0;
    /// The rewards that rewarded ads reported, and the grants the game made for watched ads: at most one each.
    int adRewards = 0;
    int adGrants = 0;
};
BOOST_DESCRIBE_STRUCT(PurchaseBook, (), (paid, granted, kinds, counted, paidBeforeCount, adRewards, adGrants))

class WatchedStore : public IStore, public Object {
public:
    /// Over a fresh stand-in. Its random answers come from `random`. Ads rewarded before it are not its concern.
    explicit WatchedStore(Rng& random);
    /// The one in the place of the store; fails if there is none.
    static WatchedStore& Current();

    /// Answers each purchase at random, in the place of the stand-in's script: mostly "Buy".
    bool randomAnswers = false;

    bool IsInitialized() const override { return standIn_->IsInitialized(); }
    std::optional<StoreProduct> Product(std::string_view productId) const override {
        return standIn_->Product(productId);
    }
    void Purchase(const std::string& productId, std::string request, Callback<void(StoreAnswer)> onEnded) override;
    std::vector<StorePurchase> Pending() const override { return standIn_->Pending(); }
    void Finish(std::string_view transactionId) override;

    /// After each frame: notes a payment that the stand-in's sheet took in it.
    void AfterFrame();
    /// Hears each line of the game's log, for the resources that it grants and their reasons. Any thread.
    void Heard(std::string_view line);
    /// Fails if the game finished a purchase that the stand-in did not hold (such as one finished before), granted gold
    /// or boosters for a kind of offer outside the grant of a paid purchase of that kind, or granted for watched ads
    /// more often than the ads rewarded. The lines of one reason in one frame are one grant.
    void CheckGrants();

    const PurchaseBook& Book() { return Loaded(); }
    /// From here, the purchases paid are held against this stock.
    void NoteStock(Stock stock);

private:
    struct Granted {
        std::string reason, resource;
        long long amount = 0;
        int frame = 0;
    };

    /// Read from the data folder the first time.
    PurchaseBook& Loaded();
    void NotePayments();
    void NoteAdRewards();
    void CheckAdGrants(const std::vector<Granted>& granted);
    void Save();

    std::unique_ptr<IStore> standIn_;
    Rng& random_;
    std::optional<PurchaseBook> book_;
    /// A purchase is open, and its payment may come in any frame.
    bool open_ = false;
    std::vector<std::string> faults_;
    std::mutex heardMutex_;
    /// Resources granted since the last grant of a purchase took its own.
    std::vector<Granted> unclaimed_;
    /// Resources granted for watched ads since the last check.
    std::vector<Granted> forAds_;
    /// Frames run, for the lines heard on any thread.
    std::atomic<int> frame_ = 0;
    /// The market's count of rewards when last noted in the book.
    int rewardsNoted_;
};

}  // namespace lanehop::drive
