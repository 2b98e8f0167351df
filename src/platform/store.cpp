/*
 * Runs a desktop store from a product list in the assets and a ledger file in the data folder.
 * Purchase gets its answer from the script or the dialog; a yes is written to the ledger before
 * Reply schedules the callback. The purchase then stays in Pending, even across restarts, until
 * Finish removes it. One purchase runs at a time, and a filled onEnded_ marks it as running.
 */
#include "platform/store.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/record_check.h"

namespace lanehop {
namespace {

/// assets/store.json: what the store would list.
struct StoreCatalogue {
    std::vector<StoreProduct> products;
};
// Boost.Describe sees only the members named here, so a new field must be added to the list as
// well.
BOOST_DESCRIBE_STRUCT(StoreCatalogue, (), (products))

/// What the store holds for the player, in the data folder: as a real store's server would, it outlives the app.
struct StoreLedger {
    // Saved with the purchases so that finishing one does not free its number for reuse.
    int nextTransaction = 1;
    std::vector<StorePurchase> pending;
};
BOOST_DESCRIBE_STRUCT(StoreLedger, (), (nextTransaction, pending))

constexpr char kLedgerFile[] = "store.json";
constexpr std::size_t kMostProducts = 100;
constexpr std::size_t kMostPending = 1000;

// Accepts "5" and "4.99". Refuses ".99", "4.", "-1" and "1.2.3", since each side of the first
// point must be digits alone and not empty.
bool IsDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::ranges::all_of(part, [](unsigned char c) { return std::isdigit(c); });
    };
    return point == std::string_view::npos ? digits(text)
                                           : digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

/// Throws JsonError for a product that no store would list.
void CheckProduct(const StoreProduct& product) {
    // Checks the form only: three capital letters, not whether such a currency exists.
    const bool codeIsIso = product.currencyCode.size() == 3 &&
                           std::ranges::all_of(product.currencyCode, [](unsigned char c) { return std::isupper(c); });
    if (product.id.empty() || product.id.size() > 100) throw JsonError("a product has no usable id");
    if (!IsDecimal(product.price)) throw JsonError(product.id + ": the price is not a decimal number");
    if (!codeIsIso) throw JsonError(product.id + ": the currency is no ISO code");
}

class DesktopStore : public IStore, public Object {
public:
    // A failure must not stop the game from starting. The list is assigned only after every
    // product has passed, so one bad entry leaves it empty, and each purchase then fails as an
    // unknown product.
    DesktopStore() {
        try {
            products_ = ReadStandInProducts(Files::ReadAsset("store.json"));
            initialized_ = true;
        } catch (const std::exception& failure) {
            Log::Error("[Store] Cannot read the products, so none has a price [{}]", failure.what());
        }
    }

    bool IsInitialized() const override { return initialized_; }

    std::optional<StoreProduct> Product(std::string_view productId) const override {
        const auto found = std::ranges::find(products_, productId, &StoreProduct::id);
        return found == products_.end() ? std::nullopt : std::optional(*found);
    }

    void Purchase(const std::string& productId, std::string request, Callback<void(StoreAnswer)> onEnded) override {
        // A request made while another is running is answered at once with a default StoreAnswer,
        // and the running one keeps its callback.
        if (onEnded_) return onEnded(StoreAnswer{});
        // Stored before any Reply, because the delayed answer takes the callback from this member.
        onEnded_ = std::move(onEnded);
        const std::optional<StoreProduct> product = Product(productId);
        if (!product) return Reply(Failed, "not a product of the store");

        PurchaseRequest asked{productId, std::move(request)};
        switch (StandInScript().answer) {
            case StoreScript::Answer::Ask:
                if (!StandInDialog()) return Reply(Failed, "no dialog to pay through");
                // The request is captured by value since the dialog may answer long after this
                // call returns. It has to answer: until then onEnded_ stays filled and further
                // purchases are turned away.
                StandInDialog()(*product, Bind([this, asked](bool buy) { Answered(asked, buy); }));
                break;
            case StoreScript::Answer::Buy: Answered(asked, true); break;
            case StoreScript::Answer::Cancel: Answered(asked, false); break;
            case StoreScript::Answer::Fail: Reply(Failed, "the payment failed"); break;
        }
    }

