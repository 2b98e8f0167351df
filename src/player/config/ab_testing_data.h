// What things cost in gold.
#pragma once

#include <iterator>

namespace lanehop {

enum class ABDataType { revival, shuffle, sort, vip, slot, merge, life };

namespace ABTestingData {

// The order of kPrices must follow ABDataType: revival (0) costs 2000 and life (6) costs 400. A
// type added past the array's end costs kOtherPrice.
constexpr int GetABTestingData(ABDataType type) {
    constexpr int kPrices[] = {2000, 700, 900, 800, 1250, 800, 400};
    constexpr int kOtherPrice = 350;
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kPrices) ? kPrices[index] : kOtherPrice;
}

}  // namespace ABTestingData

}  // namespace lanehop
