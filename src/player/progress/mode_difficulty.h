// How hard a level is meant to be, which follows from its number alone.
#pragma once

#include <boost/describe/enum.hpp>

namespace lanehop {

BOOST_DEFINE_ENUM_CLASS(ModeDifficulty, Normal, Hard, SuperHard)

constexpr ModeDifficulty SpecificLevelDifficulty(int level) {
    if (level % 10 == 0) return ModeDifficulty::SuperHard;
    return level % 10 == 5 ? ModeDifficulty::Hard : ModeDifficulty::Normal;
}

}  // namespace lanehop
