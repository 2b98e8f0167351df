// What analytics must ask of the layers above. Each owner fills in its answers; an unanswered question gives zeros.
#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/base/callback.h"

namespace lanehop {

enum class PricedBooster { Shuffle, Sort, Vip, Merge, Slot };

struct ProductPrice {
    /// The share of the store price that counts as revenue; 0 for an unknown product.
    float attributionPrice = 0;
    std::string currencyCode = "USD";
};

/// How the attempt that just ended was played.
struct LevelBehavior {
    int userSortCount = 0, userShuffleCount = 0, userVipCount = 0, userMergeCount = 0;
    int lastVehicleIndex = 0, lastVehicleColorIndex = 0;
    int winStreak = 0, combo = 0, elo = 0, eValue = 0;
    int numberVehicleLess = 0;
    float averageVehicleInSlots = 0;
};
BOOST_DESCRIBE_STRUCT(LevelBehavior, (),
                      (userSortCount, userShuffleCount, userVipCount, userMergeCount, lastVehicleIndex,
                       lastVehicleColorIndex, winStreak, combo, elo, eValue, numberVehicleLess, averageVehicleInSlots))

/// How hard the level that was just won is.
struct LevelWinBehavior {
    int eValue = 0, eloLevel = 0;
    float boosterUse = 0;
    int numberBuses = 0, numPassenger = 0;
    double busEntropy = 0, passengerEntropy = 0, avgBlockedBy = 0;
    int totalRelations = 0;
    float averageVehicleInSlots = 0;
};
BOOST_DESCRIBE_STRUCT(LevelWinBehavior, (),
                      (eValue, eloLevel, boosterUse, numberBuses, numPassenger, busEntropy, passengerEntropy,
                       avgBlockedBy, totalRelations, averageVehicleInSlots))

/// Main thread only.
struct GameQueries {
    Callback<int()> currentLevel;
    /// In gold.
    Callback<int(PricedBooster)> boosterPrice;
    Callback<ProductPrice(std::string_view productId)> productPrice;
    Callback<LevelBehavior()> levelBehavior;
    Callback<LevelWinBehavior()> levelWinBehavior;

    static GameQueries& Instance();
};

}  // namespace lanehop
