/*
 * Fills the prefab and colour tables in the constructor of one shared instance. Vehicles get a
 * prefab for each seat count, stations one for each theme in either layout, and the prefabs for
 * both carry a callback that builds the model.
 */
#include "core/game/resource_game.h"

#include "core/art/scenery.h"
#include "core/board/behavior_gara.h"
#include "core/board/dimensions.h"
#include "core/passengers/behavior_passenger.h"
#include "core/vehicle/behavior_bus.h"
#include "engine/base/immortal.h"

namespace lanehop {
namespace {

Prefab VehiclePrefab(int seats) {
    // Takes `seats` by value, because the prefab keeps the builder after this call has returned.
    const Behavior_Bus::ModelBuilder model = [seats](Node& vehicle) { return BuildVehicleModel(vehicle, seats); };
    return Prefab::Of<Behavior_Bus>(fmt::format("Bus-{}", seats), Board::VehicleSize(seats), model);
}

std::vector<Prefab> StationPrefabs(std::string_view name, StationLayout layout) {
    std::vector<Prefab> prefabs;
    for (int theme = 0; theme < kStationThemes; ++theme)
        prefabs.emplace_back(fmt::format("{}-{}", name, theme),
                             [=](Node& board) -> Node& { return BuildStation(board, theme, layout); });
    return prefabs;
}

}  // namespace

ResourceGame::ResourceGame()
    : PassengerPrefab(Prefab::Of<Behavior_Passenger>("Passenger")),
      GaraPrefab(Prefab::Of<Behavior_Gara>("Gara")),
      Theme(StationPrefabs("Theme", StationLayout::Side)),
      Theme2Door(StationPrefabs("Theme2Door", StationLayout::Facing)),
      MaterialShuffle{.rainbow = 1} {
    for (int seats : kSeatCounts) BusPrefab[seats] = VehiclePrefab(seats);

    // A colour's place in kPalette is its ColorEnum value, so reordering one without the other
    // would repaint the board.
    for (int value = 0; value < std::ssize(kPalette); ++value) {
        const auto color = static_cast<ColorEnum>(value);
        DictionaryColor[color] = kPalette[value];
        DictionaryMaterial[color] = {.paint = kPalette[value]};
    }
    // These are separate copies; changing a material in one table later leaves the others as they
    // are.
    DictionaryMaterialCharacter = DictionaryGaraTexture = DictionaryMaterial;
}

ResourceGame& ResourceGame::Instance() { return Immortal<ResourceGame>(); }

}  // namespace lanehop
