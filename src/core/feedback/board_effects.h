// The looks of the board's particle effects.
#pragma once

#include <map>

#include "engine/scene/pool.h"

namespace lanehop {

enum class EffectType {
    BusMove,       ///< Exhaust behind a driving vehicle: a trail.
    BusImpact,     ///< Where a bump lands.
    BusFull,       ///< Over a vehicle that has filled.
    BusShuffle,    ///< On a vehicle or passenger whose colour changes.
    BusShowColor,  ///< A hidden colour comes out.
    SlotOpen,      ///< A locked lot opens.
    BusVIPMove,    ///< The VIP car's golden trail.
};

/// The template of each kind: a node with particle emitters below it.
std::map<EffectType, Prefab>& DictionaryEffect();

}  // namespace lanehop
