// The settings files that the stand-ins for phone services and vendors read, and the documents that the ad networks
// are set up from. The first byte picks the file; the rest is its text. Each is read by the code that reads it in the
// game, and what is read is used a little: the store's purchases are finished, the market's settings are written and
// read again, the consent form is asked about and attribution starts.
#include <cstdio>
#include <cstdlib>

#include "ads/admob/admob_floor_config.h"
#include "ads/max_ad_unit_config.h"
#include "ads/native/qvx_ads_config.h"
#include "ads/vespar_mediation.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/record.h"
#include "engine/io/settings.h"
#include "harness.h"
#include "platform/simulated_phone.h"

namespace lanehop::fuzz {
namespace {

/// For the answers that come on a later frame.
constexpr int kFramesToAnswer = 30;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

/// The phone, made once: its services stand in for the real ones.
SimulatedPhone& Phone() {
    static SimulatedPhone phone;
    return phone;
}

void StoreProducts(std::string_view text) {
    try {
        for (const StoreProduct& product : IStore::ReadStandInProducts(text))
            Require(!product.id.empty() && !product.price.empty(), "The store lists a product it cannot sell");
    } catch (const JsonError&) {
        // Refused whole, and the store has no prices.
    }
}

/// The purchases that the store keeps in the data folder between runs: once the game has finished each, none is left.
void StoreLedger(std::string_view text) {
    Reinstall();
    Require(Files::Write(Paths::Data() / "store.json", text), "The store's file cannot be written");
    const std::unique_ptr<IStore> store = IStore::MakeStandIn();
    for (const StorePurchase& purchase : store->Pending()) store->Finish(purchase.transactionId);
    Require(store->Pending().empty(), "A finished purchase is still pending");
}

/// The market's prices and modes: what it keeps writes out as a text that it reads back as the same.
void AdMarketSettings(std::string_view text) {
    AdMarket& market = AdMarket::Current();
    if (!market.ReadSettings(text)) return;
    const std::string written = market.SettingsText();
    Require(market.ReadSettings(written) && market.SettingsText() == written,
            "The market's settings do not read back as they were written");
}

void MediationSettings(std::string_view text) { VesparMediationSettings::Read(text); }

void AdUnits(std::string_view text) {
    MaxAdUnitConfigParser::Parse(text);
    MaxAdUnitConfigParser::ParseTimeConfig(text);
}

void AdFloors(std::string_view text) {
    const Vespar::Admob::AdmobMetaAdsConfigsData read = Vespar::Admob::AdmobRemoteConfigStore::Parse(std::string(text));
    for (const auto* unit : {&read.interstitial, &read.rewarded}) {
        unit->HasAnyAdUnit();
        unit->DefaultAdId();
        for (std::size_t i = 0; i < unit->adIds.size(); ++i) unit->MultiplierAt(i);
    }
}

void NativeAds(std::string_view text) {
    const std::optional<QvxAdsConfigsData> read = TryFromJson<QvxAdsConfigsData>(text);
    if (!read) return;
    for (const QvxAdType type :
         {QvxAdType::Interstitial, QvxAdType::Rewarded, QvxAdType::Collapsible, QvxAdType::Aoa, QvxAdType::AdBreak})
        read->GetConfig(type).BuildLadder();
}

/// The game's settings, whose regions the consent form asks in and whose key attribution starts with.
void AppSettingsFile(std::string_view text) {
    Reinstall();
    const std::optional<AppSettings> read = ReadSettings(text);
    if (!read) return;
    Settings() = *read;
    Phone().device.region = read->consentRegions.empty() ? "US" : read->consentRegions.front();

    IConsent& consent = IConsent::UseStandIn();
    consent.RequestInfoUpdate([](std::optional<ConsentError>) {});
    RunFrames(kFramesToAnswer);
    consent.Status();
    consent.PersonalisedAllowed();

    AttributionRecorder& attribution = IAttribution::Use<AttributionRecorder>();
    if (attribution.SetUp("customer", Settings().attributionKey,
                          {.onConversionData = [](std::string) {}, .onConversionDataFail = [](std::string) {}}))
        attribution.Start();
    RunFrames(kFramesToAnswer);
    ReloadSettings();
}

constexpr void (*kKinds[])(std::string_view) = {
    StoreProducts, StoreLedger, AdMarketSettings, MediationSettings, AdUnits, AdFloors, NativeAds, AppSettingsFile,
};

}  // namespace
}  // namespace lanehop::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lanehop::fuzz;
    if (size == 0) return 0;
    Phone();
    kKinds[data[0] % std::size(kKinds)](Text(data + 1, size - 1));
    return 0;
}
