// The display names that bots race under. Shown as literal text, never as markup.
#pragma once

#include <span>
#include <string_view>

namespace lanehop::BotNames {

std::span<const std::string_view> All();
/// For a racer whom no list names.
inline constexpr std::string_view kFallback = "Speedy Sam";

}  // namespace lanehop::BotNames
