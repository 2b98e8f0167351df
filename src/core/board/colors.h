// The colours of vehicles and passengers.
#pragma once

#include <array>

#include "engine/base/color.h"

namespace lanehop {

/// `Black` is the look of a hidden colour.
enum class ColorEnum { None = -1, Black, Blue, Brown, Green, MalGreen, Pink, Purple, Red, Orange, Yellow };

/// By ColorEnum. Tuned to stay apart for red-green colour blindness too.
inline constexpr std::array kPalette{Rgb(0x21222B), Rgb(0x0D64F2), Rgb(0x6B2E10), Rgb(0x44E379), Rgb(0x99FEF8),
                                     Rgb(0xFF8BDC), Rgb(0x65289E), Rgb(0xD91933), Rgb(0xFF6F02), Rgb(0xFFF53C)};

// Special vehicles and passengers carry these in place of a colour index, and keep their model's own paint.
inline constexpr int kVipColor = -1;
inline constexpr int kAmbulanceColor = -2;
inline constexpr int kFireTruckColor = -3;

}  // namespace lanehop
