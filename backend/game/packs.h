// The offers whose contents the server decides: their definitions, read from the packs file at each login, and what
// each player is sent of them. A pack's record keeps the rules of its row in kRecordRules, which are the game's own.
//
//     {"packs": [{"kind": "economyClass", "id": 101, "packVersion": 1, "endTime": 4102444800,
//                 "primaryPackData": {"productId": "inapp_2_usd", "levelUnlock": 1,
//                                     "rewards": [{"name": "Gold", "amount": 2500}]}},
//                {"kind": "revival", "daily": true, "id": 31, "packVersion": 1,
//                 "primaryPackData": {"productId": "inapp_2_usd", "limitedBuy": 3, "rewards": []}}]}
//
// A pack with "daily" counts its purchases afresh each day, ends with the day, and is withheld once the purchases of
// the day reach its "limitedBuy"; any other pack is withheld once all its purchases do. A seasonal pack (its row in
// record_kinds.h names a season of calendar.h) ends with its season and counts only the purchases made in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "backend/game/calendar.h"
#include "backend/input.h"

namespace lanehop::backend {

inline constexpr std::int64_t kSecondsPerDay = 86'400;

struct PackDefinition {
    Json record;         // the members that the server decides, as the pack's record holds them
    bool daily = false;  // its purchases count for a day, up to its limit
};

/// By the kind of record of each pack. A definition that breaks its record's rules is logged and left out; a file that
/// cannot be read gives none. An empty path is no file.
std::map<std::string, PackDefinition> PackDefinitions(const std::filesystem::path& file,
                                                      const std::function<void(const std::string&)>& log);

/// What the player is sent after a login on day `today`: the server's definition, with the purchases and the save
/// count of the player's own record, if there is one; a seasonal pack in the season that is open. Nothing for a pack
/// whose purchases are used up.
std::optional<Json> PackForPlayer(const PackDefinition& definition, const Json& held, std::int64_t today,
                                  const std::optional<SeasonWindow>& season = std::nullopt);

/// The record of a sale whose packs the game defines, as the player is sent it in an open season: the player's own
/// if it is of this season, and otherwise a new one with no purchases. Its id is the season's first day.
Json SaleForPlayer(const Json& held, const SeasonWindow& season, std::int64_t today);

}  // namespace lanehop::backend
