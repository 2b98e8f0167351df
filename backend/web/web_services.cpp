#include "backend/web/web_services.h"

#include <fmt/core.h>

#include "backend/input.h"

namespace lanehop::backend {
namespace {

// Each is a transaction on the game server's thread, which then answers the games that have asked in the meantime.
constexpr std::size_t kEventsPerTransaction = 256;

WebReply JsonReply(const Json& value) { return {.contentType = "application/json", .body = Dump(value)}; }

/// A record of the event log, taken out of its envelope.
struct Arrival {
    explicit Arrival(std::string_view envelopeText) {
        const Json envelope = Parse(envelopeText);
        record = {TextOf(envelope, "event"), TextOf(envelope, "data")};
        const Json columns = Parse(record.data);
        Require(!record.event.empty() && columns.is_object(), "not a record");
        uuid = TextOf(columns, "uuid");
    }

    LoggedEvent record;
    std::string uuid;
};

WebReply LogOne(std::string_view body, const WithStore& withStore) {
    const Arrival arrival(body);
    withStore([&](Store& store) { store.AddEvent(arrival.uuid, arrival.record); });
    return {.body = "Request processed successfully."};
}

// A repeat counts as a success: it comes from a client that never saw our first answer. A batch is kept a part at a
// time, and when the store fails the parts before stay: the client sends it all again, and a uuid is kept only once.
WebReply LogBatch(std::string_view body, const Options& options, const WithStore& withStore) {
    const Json batch = Parse(body);
    Require(batch.is_array(), "not an array");

    std::vector<Arrival> arrivals;
    Json errors = Json::array();
    for (const Json& item : batch) {
        try {
            arrivals.emplace_back(item.get<std::string>());
        } catch (const std::exception& failure) {
            errors.push_back({{"exception", failure.what()}, {"data", item.is_string() ? item : Json(Dump(item))}});
        }
    }
    if (!errors.empty()) options.log(fmt::format("Dropped {} records of a batch", errors.size()));
    for (std::size_t first = 0; first < arrivals.size(); first += kEventsPerTransaction) {
        const std::size_t end = std::min(first + kEventsPerTransaction, arrivals.size());
        withStore([&](Store& store) {
            store.Transaction([&] {
                for (std::size_t i = first; i < end; ++i) store.AddEvent(arrivals[i].uuid, arrivals[i].record);
            });
        });
    }
    return JsonReply({{"successCount", arrivals.size()}, {"failCount", errors.size()}, {"errors", errors}});
}

// A client replaces its whole configuration with the answer, so every answer holds every key.
WebReply GetConfig(std::string_view body, const Options& options) {
    Require(Parse(body).is_object(), "not an object");
    Json answer = {{"runningAbTesting", ""},
                   {"abTestingFields", Json::array()},
                   {"campaignMeta", Json::object()},
                   {"configs", Json::object()}};
    // The ad networks' documents travel as JSON texts in strings.
    const std::pair<const char*, const std::filesystem::path*> documents[] = {
        {"moMulMaxAdUnitConfig", &options.adUnitsFile},
        {"moMulAdmobMetaConfig", &options.adFloorsFile},
        {"moMulQvxAdsConfigsVer2", &options.nativeAdsFile}};
    for (const auto& [key, file] : documents) {
        if (file->empty()) continue;
        const Json document = Json::parse(ReadFile(*file), nullptr, false);
        if (!document.is_object()) throw std::runtime_error(file->string() + " is not a JSON object");
        answer["configs"][key] = document.dump();
    }
    const std::filesystem::path& file = options.abFile;
    if (file.empty()) return JsonReply(answer);

    const std::shared_ptr<const Json> given = ReadJsonFile(file, kLongestAbFile);
    if (!given->is_object()) throw std::runtime_error(file.string() + " is not a JSON object");
    for (const auto& [key, value] : given->items()) {
        if (value.is_null()) continue;
        // The file's values join the documents rather than take their place.
        if (key == "configs" && value.is_object())
            answer[key].update(value);
        else
            answer[key] = value;
    }
    return JsonReply(answer);
}

}  // namespace

WebReply AnswerPost(std::string_view path, std::string_view body, const Options& options, const WithStore& withStore) {
    const auto refuse = [&](unsigned status, const char* reason) {
        options.log(fmt::format("Refused a request for {:.80}: {}", path, reason));
        return WebReply{.status = status, .body = reason};
    };
    try {
        if (path == "/event-log-v2") return LogOne(body, withStore);
        if (path == "/batch/event-log-v2") return LogBatch(body, options, withStore);
        if (path == "/tolvgateway/abtestingservice/sdk-request/get-config") return GetConfig(body, options);
        return refuse(404, "no such service");
    } catch (const std::runtime_error& ourFailure) {  // of the state file or the A/B file
        return refuse(500, ourFailure.what());
    } catch (const std::exception& badRequest) {
        return refuse(400, badRequest.what());
    }
}

}  // namespace lanehop::backend
