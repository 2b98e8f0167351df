/*
 * Finds the vehicles below its node afresh on each call, and either shows them in the material the
 * game's dictionary holds for one colour or changes the scale of their shapes.
 */
#include "editor/tools/art_check.h"

#include "core/game/resource_game.h"
#include "core/vehicle/behavior_bus.h"
#include "engine/base/log.h"

namespace lanehop {

void TestFillColorBusForArt::FillColor() {
    const auto& materials = ResourceGame::Instance().DictionaryMaterial;
    const auto material = materials.find(color);
    // The lookup comes first, so a colour without a material leaves the vehicles as they were.
    if (material == materials.end()) return Log::Warning("[TestFillColorBusForArt] No vehicle paint for that colour");
    for (Behavior_Bus* bus : GetNode().GetAllInChildren<Behavior_Bus>()) bus->ShowColorTest(material->second);
}

void TestFillColorBusForArt::ChangeScaleShape() {
    for (Behavior_Bus* bus : GetNode().GetAllInChildren<Behavior_Bus>()) bus->ChangeShapeScale();
}

}  // namespace lanehop
