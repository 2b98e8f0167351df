/*
 * Builds a table from colour index to shown colour, first as the identity and then, when dealing
 * is on, shuffled within three families of three.
 */
#include "core/board/manager_color.h"

#include "engine/base/random.h"
#include "player/config/game_context.h"

namespace lanehop {
namespace {

using enum ColorEnum;
using Family = std::array<ColorEnum, 3>;

constexpr Family kNeutralColor{Brown, Purple, Pink};
constexpr Family kHotColor{Red, Orange, Yellow};
constexpr Family kColdColor{Blue, Green, MalGreen};

}  // namespace

ColorEnum Manager_Color::GetColor(int index) const {
    return index >= 0 && index < std::ssize(colors_) ? colors_[index] : None;
}

void Manager_Color::NonrandomColor() {
    colors_.clear();
    for (int value = 0; value < std::ssize(kPalette); ++value) colors_.push_back(static_cast<ColorEnum>(value));
}

void Manager_Color::LoadColor() {
    NonrandomColor();
    if (!canRandom || GameContext::LevelCurrent() <= 1) return;

    std::array families{kNeutralColor, kHotColor, kColdColor};
    for (std::size_t family = 0; family < families.size(); ++family) {
        Random().Shuffle(families[family]);
        // Family f fills the slots f+1, f+4 and f+7, so the hot colours (f = 1) land in 2, 5 and
        // 8. Slot 0 keeps Black, and the nine others are each written once.
        std::size_t index = family + 1;
        for (ColorEnum color : families[family]) colors_[std::exchange(index, index + families.size())] = color;
    }
}

}  // namespace lanehop
