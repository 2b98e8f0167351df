// The looks that a board can have. A family is an outline, filled with vehicles in one weave.
#pragma once

#include <string_view>

#include "levelgen/packer.h"

namespace lanehop::levelgen {

struct Family {
    std::string_view name;
    /// The first level whose boards are large enough to show it.
    int fromLevel;
    Outline outline;
    /// Height over width.
    float aspect;
    void (*weave)(Packer& packer, float degrees);
    float degrees;
};

/// Never the same for two levels in a row.
const Family& FamilyFor(int level);

}  // namespace lanehop::levelgen
