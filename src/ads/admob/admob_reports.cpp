/*
 * Turns what the ad code knows of impressions and auctions into outgoing reports. Query builders
 * check and encode the values, and a sender hands the result to the main thread and from there to
 * a worker, so the caller does not wait for the network. Separately, a free-form network name is
 * reduced to a channel name, and a paid ad value is turned into the impression record that goes to
 * the game's hook. Missing input leads to a default, a logged warning or no report.
 */
#include "ads/admob/admob_reports.h"

#include <algorithm>
#include <cctype>

#include "ads/admob/admob_main_thread.h"
#include "ads/mediation_log.h"
#include "engine/io/settings.h"
#include "sdk/actions/http.h"
#include "sdk/threads/workers.h"

namespace lanehop::Vespar::Admob {
namespace {

/// Form encoding of a query value.
std::string Escape(std::string_view text) {
    // Works byte by byte, so a character of several bytes gives several escapes: "a b/é" in UTF-8
    // becomes "a+b%2F%C3%A9".
    std::string escaped;
    // Unsigned, because std::isalnum is undefined for negative values, which bytes above 127 can
    // be as plain char.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

// Keeps a numeric parameter from being sent blank.
std::string_view OrZero(std::string_view text) { return text.empty() ? "0" : text; }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Expects lower-case text, since a capital counts as a separator. Each run of other characters
// becomes one underscore, with none at either end: "my-net  2!" becomes "my_net_2".
std::string Sanitize(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            kept += c;
        } else if (!kept.empty() && kept.back() != '_') {
            kept += '_';
        }
    }
    while (!kept.empty() && kept.back() == '_') kept.pop_back();
    // Text without a single letter or digit kept, such as "!!!", counts as organic.
    return kept.empty() ? std::string(UserAcquisitionChannel::Organic) : kept;
}

}  // namespace

std::string AdmobMultiPlatformUtils::JoinResponseIds(const std::vector<std::string>& ids) {
    // Views into the caller's strings, valid because `ids` outlives the call.
    std::vector<std::string_view> seen;
    std::string joined;
    for (const std::string& id : ids) {
        if (id.empty() || std::ranges::find(seen, id) != seen.end()) continue;
        // Tests what was accepted, not the position, so skipped entries leave no stray separator:
        // "", "a", "a", "b" gives a and b with one separator between them.
        if (!seen.empty()) joined += RESPONSE_ID_SEPARATOR;
        seen.push_back(id);
        joined += id;
    }
    return joined;
}

std::optional<std::string> AdmobMultiPlatformUtils::ImpressionQuery(std::string_view publisherId,
                                                                    std::string_view responseIds,
                                                                    std::string_view adValue,
                                                                    std::string_view precision) {
    // An impression needs both the publisher and a response id; lacking either, it is logged and
    // nullopt tells the caller to send nothing.
    if (publisherId.empty()) {
        MediationLog::Warning("[AdmobMediation] bỏ impression request: không suy ra được publisher id.");
        return std::nullopt;
    }
    if (responseIds.empty()) {
        MediationLog::Warning("[AdmobMediation] bỏ impression request: không có response id nào.");
        return std::nullopt;
    }
    return fmt::format("?id=ampm&type=impression&response_id={}&wp={}&piv={}&pip={}", Escape(responseIds),
                       Escape(publisherId), Escape(OrZero(adValue)), Escape(OrZero(precision)));
}

std::optional<std::string> AdmobMultiPlatformUtils::AuctionQuery(std::string_view publisherId,
                                                                 std::string_view responseIds,
                                                                 std::string_view highestOtherBid) {
    if (publisherId.empty()) {
        MediationLog::Warning("[AdmobMediation] bỏ auction request: không suy ra được publisher id.");
        return std::nullopt;
    }
    // Unlike an impression, an auction still counts without response ids: it is logged and sent
    // with response_id left blank. Only a missing publisher id stops it.
    if (responseIds.empty())
        MediationLog::Warning(
            "[AdmobMediation] auction request KHÔNG có response id nào (AdMob không trả response) — vẫn gửi để không "
            "thiếu lượt auction.");
    return fmt::format("?id=ampm&type=auction&response_id={}&wp={}&hob={}", Escape(responseIds), Escape(publisherId),
                       Escape(OrZero(highestOtherBid)));
}

void AdmobMultiPlatformUtils::RecordImpressionEvent(std::string_view publisherId, std::string_view responseIds,
                                                    std::string_view adValue, std::string_view precision) {
    if (auto query = ImpressionQuery(publisherId, responseIds, adValue, precision)) SendRequest(std::move(*query));
}

void AdmobMultiPlatformUtils::RecordAuctionEvent(std::string_view publisherId, std::string_view responseIds,
                                                 std::string_view highestOtherBid) {
    if (auto query = AuctionQuery(publisherId, responseIds, highestOtherBid)) SendRequest(std::move(*query));
}

