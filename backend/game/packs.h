// The offers whose contents the server decides: their definitions, read from the packs file at each login, and the
// rules a pack's record keeps, which are the game's own.
//
//     {"packs": [{"kind": "economyClass", "id": 101, "packVersion": 1, "endTime": 4102444800,
//                 "primaryPackData": {"productId": "inapp_2_usd", "levelUnlock": 1,
//                                     "rewards": [{"name": "Gold", "amount": 2500}]}}]}
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "backend/input.h"

namespace lanehop::backend {

/// By the kind of record of each pack. A definition that breaks a rule is logged and left out; a file that cannot be
/// read gives none. An empty path is no file.
std::map<std::string, Json> PackDefinitions(const std::filesystem::path& file,
                                            const std::function<void(const std::string&)>& log);

/// Throws std::invalid_argument unless the record keeps the rules of a pack: whole numbers that are not negative
/// (the version may be), a definition with a product, and rewards of a name and an amount within bounds.
void CheckPackRecord(const Json& record);

/// What the player is sent after a login: the server's definition, with the purchases and the save count of the
/// player's own record, if there is one.
Json PackForPlayer(const Json& definition, const Json& held);

}  // namespace lanehop::backend
