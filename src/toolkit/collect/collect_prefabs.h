// The looks of what UICollectEffect sends flying and sparkling.
#pragma once

#include "engine/scene/pool.h"

namespace lanehop::inline KivVesparToolkit {

namespace CollectPrefabs {

/// A kit::AmountView, with the text under the icon.
extern const Prefab kIconWithText;
/// A ui::Image.
extern const Prefab kIcon;
/// A ui::Text.
extern const Prefab kText;
/// A ui::Image with a ui::Group.
extern const Prefab kGold;

// Each a ui::Particles, about the size of a counter's icon at scale 15.
extern const Prefab kEffectCollect;
extern const Prefab kEffectCollectPlayButton;
extern const Prefab kEffectCollectGold;

}  // namespace CollectPrefabs

}  // namespace lanehop::inline KivVesparToolkit
