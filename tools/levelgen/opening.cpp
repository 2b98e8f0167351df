#include "levelgen/opening.h"

#include "core/board/colors.h"
#include "core/board/dimensions.h"

namespace lanehop::levelgen {
namespace {

using enum ColorEnum;
constexpr int kCar = kCarSeats, kVan = kVanSeats, kBus = kBusSeats;

Piece Vehicle(ColorEnum color, int seats, float x, float y, float degrees) {
    return {.plot = Plot::OfVehicle({x, y}, degrees, seats), .seats = seats, .color = static_cast<int>(color)};
}

}  // namespace

std::optional<Draft> OpeningLevel(int level) {
    switch (level) {
        // The tutorial points at the first four by their numbers, from the left: 2, 1, 0 and 3.
        case 1:
            return Draft{.pieces = {Vehicle(Green, kVan, 0.5f, 0.6f, 90), Vehicle(Blue, kCar, -0.5f, 0.5f, 90),
                                    Vehicle(Red, kCar, -1.5f, 0.5f, 90), Vehicle(Yellow, kBus, 1.5f, 0.7f, 90),
                                    Vehicle(Blue, kVan, -0.8f, -1, 180), Vehicle(Red, kVan, 0.8f, -1, 0)},
                         .groups = {{2}, {1}, {0}, {3}, {4}, {5}}};
        case 2:
            return Draft{.pieces = {Vehicle(Red, kVan, 0, 1.2f, 90), Vehicle(Red, kVan, 1, 0.1f, 0), Vehicle(Blue, kCar, 0, 0.1f, 90), Vehicle(Blue, kVan, -1, 0.1f, 0),
 Vehicle(Green, kCar, -0.9f, 1.1f, 90), Vehicle(Green, kCar, 0.9f, 1.1f, 90),
                                    Vehicle(Green, kBus, 0, -1.2f, 90), Vehicle(Blue, kCar, -0.9f, -1, 90),
                                    Vehicle(Red, kCar, 0.9f, -1, 90)},
                         .groups = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}};
        case 3:
            return Draft{.pieces = {Vehicle(Yellow, kCar, -1.75f, 1.2f, 135), Vehicle(Yellow, kCar, 1.75f, 1.2f, 45),
                                    Vehicle(Blue, kVan, -0.65f, 1.2f, 135), Vehicle(Blue, kVan, 0.65f, 1.2f, 45),
                                    Vehicle(Red, kVan, -1.75f, 0, 135), Vehicle(Red, kVan, 1.75f, 0, 45),
                                    Vehicle(Green, kCar, -0.65f, 0, 135), Vehicle(Green, kCar, 0.65f, 0, 45),
                                    Vehicle(Blue, kCar, -1.75f, -1.2f, 135), Vehicle(Blue, kCar, 1.75f, -1.2f, 45),
                                    Vehicle(Yellow, kBus, -0.65f, -1.2f, 135), Vehicle(Yellow, kBus, 0.65f, -1.2f, 45)},
                         .groups = {{0, 1}, {2, 3, 4}, {5, 6, 7}, {8, 9}, {10, 11}}};
        default: return std::nullopt;
    }
}

}  // namespace lanehop::levelgen
