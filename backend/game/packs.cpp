#include "backend/game/packs.h"

#include "backend/game/record_rules.h"

namespace lanehop::backend {
namespace {

/// The members of the definition that the server alone decides.
constexpr const char* kDefined[] = {"id", "packVersion", "endTime", "primaryPackData"};

}  // namespace

std::map<std::string, PackDefinition> PackDefinitions(const std::filesystem::path& file,
                                                      const std::function<void(const std::string&)>& log) {
    std::map<std::string, PackDefinition> definitions;
    if (file.empty()) return definitions;
    try {
        const Json all = Parse(ReadFile(file));
        Require(all.is_object() && all.contains("packs") && all.at("packs").is_array(), "no list of packs");
        for (const Json& pack : all.at("packs")) {
            try {
                Require(pack.is_object(), "a pack is not an object");
                const std::string kind = TextOf(pack, "kind");
                Require(!kind.empty(), "a pack names no kind of record");
                PackDefinition definition{.record = pack};
                definition.record.erase("kind");
                if (pack.contains("daily")) {
                    Require(pack.at("daily").is_boolean(), "a pack is daily or not");
                    definition.daily = pack.at("daily").get<bool>();
                    definition.record.erase("daily");
                }
                CheckRecord(kind, definition.record);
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

std::optional<Json> PackForPlayer(const PackDefinition& definition, const Json& held, std::int64_t today) {
    Json pack = held.is_object() ? held : Json{{"sequence", 0}, {"buy", 0}};
    for (const char* member : kDefined)
        if (definition.record.contains(member)) pack[member] = definition.record.at(member);
    if (!definition.daily) return pack;

    // The purchases of an earlier day no longer count.
    if (!pack.contains("buy") || !pack.contains("day") || IntOf(pack, "day") < today) pack["buy"] = 0;
    const Json& terms = definition.record.at("primaryPackData");
    if (terms.contains("limitedBuy") && IntOf(pack, "buy") >= IntOf(terms, "limitedBuy")) return std::nullopt;
    pack["day"] = today;
    pack["endTime"] = (today + 1) * kSecondsPerDay;
    return pack;
}

}  // namespace lanehop::backend
