// The trip wallet's saved and sent record, and the messages that carry it.
#pragma once

#include <cstdint>
#include <string>

#include "player/records/record_bases.h"

namespace lanehop {

struct TripWalletData : EData {
    int firstTime = 0;                      // 1 once the wallet has been bought; the first purchase is cheaper
    int score = 0;                          // gold in the wallet, 0..12000
    std::string productId = "inapp_4_usd";  // carried along; the price comes from firstTime
    std::int64_t timeResetWhenFull = 0;     // server second at which a full wallet empties; 0 while none runs
};
BOOST_DESCRIBE_STRUCT(TripWalletData, (EData), (firstTime, score, productId, timeResetWhenFull))

struct CSTripWalletUpdate : CSEvent<TripWalletData> {};

}  // namespace lanehop
