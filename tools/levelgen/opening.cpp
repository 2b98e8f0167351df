#include "levelgen/opening.h"

#include "core/board/colors.h"
#include "core/board/dimensions.h"

namespace lanehop::levelgen {
namespace {

using enum ColorEnum;
constexpr int kCar = kCarSeats, kVan = kVanSeats, kBus = kBusSeats;

Piece Vehicle(int seats, float x, float y, float degrees, ColorEnum color = None) {
    return {.plot = Plot::OfVehicle({x, y}, degrees, seats), .seats = seats, .color = static_cast<int>(color)};
}

/// Four parallel stacks that lean to the left, their fronts in a row, listed row by row from the front. Only four
/// vehicles are ever free, so a careless player seldom takes one that is wanted late.
Draft DiagonalStacks(const std::array<int, 12>& seats) {
    constexpr float kDegrees = 135, kBetweenStacks = 0.8f, kBetweenRows = 1.3f;
    constexpr int kStacks = 4;
    const Vec2 ahead = Heading(kDegrees), aside = Heading(kDegrees - 90);
    Draft draft;
    for (int i = 0; i < std::ssize(seats); ++i) {
        const float stack = i % kStacks - (kStacks - 1) / 2.f;
        // Each stack is pushed back along its heading as far as it stands aside, which puts the fronts in a row.
        const Vec2 center = Vec2(-0.9f, 1.f) + aside * stack * kBetweenStacks -
                            ahead * (stack * kBetweenStacks + (i / kStacks) * kBetweenRows);
        draft.pieces.push_back(Vehicle(seats[i], center.x, center.y, kDegrees));
    }
    return draft;
}

}  // namespace

std::optional<Draft> OpeningLevel(int level) {
    switch (level) {
        // The tutorial points at the first four by their numbers, from the left: 2, 1, 0 and 3.
        case 1:
            return Draft{.pieces = {Vehicle(kVan, 0.5f, 0.6f, 90, Green), Vehicle(kCar, -0.5f, 0.5f, 90, Blue),
                                    Vehicle(kCar, -1.5f, 0.5f, 90, Red), Vehicle(kBus, 1.5f, 0.7f, 90, Yellow),
                                    Vehicle(kVan, -0.8f, -1, 180, Blue), Vehicle(kVan, 0.8f, -1, 0, Red)},
                         .groups = {{2}, {1}, {0}, {3}, {4}, {5}}};
        case 2:
            return Draft{.pieces = {Vehicle(kVan, 0, 1.2f, 90), Vehicle(kVan, 1, 0.1f, 0), Vehicle(kCar, 0, 0.1f, 90),
                                    Vehicle(kVan, -1, 0.1f, 0), Vehicle(kCar, -0.9f, 1.1f, 90),
                                    Vehicle(kCar, 0.9f, 1.1f, 90), Vehicle(kBus, 0, -1.2f, 90),
                                    Vehicle(kCar, -0.9f, -1, 90), Vehicle(kCar, 0.9f, -1, 90)}};
        case 3: return DiagonalStacks({kCar, kVan, kCar, kBus, kCar, kVan, kVan, kCar, kBus, kCar, kCar, kVan});
        default: return std::nullopt;
    }
}

}  // namespace lanehop::levelgen
