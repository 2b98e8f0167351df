// One budget on disk for all that the server sends to be kept: the downloaded levels with their A/B sets, the level
// whose picture it asks for, and the player's name. Whatever would take it past its total is refused and logged, and
// what was kept before stands.
#pragma once

#include <cstdint>
#include <string_view>

namespace lanehop::DataBudget {

/// Far more than every level of the game in each of a few A/B sets.
inline constexpr std::uintmax_t kTotalBytes = 32 << 20;

/// The bytes held now.
std::uintmax_t Held();
/// Whether `adding` bytes in place of `replacing` ones keep within the total; a refusal is logged, naming `what`.
bool Allows(std::string_view what, std::uintmax_t adding, std::uintmax_t replacing = 0);

}  // namespace lanehop::DataBudget
