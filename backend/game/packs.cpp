#include "backend/game/packs.h"

#include <limits>

namespace lanehop::backend {
namespace {

// As the game bounds them.
constexpr std::int64_t kMostAmount = 1'000'000'000;
constexpr std::size_t kMostRewards = 100;
constexpr std::size_t kLongestText = 256;

/// The members of the definition that the server alone decides.
constexpr const char* kDefined[] = {"id", "packVersion", "endTime", "primaryPackData"};

void RequireCount(const Json& object, const char* key, bool mayBeNegative = false) {
    if (!object.contains(key)) return;
    const int value = IntOf(object, key);
    Require(mayBeNegative || value >= 0, "a count is negative");
}

void RequireText(const Json& object, const char* key, bool required) {
    if (!object.contains(key) || object.at(key).is_null()) return Require(!required, "a text is missing");
    Require(object.at(key).is_string() && object.at(key).get<std::string>().size() <= kLongestText,
            "a text is not a text of ours");
}

void CheckReward(const Json& reward) {
    Require(reward.is_object(), "a reward is not an object");
    RequireText(reward, "name", true);
    RequireText(reward, "data", false);
    Require(reward.contains("amount"), "a reward has no amount");
    RequireCount(reward, "amount");
    Require(reward.at("amount").get<std::int64_t>() <= kMostAmount, "a reward is too large");
}

}  // namespace

void CheckPackRecord(const Json& record) {
    Require(record.is_object(), "the pack is not an object");
    for (const char* count : {"sequence", "id", "code", "day", "buy"}) RequireCount(record, count);
    RequireCount(record, "packVersion", true);
    if (record.contains("endTime")) {
        const Json& end = record.at("endTime");
        Require(end.is_number_integer() && end.get<double>() >= 0 &&
                    end.get<double>() <= static_cast<double>(std::numeric_limits<std::int64_t>::max()),
                "the end time is no time");
    }
    Require(record.contains("primaryPackData") && record.at("primaryPackData").is_object(),
            "the pack has no definition");
    const Json& definition = record.at("primaryPackData");
    RequireText(definition, "productId", true);
    Require(!definition.at("productId").get<std::string>().empty(), "the pack sells no product");
    for (const char* count : {"limitedBuy", "levelUnlock", "levelPass"}) RequireCount(definition, count);
    if (definition.contains("rewards")) {
        const Json& rewards = definition.at("rewards");
        Require(rewards.is_array() && rewards.size() <= kMostRewards, "the rewards are not a list of ours");
        for (const Json& reward : rewards) CheckReward(reward);
    }
}

std::map<std::string, Json> PackDefinitions(const std::filesystem::path& file,
                                            const std::function<void(const std::string&)>& log) {
    std::map<std::string, Json> definitions;
    if (file.empty()) return definitions;
    try {
        const Json all = Parse(ReadFile(file));
        Require(all.is_object() && all.contains("packs") && all.at("packs").is_array(), "no list of packs");
        for (const Json& pack : all.at("packs")) {
            try {
                Require(pack.is_object(), "a pack is not an object");
                const std::string kind = TextOf(pack, "kind");
                Require(!kind.empty(), "a pack names no kind of record");
                Json definition = pack;
                definition.erase("kind");
                CheckPackRecord(definition);
                definitions[kind] = std::move(definition);
            } catch (const std::exception& failure) {
                log(std::string("A pack of ") + file.string() + " is left out: " + failure.what());
            }
        }
    } catch (const std::exception& failure) {
        log("No packs from " + file.string() + ": " + failure.what());
    }
    return definitions;
}

Json PackForPlayer(const Json& definition, const Json& held) {
    Json pack = held.is_object() ? held : Json{{"sequence", 0}, {"buy", 0}};
    for (const char* member : kDefined)
        if (definition.contains(member)) pack[member] = definition.at(member);
    return pack;
}

}  // namespace lanehop::backend
