// The display names that bots race under. Shown as literal text, never as markup.
#pragma once

#include <span>
#include <string_view>

namespace lanehop::BotNames {

/// The names of every competitive event's bots: 50.
std::span<const std::string_view> All();
/// The bus race's: those and 9 more.
std::span<const std::string_view> ForBusRace();
/// For a racer whom no list names.
inline constexpr std::string_view kFallback = "Speedy Sam";

}  // namespace lanehop::BotNames
