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
        case 3:
            return Draft{.pieces = {Vehicle(kCar, -1.75f, 1.2f, 135), Vehicle(kCar, 1.75f, 1.2f, 45),
                                    Vehicle(kVan, -0.65f, 1.2f, 135), Vehicle(kVan, 0.65f, 1.2f, 45),
                                    Vehicle(kVan, -1.75f, 0, 135), Vehicle(kVan, 1.75f, 0, 45),
                                    Vehicle(kCar, -0.65f, 0, 135), Vehicle(kCar, 0.65f, 0, 45),
                                    Vehicle(kCar, -1.75f, -1.2f, 135), Vehicle(kCar, 1.75f, -1.2f, 45),
                                    Vehicle(kBus, -0.65f, -1.2f, 135), Vehicle(kBus, 0.65f, -1.2f, 45)}};
        default: return std::nullopt;
    }
}

}  // namespace lanehop::levelgen