    std::vector<StorePurchase> Pending() const override { return LoadLedger().pending; }

    void Finish(std::string_view transactionId) override {
        StoreLedger ledger = LoadLedger();
        // The file is rewritten only if something was removed, so finishing an unknown or already
        // finished transaction changes nothing.
        if (std::erase_if(ledger.pending, [&](const StorePurchase& p) { return p.transactionId == transactionId; }))
            SaveLedger(ledger);
    }

private:
    struct PurchaseRequest {
        std::string productId, request;
    };

    static constexpr auto Paid = StoreAnswer::Outcome::Paid, Cancelled = StoreAnswer::Outcome::Cancelled,
                          Failed = StoreAnswer::Outcome::Failed;

    // A yes counts as paid only once the ledger is on disk. If the save fails, the raised
    // transaction number is lost with this local copy, and the next attempt uses the same one,
    // such as "desktop-7".
    void Answered(const PurchaseRequest& asked, bool buy) {
        if (!buy) return Reply(Cancelled, "cancelled");
        // Paid: from here the store keeps the purchase until the game finishes it, even if the app dies now.
        StoreLedger ledger = LoadLedger();
        if (ledger.pending.size() >= kMostPending) return Reply(Failed, "refused: too many purchases left unfinished");
        StorePurchase paid{asked.productId, fmt::format("desktop-{}", ledger.nextTransaction++), asked.request};
        ledger.pending.push_back(paid);
        if (!SaveLedger(ledger)) return Reply(Failed, "failed: the payment could not be kept");
        Reply(Paid, "paid", std::move(paid));
    }

    /// The answer comes on a later frame, as a real store's does.
    void Reply(StoreAnswer::Outcome outcome, std::string_view how, StorePurchase purchase = {}) {
        Log::Info("[Store] Purchase {}", how);
        const StoreAnswer answer{outcome, std::move(purchase)};
        // The exchange empties onEnded_ before the callback runs, so the callback may start the
        // next purchase itself. Until then the store counts as busy, also during the delay. A
        // negative delay is treated as 0.
        After(WaitRealSeconds(std::max(StandInScript().delaySeconds, 0.f)),
              [this, answer] { std::exchange(onEnded_, {})(answer); });
    }

    static std::filesystem::path LedgerPath() { return Paths::Data() / kLedgerFile; }

    // Reads the file afresh on each call, with no copy in memory. A missing file means an empty
    // ledger with numbering from 1. An unreadable one is moved away first, so the next save does
    // not overwrite it.
    static StoreLedger LoadLedger() {
        const std::optional<std::string> text = Files::Read(LedgerPath());
        if (!text) return {};
        try {
            return FromCheckedJson<StoreLedger>(Json::Parse(*text), RecordRules());
        } catch (const JsonError& failure) {
            Log::Error("[Store] The purchases kept in {} cannot be read [{}]; the file is set aside",
                       LedgerPath().string(), failure.what());
            Files::SetAside(LedgerPath());
            return {};
        }
    }

    static bool SaveLedger(const StoreLedger& ledger) { return Files::Write(LedgerPath(), ToJson(ledger)); }

    std::vector<StoreProduct> products_;
    bool initialized_ = false;
    Callback<void(StoreAnswer)> onEnded_;
};

}  // namespace

// Throws on the first problem instead of skipping the product, so callers get the whole list or
// nothing.
std::vector<StoreProduct> IStore::ReadStandInProducts(std::string_view text) {
    const auto catalogue = FromCheckedJson<StoreCatalogue>(Json::Parse(text), RecordRules());
    if (catalogue.products.size() > kMostProducts) throw JsonError("too many products");
    for (const StoreProduct& product : catalogue.products) CheckProduct(product);
    return catalogue.products;
}

std::unique_ptr<IStore> IStore::MakeStandIn() { return std::make_unique<DesktopStore>(); }

Callback<void(const StoreProduct&, Callback<void(bool)>)>& IStore::StandInDialog() {
    // As a type of its own, this keeps the dialog apart from other Immortal instances.
    struct Slot {
        Callback<void(const StoreProduct&, Callback<void(bool)>)> dialog;
    };
    return Immortal<Slot>().dialog;
}

StoreScript& IStore::StandInScript() { return Immortal<StoreScript>(); }

}  // namespace lanehop