void AdmobMultiPlatformUtils::SendRequest(std::string query) {
    // The query is moved into the action, which may run a frame later. The settings and the test
    // list are thus touched on the main thread alone here.
    AdmobMainThread::Run([query = std::move(query)] {
        // Stands before the host check, so a test sees the query even when no host is set.
        if (sentForTests) return sentForTests->push_back(query);
        const std::string& host = Settings().adPingHost;
        // An empty host turns the pings off.
        if (host.empty()) return;
        try {
            // The whole URL is built before the hand-over, so the worker needs nothing from the
            // settings. The reply is discarded; the time and size limits bound what a slow or
            // talkative host can cost.
            Workers::Run([url = host + std::string(PING_PATH) + query] {
                HttpExchange({.URL = url, .Timeout = std::chrono::seconds(10), .MaxReplyBytes = 4096});
            });
        } catch (const std::exception& failure) {
            MediationLog::Exception(failure);
        }
    });
}

std::string UserAcquisitionChannel::FromNetwork(std::optional<std::string_view> network) {
    std::string_view trimmed = network.value_or("");
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front()))) trimmed.remove_prefix(1);
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.remove_suffix(1);
    // No name, an empty one and one of blanks alone all count as organic.
    if (trimmed.empty()) return std::string(Organic);

    // The rules below and Sanitize know lower case only.
    std::string text(trimmed);
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Removed from the end only, so "MyNet_int" and "mynet" give the same channel.
    if (text.ends_with("_int")) text.resize(text.size() - 4);

    // Order matters: the first rule with a part found anywhere in the text wins, so "google_unity"
    // gives GoogleAds. Put a narrower name before a broader one that would also match it.
    const struct {
        std::vector<std::string_view> parts;
        std::string_view channel;
    } rules[] = {{{"google", "adwords", "admob"}, GoogleAds},
                 {{"meta", "facebook", "instagram"}, Meta},
                 {{"applovin"}, Applovin},
                 {{"apple"}, AppleSearchAds},
                 {{"unity"}, Unity},
                 {{"mintegral"}, Mintegral},
                 {{"moloco"}, Moloco},
                 {{"liftoff", "vungle"}, Liftoff},
                 {{"pangle"}, Pangle},
                 {{"ironsource", "iron_source"}, IronSource},
                 {{"tiktok", "bytedance"}, TikTok},
                 {{"snapchat", "snap_"}, Snapchat},
                 {{"digitalturbine", "digital_turbine"}, DigitalTurbine},
                 {{"chartboost"}, Chartboost}};
    for (const auto& rule : rules)
        if (std::ranges::any_of(rule.parts, [&](std::string_view part) { return Contains(text, part); }))
            return std::string(rule.channel);
    // Asked after the rules, so "facebook_organic" stays with Meta. "none" and "null" must be the
    // whole text, as they could be part of a real name.
    if (Contains(text, "organic") || text == "none" || text == "null") return std::string(Organic);
    // An unlisted network keeps a name of its own: "My Network_int" ends as "my_network".
    return Sanitize(text);
}

std::string_view AdmobRevenueReporter::PrecisionName(BiddingAdValue::Precision precision) {
    switch (precision) {
        case BiddingAdValue::Precision::Estimated: return "Estimated";
        case BiddingAdValue::Precision::PublisherProvided: return "PublisherProvided";
        case BiddingAdValue::Precision::Precise: return "Precise";
        case BiddingAdValue::Precision::Unknown: break;
    }
    // Also reached by a number outside the enum, which a cast can produce.
    return "Unknown";
}

std::string_view AdmobRevenueReporter::FormatName(AdmobAdFormat format) {
    switch (format) {
        case AdmobAdFormat::Banner: return "Banner";
        case AdmobAdFormat::Interstitial: return "Interstitial";
        case AdmobAdFormat::Rewarded: return "Rewarded";
        case AdmobAdFormat::AppOpen: return "AppOpen";
    }
    return "Interstitial";
}

void AdmobRevenueReporter::Report(AdmobAdFormat format, std::string_view adUnitId,
                                  const std::optional<BiddingAdValue>& adValue,
                                  const std::optional<BiddingResponseInfo>& responseInfo, std::string_view where) {
    // Without a paid value there is no revenue to report, so the hook hears nothing.
    if (!adValue) return;
    try {
        // Left empty when the response is missing or names no source; both cases then fall back to
        // AdMobSourceName.
        const std::string source = responseInfo ? responseInfo->adSourceName : std::string();
        // The value comes in millionths of a currency unit: 12500 micros become 0.0125. An empty
        // currency is taken as USD, and an empty placement is replaced by the format's name.
        AdmobMediationHooks::Impression(
            {.format = format,
             .adUnitId = std::string(adUnitId),
             .network = source.empty() ? std::string(AdMobSourceName) : source,
             .currency = adValue->currencyCode.empty() ? "USD" : adValue->currencyCode,
             .revenue = static_cast<double>(adValue->valueMicros) / 1'000'000.0,
             .precision = std::string(PrecisionName(adValue->precision)),
             .where = where.empty() ? std::string(FormatName(format)) : std::string(where)});
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
    }
}

}  // namespace lanehop::Vespar::Admob
