// What the phone knows of its cultures: which one writes a currency, how many decimals that currency has, and how
// a culture writes an amount of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"

namespace lanehop::Culture {

/// ISO currency code -> the name of a culture of a region that pays in it ("USD" -> "en-US"), over every culture the
/// phone knows. Of two cultures with one currency the later in the phone's list wins, unless only the earlier is the
/// culture most spoken in the region that issues it. Built once.
const OrderedMap<std::string, std::string>& ByCurrency();

/// The digits after the point in the currency's amounts: 2 for "USD", 0 for "JPY". Nothing for an unknown code.
std::optional<int> CurrencyDigits(std::string_view currencyCode);

/// "$4.99" for ("4.99", "USD", "en-US"). Nothing when the culture cannot write the amount.
std::optional<std::string> FormatCurrency(std::string_view decimal, std::string_view currencyCode,
                                          std::string_view culture);

}  // namespace lanehop::Culture
