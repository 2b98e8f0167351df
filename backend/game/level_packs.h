// The packs sold inside levels, as this server defines them: the three revival packs and the two booster packs. Each
// goes to the player after every login, with the purchases of the day, and is withheld once those reach its limit.
#pragma once

#include <string_view>

namespace lanehop::backend {

/// By the kind of its record in kRecordKinds. Every pack here counts its purchases afresh each day.
inline constexpr std::string_view kLevelPackDefinitions = R"json([
  {"kind": "revival", "id": 31, "packVersion": 1,
   "primaryPackData": {"productId": "inapp_2_usd", "limitedBuy": 3, "levelUnlock": 5, "levelPass": 0,
                       "rewards": [{"name": "Gold", "amount": 1000, "data": ""},
                                   {"name": "Sort", "amount": 2, "data": ""},
                                   {"name": "Shuffle", "amount": 1, "data": ""}]}},
  {"kind": "revival2", "id": 32, "packVersion": 1,
   "primaryPackData": {"productId": "inapp_4_usd", "limitedBuy": 2, "levelUnlock": 5, "levelPass": 0,
                       "rewards": [{"name": "Gold", "amount": 2500, "data": ""},
                                   {"name": "Sort", "amount": 3, "data": ""},
                                   {"name": "Shuffle", "amount": 3, "data": ""},
                                   {"name": "Slot", "amount": 1800, "data": ""}]}},
  {"kind": "revival3", "id": 33, "packVersion": 1,
   "primaryPackData": {"productId": "inapp_9_usd", "limitedBuy": 1, "levelUnlock": 5, "levelPass": 0,
                       "rewards": [{"name": "Gold", "amount": 6000, "data": ""},
                                   {"name": "Sort", "amount": 5, "data": ""},
                                   {"name": "Shuffle", "amount": 5, "data": ""},
                                   {"name": "Vip", "amount": 3, "data": ""},
                                   {"name": "Merge", "amount": 3, "data": ""},
                                   {"name": "UnlimitedLive", "amount": 3600, "data": ""}]}},
  {"kind": "boosterPack1", "id": 54, "packVersion": 1,
   "primaryPackData": {"productId": "inapp_3_usd", "limitedBuy": 2, "levelUnlock": 15, "levelPass": 0,
                       "rewards": [{"name": "Sort", "amount": 3, "data": ""},
                                   {"name": "Shuffle", "amount": 3, "data": ""},
                                   {"name": "Vip", "amount": 2, "data": ""},
                                   {"name": "Merge", "amount": 2, "data": ""}]}},
  {"kind": "boosterPack2", "id": 55, "packVersion": 1,
   "primaryPackData": {"productId": "inapp_6_usd", "limitedBuy": 1, "levelUnlock": 20, "levelPass": 0,
                       "rewards": [{"name": "Sort", "amount": 5, "data": ""},
                                   {"name": "Shuffle", "amount": 5, "data": ""},
                                   {"name": "Vip", "amount": 5, "data": ""},
                                   {"name": "Merge", "amount": 5, "data": ""},
                                   {"name": "SlotBooster", "amount": 3, "data": ""}]}}
])json";

}  // namespace lanehop::backend
