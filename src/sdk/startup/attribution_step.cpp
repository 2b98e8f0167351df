#include "sdk/startup/attribution_step.h"

#include <algorithm>
#include <cctype>

#include "engine/io/settings.h"
#include "platform/attribution.h"
#include "sdk/facts/attribution_facts.h"
#include "sdk/facts/device_info_repo.h"
#include "sdk/facts/player_info_repo.h"
#include "sdk/host/v_singleton.h"
#include "sdk/storage/v_data_pool.h"

namespace lanehop::VesparAttribution {
namespace {

struct State : VSingleton<State> {
    std::string conversionData;
    bool setUp = false;
    bool startAsked = false;
    Signal<const std::string&> onConversionData;
};

using Text = AttributionFacts::Text;

/// A key of the conversion data, the fact it sets and the player property that carries it.
struct TextFact {
    const char* key;
    Text AttributionFacts::*fact;
    const char* property;
};

constexpr TextFact kTextFacts[] = {
    {"adgroup_id", &AttributionFacts::appsflyerAdgroupID, "appsflyerAdgroupID"},
    {"orig_cost", &AttributionFacts::appsflyerOrigCost, "appsflyerOrigCost"},
    {"af_cost_currency", &AttributionFacts::appsflyerAfCostCurrency, "appsflyerAfCostCurrency"},
    {"campaign_id", &AttributionFacts::appsflyerCampaignID, "appsflyerCampaignID"},
    {"af_c_id", &AttributionFacts::appsflyerAfCid, "appsflyerAfCid"},
    {"media_source", &AttributionFacts::appsflyerMediaSource, "appsflyerMediaSource"},
    {"advertising_id", &AttributionFacts::appsflyerAdvertisingID, "appsflyerAdvertisingID"},
    {"af_status", &AttributionFacts::appsflyerAfStatus, "appsflyerAfStatus"},
    {"cost_cents_USD", &AttributionFacts::appsflyerCostCentsUsd, "appsflyerCostCentsUsd"},
    {"af_cost_value", &AttributionFacts::appsflyerAfCostValue, "appsflyerAfCostValue"},
    {"af_cost_model", &AttributionFacts::appsflyerAfCostModel, "appsflyerAfCostModel"},
    {"af_ad", &AttributionFacts::appsflyerAfAD, "appsflyerAfAD"},
    {"adgroup", &AttributionFacts::appsflyerAdgroup, "appsflyerAdgroup"},
};

struct BoolFact {
    const char* key;
    bool AttributionFacts::*fact;
};

constexpr BoolFact kBoolFacts[] = {{"is_first_launch", &AttributionFacts::appsflyerIsFirstLaunch},
                                   {"is_retargeting", &AttributionFacts::appsflyerIsRetargeting}};

/// A string without its quotes, null as empty, a number or a boolean as written; nothing for a container.
std::optional<std::string> AsText(const Json& value) {
    if (value.IsNull()) return "";
    if (value.IsString()) return value.AsString();
    if (value.IsBool()) return value.AsBool() ? "true" : "false";
    if (value.IsNumber()) return value.Dump();
    return std::nullopt;
}

/// "true" or "false" in any case.
std::optional<bool> AsBool(const Json& value) {
    std::string text = AsText(value).value_or("");
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

/// The object, or nothing for a text that is not one.
std::optional<Json> ParseObject(const std::string& text) {
    try {
        Json parsed = Json::Parse(text);
        if (parsed.IsObject()) return parsed;
    } catch (const JsonError&) {
    }
    return std::nullopt;
}

void PublishProperties(const AttributionFacts& facts) {
    Json properties = Json::Object();
    properties["appsflyerId"] = facts.appsflyerId.value_or("");
    for (const TextFact& text : kTextFacts) properties[text.property] = (facts.*text.fact).value_or("");
    properties["appsflyerIsRetargeting"] = facts.appsflyerIsRetargeting;
    VPlayerInfoRepo::SelfDefine::AddProperties(properties);
}

void Start() {
    IAttribution& service = IAttribution::Current();
    service.Start();
    AttributionFacts facts = AttributionFacts::Current();
    facts.appsflyerId = service.Id();
    AttributionFacts::Set(std::move(facts));
}

}  // namespace

Steps Init() {
    State& state = State::Instance();
    state.conversionData = VDataPool::Instance().GetOrSet<std::string>(kConversionKey, "");
    UpdateConversionData();
    state.setUp = IAttribution::Current().SetUp(
        VDeviceInfoRepo::DeviceId(), Settings().attributionKey,
        {.onConversionData = &OnConversionDataSuccess, .onConversionDataFail = &OnConversionDataFail});
    if (state.setUp && state.startAsked) Start();
    co_yield NextFrame();
}

void StartSDK() {
    State& state = State::Instance();
    if (std::exchange(state.startAsked, true)) return;
    if (state.setUp) Start();
}

bool IsSetUp() { return State::Instance().setUp; }
bool IsStarted() { return IAttribution::Current().IsStarted(); }

void OnConversionDataSuccess(std::string data) {
    Log::Info("------conversionData : {}", data);
    if (!ParseObject(data)) {
        Log::Error("[Attribution] The conversion data is no JSON object, so it is neither kept nor used");
        return;
    }
    State& state = State::Instance();
    state.onConversionData.RaiseGuarded("handing on the conversion data", data);
    state.conversionData = std::move(data);
    VDataPool::Instance().Save(kConversionKey, state.conversionData);
    UpdateConversionData();
}

void OnConversionDataFail(std::string error) { Log::Info("------onConversionDataFail : {}", error); }

void UpdateConversionData() {
    State& state = State::Instance();
    if (state.conversionData.empty()) return;
    const std::optional<Json> data = ParseObject(state.conversionData);
    if (!data) {
        Log::Error("[Attribution] The kept conversion data cannot be read, so it is dropped");
        state.conversionData.clear();
        VDataPool::Instance().Delete(kConversionKey);
        return;
    }
    AttributionFacts facts = AttributionFacts::Current();
    for (const TextFact& text : kTextFacts)
        if (const Json* value = data->Find(text.key))
            if (auto read = AsText(*value)) facts.*text.fact = std::move(read);
    for (const BoolFact& flag : kBoolFacts)
        if (const Json* value = data->Find(flag.key))
            if (const auto read = AsBool(*value)) facts.*flag.fact = *read;
    AttributionFacts::Set(facts);
    PublishProperties(facts);
    Log::Error("=================== AppsflyerCampaignID ============================== {}",
               facts.appsflyerCampaignID.value_or(""));
}

Signal<const std::string&>& OnConversionData() { return State::Instance().onConversionData; }

}  // namespace lanehop::VesparAttribution
