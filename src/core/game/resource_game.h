// The templates and colour tables of the board. A mechanic keeps its own templates beside its rules.
#pragma once

#include <map>
#include <vector>

#include "core/board/colors.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/pool.h"

namespace lanehop {

struct ResourceGame {
    /// The key of the merged vehicle in BusPrefab, which the merge booster adds.
    static constexpr int kMergedBus = 46;

    ResourceGame();
    static ResourceGame& Instance();

    /// By seat count.
    std::map<int, Prefab> BusPrefab;
    Prefab PassengerPrefab;
    Prefab GaraPrefab;
    /// The station around one queue or two side by side, and around two that face each other.
    std::vector<Prefab> Theme, Theme2Door;

    // None of these has an entry for ColorEnum::None.
    std::map<ColorEnum, Color> DictionaryColor;
    std::map<ColorEnum, Material> DictionaryMaterial;
    std::map<ColorEnum, Material> DictionaryMaterialCharacter;
    std::map<ColorEnum, Material> DictionaryGaraTexture;
    /// Vehicles and passengers whose colour is about to change.
    Material MaterialShuffle;
};

}  // namespace lanehop
