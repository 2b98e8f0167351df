// The app store: its products' prices, and purchases, which it keeps until the game says it has granted them.
//
//     IStore::Current().Purchase("inapp_2_usd", request, Bind([this](StoreAnswer answer) { ... }));
//     // ...once a paid purchase is granted and saved:
//     IStore::Current().Finish(answer.purchase.transactionId);
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/base/callback.h"
#include "platform/service.h"

namespace lanehop {

struct StoreProduct {
    std::string id;            // "inapp_2_usd"
    std::string priceText;     // as the store shows it: "$1.99"
    std::string price;         // the exact decimal: "1.99"
    std::string currencyCode;  // ISO 4217: "USD"
};
BOOST_DESCRIBE_STRUCT(StoreProduct, (), (id, priceText, price, currencyCode))

/// A purchase the player has paid for.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    std::string request;  // the game's own note, handed to Purchase and kept with it
};
BOOST_DESCRIBE_STRUCT(StorePurchase, (), (productId, transactionId, request))

struct StoreAnswer {
    enum class Outcome { Paid, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    StorePurchase purchase;  // when paid
};

/// Every call and answer is on the main thread.
class IStore : public Service<IStore> {
public:
    /// Prices from the settings file store.json; purchases through StandInDialog, kept in the data folder.
    static std::unique_ptr<IStore> MakeStandIn();
    /// What the stand-in shows in the store's place. `answer(true)` is "Buy", `answer(false)` "Cancel". While it is
    /// empty, a purchase fails.
    static Callback<void(const StoreProduct& product, Callback<void(bool)> answer)>& StandInDialog();
    /// How the stand-in answers, set by a test or the driver.
    static struct StoreScript& StandInScript();
    /// The stand-in's products, as its settings file lists them: at most 100, each with an id of at most 100 bytes, a
    /// decimal price and an ISO currency code. Throws JsonError, naming the fault.
    static std::vector<StoreProduct> ReadStandInProducts(std::string_view text);

    /// False until the products are known; prices are missing until then.
    virtual bool IsInitialized() const = 0;
    /// Nothing for a product the store does not list.
    virtual std::optional<StoreProduct> Product(std::string_view productId) const = 0;

    /// Asks the player to pay, and answers once, on a later frame. One purchase at a time: another while one is open
    /// fails at once.
    virtual void Purchase(const std::string& productId, std::string request, Callback<void(StoreAnswer)> onEnded) = 0;
    /// Paid and not yet finished, oldest first, also from earlier runs.
    virtual std::vector<StorePurchase> Pending() const = 0;
    /// The game has granted the purchase and saved that it did: the store forgets it.
    virtual void Finish(std::string_view transactionId) = 0;
};

/// What the stand-in is told to do, by a test or the driver.
struct StoreScript {
    enum class Answer {
        Ask,     // shows the dialog
        Buy,     // as if "Buy" were pressed at once
        Cancel,  // as if "Cancel" were pressed at once
        Fail,    // the payment fails, without asking
    };
    Answer answer = Answer::Ask;
    /// From the answer to the store's reply, in real seconds.
    float delaySeconds = 0.3f;
};

}  // namespace lanehop
