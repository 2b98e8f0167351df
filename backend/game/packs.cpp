/*
 * Loads pack definitions from a JSON file and merges them with a player's own record into what
 * that player is sent. PackDefinitions splits each entry into the record itself and the daily
 * flag. PackForPlayer lays that record over the held one, resets purchases that no longer count,
 * and only then tests the limit. SaleForPlayer has no definition to merge and just continues or
 * restarts a sale's record for the season.
 */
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
            // The inner try confines a failure to one pack; the outer one covers a file that
            // cannot be read or has the wrong shape.
            try {
                Require(pack.is_object(), "a pack is not an object");
                const std::string kind = TextOf(pack, "kind");
                Require(!kind.empty(), "a pack names no kind of record");
                PackDefinition definition{.record = pack};
                // "kind" and "daily" steer the server and are not part of the record, so both are
                // gone before CheckRecord sees it.
                definition.record.erase("kind");
                if (pack.contains("daily")) {
                    Require(pack.at("daily").is_boolean(), "a pack is daily or not");
                    definition.daily = pack.at("daily").get<bool>();
                    definition.record.erase("daily");
                }
                CheckRecord(kind, definition.record);
                // If two packs name the same kind, the later valid one wins.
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

std::optional<Json> PackForPlayer(const PackDefinition& definition, const Json& held, std::int64_t today,
                                  const std::optional<SeasonWindow>& season) {
    Json pack = held.is_object() ? held : Json{{"sequence", 0}, {"buy", 0}};
    // The definition overwrites just these members, so purchases and sequence survive from the
    // held record.
    for (const char* member : kDefined)
        if (definition.record.contains(member)) pack[member] = definition.record.at(member);

    // The purchases of an earlier day, or of an earlier season, no longer count.
    const std::int64_t countsFrom = definition.daily ? today : season ? season->opens / kSecondsPerDay : 0;
    // For a daily pack on day 20000, a record of day 19999 with buy 3 starts again at 0. A
    // countsFrom of 0 means purchases never expire. This has to precede the limit test, or old
    // purchases would withhold the pack.
    if (!pack.contains("buy") || (countsFrom > 0 && (!pack.contains("day") || IntOf(pack, "day") < countsFrom)))
        pack["buy"] = 0;
    const Json& terms = definition.record.at("primaryPackData");
    const int limit = terms.contains("limitedBuy") ? IntOf(terms, "limitedBuy") : 0;
    // A missing or zero "limitedBuy" means no limit.
    if (limit > 0 && IntOf(pack, "buy") >= limit) return std::nullopt;
    // The day is stamped only now because the reset above compares the old one. These end times
    // replace any from the definition: day 20000 ends at 20001 * 86400.
    if (definition.daily) {
        pack["day"] = today;
        pack["endTime"] = (today + 1) * kSecondsPerDay;
    } else if (season) {
        pack["day"] = today;
        pack["endTime"] = season->closes;
    }
    return pack;
}

Json SaleForPlayer(const Json& held, const SeasonWindow& season, std::int64_t today) {
    const std::int64_t id = season.opens / kSecondsPerDay;
    const bool sameRun = held.is_object() && held.contains("id") && IntOf(held, "id") == id;
    // A season opening on day 20000 has id 20000; a held record with that id keeps both purchase
    // counts, and any other starts them at 0.
    Json sale = sameRun ? held : Json{{"id", id}, {"sequence", 0}, {"buy", 0}, {"buy2", 0}};
    // A new season goes on from the last one's sequence, or the client's updates of it would count as overtaken.
    if (!sameRun && held.is_object() && held.contains("sequence")) sale["sequence"] = IntOf(held, "sequence");
    sale["day"] = today;
    sale["endTime"] = season.closes;
    return sale;
}

}  // namespace lanehop::backend
